/*
 * Lays out the panel in fractions of the screen, so card and fields share the edge at maxY/2.
 */
#include "phaseplane/shell/card_panel.h"

#include <algorithm>

namespace phaseplane {

void placeOnPanel(platform::Pc& pc, Window& card, int fields) {
    const platform::Graphics& g = pc.graphics();
    // With maxY 479, one field ends at 268 and the minimum 279 wins; two end at 297 and give 307.
    const int bottom = std::max(g.maxY() / 2 + 40, panelFieldRect(g, fields - 1).y2 + 10);
    Window behind(pc, 60, g.maxY() / 6 + 10, g.maxX() - 40, bottom);
    behind.Draw();
    card.SetBounds(50, g.maxY() / 6, g.maxX() - 50, g.maxY() / 2);
}

PixelRect panelFieldRect(const platform::Graphics& g, int i) {
    const int top = g.maxY() / 2, h = g.maxY() / 16;
    return {50, top + i * h, g.maxX() - 50, top + (i + 1) * h};
}

}  // namespace phaseplane
