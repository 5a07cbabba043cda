/*
 * Draws the system's structure in the upper part of the screen, with positions taken as fractions
 * of maxX and maxY so that they follow the graphics mode. Either two cards owned by the caller are
 * placed side by side, or a temporary loop card draws itself around the plant. The time-optimal
 * variant first draws that same loop and then paints over its first block.
 */
#include "phaseplane/shell/system_structure.h"

#include "platform/text/cp866_literal.h"

namespace phaseplane {

using namespace platform::literals;

void drawRelayBesidePlant(platform::Pc& pc, RelayCard& relay, PlantCard& plant) {
    const platform::Graphics& g = pc.graphics();
    // With maxY 349 the middle is 101 and half is 36, so both cards span rows 65 to 137.
    const int middle = 7 * g.maxY() / 24, half = 5 * g.maxY() / 48;
    // The bounds are set on the caller's own cards and remain after the return.
    relay.SetBounds(40, middle - half, g.maxX() / 3, middle + half);
    plant.SetBounds(g.maxX() / 3 + 20, middle - half, g.maxX() - 40, middle + half);
    plant.colors = defaultColours;  // the loop drawing may have darkened it
    plant.state = 0;
    relay.Draw();
    plant.DrawWithValues();
}

namespace {

PixelRect loopRect(const platform::Graphics& g) {
    return {20, g.maxY() / 12 + 10, g.maxX() - 20, g.maxY() / 2};
}

}  // namespace

void drawLoopWithPlant(platform::Pc& pc, PlantCard& plant) {
    const PixelRect r = loopRect(pc.graphics());
    LeadRelayCard loop(pc, r.x1, r.y1, r.x2, r.y2);
    loop.DrawWithPlant(plant);
}

void drawOptimalLoopWithPlant(platform::Pc& pc, PlantCard& plant) {
    // The loop must be drawn first, since the new block covers part of it.
    drawLoopWithPlant(pc, plant);
    platform::Graphics& g = pc.graphics();
    const PixelRect r = loopRect(g);
    // The lead card's first block: a quarter of the width, from a sixteenth in.
    const int width = r.x2 - r.x1, height = r.y2 - r.y1;
    // With maxX 639 and maxY 349 the loop is (20, 39)-(619, 174), so q = 149, s = 37 and e = 16,
    // and the block covered is (57, 55)-(206, 126). These fractions have to match the lead card's
    // own layout.
    const int q = width / 4, s = width / 16, e = height / 8;
    const int left = r.x1 + s, top = r.y1 + e, right = left + q, bottom = r.y2 - 3 * e;
    g.setFillStyle(platform::FillStyle::Solid, 0);
    g.bar(left, top, right, bottom);
    g.setColour(14);
    g.setTextStyle(platform::Font::Triplex, platform::TextDirection::Horizontal, 5);
    g.setTextJustify(platform::HorizontalJustify::Centre, platform::VerticalJustify::Centre);
    g.outTextXY((left + right) / 2, (top + bottom) / 2, "ВУ"_cp866);
    g.setTextJustify(platform::HorizontalJustify::Left, platform::VerticalJustify::Top);
}

}  // namespace phaseplane
