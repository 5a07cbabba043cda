#include "phaseplane/shell/system_structure.h"

namespace phaseplane {

void drawRelayBesidePlant(platform::Pc& pc, RelayCard& relay, PlantCard& plant) {
    const platform::Graphics& g = pc.graphics();
    const int middle = 7 * g.maxY() / 24, half = 5 * g.maxY() / 48;
    relay.SetBounds(40, middle - half, g.maxX() / 3, middle + half);
    plant.SetBounds(g.maxX() / 3 + 20, middle - half, g.maxX() - 40, middle + half);
    plant.colors = defaultColours;  // the loop drawing may have darkened it
    plant.state = 0;
    relay.Draw();
    plant.DrawWithValues();
}

void drawLoopWithPlant(platform::Pc& pc, PlantCard& plant) {
    const platform::Graphics& g = pc.graphics();
    LeadRelayCard loop(pc, 20, g.maxY() / 12 + 10, g.maxX() - 20, g.maxY() / 2);
    loop.DrawWithPlant(plant);
}

}  // namespace phaseplane
