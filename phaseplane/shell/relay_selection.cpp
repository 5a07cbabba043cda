#include "phaseplane/shell/relay_selection.h"

namespace phaseplane {

std::vector<std::unique_ptr<RelayCard>> makeRelayCards(platform::Pc& pc, int statusTop) {
    const platform::Graphics& g = pc.graphics();
    const int w = (g.maxX() - 40) / 3, h = 4 * g.maxY() / 15;
    const int row1 = g.maxY() / 8, row2 = row1 + h + 10;
    std::vector<std::unique_ptr<RelayCard>> cards;
    for (int i = 0; i < 6; ++i) {
        const int x = 10 + (i % 3) * (w + 20);
        const int y = i < 3 ? row1 : row2;
        cards.push_back(makeRelayCard(pc, relayKindAt[i], x, y, x + w - 1, y + h));
    }
    cards.push_back(
        makeRelayCard(pc, relayKindAt[6], 20, row2 + h + 10, g.maxX() - 20, statusTop - 10));
    cards.front()->state = 1;
    return cards;
}

}  // namespace phaseplane
