#include "phaseplane/shell/card_panel.h"

namespace phaseplane {

void placeOnPanel(platform::Pc& pc, Window& card) {
    const platform::Graphics& g = pc.graphics();
    Window behind(pc, 60, g.maxY() / 6 + 10, g.maxX() - 40, g.maxY() / 2 + 40);
    behind.Draw();
    card.SetBounds(50, g.maxY() / 6, g.maxX() - 50, g.maxY() / 2);
}

PixelRect panelFieldRect(const platform::Graphics& g, int i) {
    const int top = g.maxY() / 2, h = g.maxY() / 16;
    return {50, top + i * h, g.maxX() - 50, top + (i + 1) * h};
}

}  // namespace phaseplane
