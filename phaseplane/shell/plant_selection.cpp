#include "phaseplane/shell/plant_selection.h"

namespace phaseplane {
namespace {

constexpr int columns[][2] = {{5, 157}, {165, 315}, {325, 477}, {485, 635}};

int cardHeight(const platform::Graphics& g) { return 3 * (g.maxY() / 12); }
int rowTop(const platform::Graphics& g, int row) {
    return row == 0 ? 5 * g.maxY() / 24 : g.maxY() / 2;
}

}  // namespace

std::vector<std::unique_ptr<PlantCard>> makePlantCards(platform::Pc& pc) {
    const platform::Graphics& g = pc.graphics();
    std::vector<std::unique_ptr<PlantCard>> cards;
    for (int i = 0; i < 8; ++i) {
        const int y = rowTop(g, i / 4);
        cards.push_back(makePlantCard(pc, PlantKind(i + 1), columns[i % 4][0], y, columns[i % 4][1],
                                      y + cardHeight(g)));
    }
    cards.front()->state = 1;
    return cards;
}

std::unique_ptr<PlantCard> makeChosenPlantCard(platform::Pc& pc, PlantKind kind) {
    const platform::Graphics& g = pc.graphics();
    const int top = rowTop(g, 0);
    return makePlantCard(pc, kind, columns[0][0], top, columns[0][1], top + cardHeight(g));
}

}  // namespace phaseplane
