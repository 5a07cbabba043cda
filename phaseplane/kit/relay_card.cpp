/*
 * Draws relay curves from straight lines, in pixels around a centre that place derives from the
 * bounds. The Draw of a curve card first calls drawAxes, which repaints the card and leaves the
 * line style and red colour the curve relies on; captions follow. Output +1 lies amplitude pixels
 * above the centre, at a smaller y, because screen y grows downwards. The lead card instead paints
 * a block diagram and puts a temporary ideal card into its middle block.
 */
#include "phaseplane/kit/relay_card.h"

#include "phaseplane/kit/plant_card.h"
#include "phaseplane/kit/text_fit.h"

namespace phaseplane {
namespace {

using platform::HorizontalJustify;
using platform::VerticalJustify;
using H = HorizontalJustify;
using V = VerticalJustify;

constexpr int characteristicColour = 4;  // red

// On a card from (0,0) to (160,120) the centre is (80,60) and the amplitude 30, so the curve runs
// (5,90), (80,90), (80,30), (155,30).
class IdealRelayCard final : public RelayCard {
public:
    IdealRelayCard(platform::Pc& pc, int x1, int y1, int x2, int y2)
        : RelayCard(pc, RelayKind::Ideal, x1, y1, x2, y2) {}
    void Draw() override {
        drawAxes();
        const int cx = centerX, cy = centerY, A = amplitude;
        polyline({{x1 + 5, cy + A}, {cx, cy + A}, {cx, cy - A}, {x2 - 5, cy - A}});
    }
};

class DeadZoneRelayCard final : public RelayCard {
public:
    DeadZoneRelayCard(platform::Pc& pc, int x1, int y1, int x2, int y2)
        : RelayCard(pc, RelayKind::DeadZone, x1, y1, x2, y2) {}
    void Draw() override {
        drawAxes();
        // The drawn band depends on the card width alone: 160 pixels give a = 16, whatever
        // threshold the simulated relay has.
        const int cx = centerX, cy = centerY, A = amplitude, a = thresholdPixels();
        polyline({{x1 + 5, cy + A},
                  {cx - a, cy + A},
                  {cx - a, cy},
                  {cx + a, cy},
                  {cx + a, cy - A},
                  {x2 - 5, cy - A}});
        caption(cx - a, cy - 5, "-a", H::Centre, V::Bottom);
        caption(cx + a, cy, "a", H::Left, V::Top);
    }
};

// Kinds 3 and 4: a loop of width 2a; the arrows tell which way it is run through.
class HysteresisRelayCard final : public RelayCard {
public:
    HysteresisRelayCard(platform::Pc& pc, RelayKind kind, int x1, int y1, int x2, int y2)
        : RelayCard(pc, kind, x1, y1, x2, y2) {}
    void Draw() override {
        drawAxes();
        const int cx = centerX, cy = centerY, A = amplitude, a = thresholdPixels();
        // The box supplies both switching edges and the stretch where the two levels overlap; the
        // lines below extend the lower level left and the upper one right.
        box(cx - a, cy - A, cx + a, cy + A);
        graphics().line(cx - a, cy + A, x1 + 5, cy + A);
        graphics().line(cx + a, cy - A, x2 - 5, cy - A);
        // Here the output rises at +a and falls at -a; the other kind rises at -a and falls at +a.
        // The offset of 2 keeps each arrow tip just short of the corner.
        if (relayKind() == RelayKind::Hysteresis) {
            arrowDown(cx - a, cy + A - 2);
            arrowUp(cx + a, cy - A + 2);
        } else {
            arrowUp(cx - a, cy - A + 2);
            arrowDown(cx + a, cy + A - 2);
        }
        caption(cx - a - 5, cy - 5, "-a", H::Right, V::Bottom);
        caption(cx + a + 5, cy, "a", H::Left, V::Top);
    }
};

// Kinds 5 and 6: a dead zone between two loops.
class DeadZoneHysteresisRelayCard final : public RelayCard {
public:
    DeadZoneHysteresisRelayCard(platform::Pc& pc, RelayKind kind, int x1, int y1, int x2, int y2)
        : RelayCard(pc, kind, x1, y1, x2, y2) {}
    void Draw() override {
        drawAxes();
        const int cx = centerX, cy = centerY, A = amplitude, a = thresholdPixels();
        // Each loop spans a to 2a from the centre, so b is drawn at twice a: with a = 16 and the
        // centre at 80, the loops cover x 48 to 64 and 96 to 112.
        box(cx - 2 * a, cy + A, cx - a, cy);
        box(cx + a, cy - A, cx + 2 * a, cy);
        graphics().line(x1 + 5, cy + A, cx - 2 * a, cy + A);
        graphics().line(cx - a, cy, cx + a, cy);
        graphics().line(cx + 2 * a, cy - A, x2 - 5, cy - A);
        // In this kind the output leaves zero at the outer edges and returns to it at the inner
        // ones; the other kind swaps the two.
        if (relayKind() == RelayKind::DeadZoneHysteresis) {
            arrowUp(cx + 2 * a, cy - A + 2);
            arrowDown(cx + a, cy - 2);
            arrowUp(cx - a, cy + 2);
            arrowDown(cx - 2 * a, cy + A - 2);
        } else {
            arrowUp(cx + a, cy - A + 2);
            arrowDown(cx + 2 * a, cy - 2);
            arrowUp(cx - 2 * a, cy + 2);
            arrowDown(cx - a, cy + A - 2);
        }
        // Apart from each other, so that on a small card they do not read as "-b-a".
        caption(cx - 2 * a + 3, cy - 5, "-b", H::Right, V::Bottom);
        caption(cx - a - 3, cy - 5, "-a", H::Left, V::Bottom);
        caption(cx + a, cy, "a", H::Left, V::Top);
        caption(cx + 2 * a, cy, "b", H::Left, V::Top);
    }
};

}  // namespace

RelayCard::RelayCard(platform::Pc& pc, RelayKind relay, int x1, int y1, int x2, int y2)
    : Window(pc, x1, y1, x2, y2), kind_(relay) {
    font = int(platform::Font::Small);
    fontSize = 4;
    place();
}

void RelayCard::SetBounds(int newX1, int newY1, int newX2, int newY2) {
    Window::SetBounds(newX1, newY1, newX2, newY2);
    // Must follow the base call, because place reads the new width and height.
    place();
}

void RelayCard::place() {
    centerX = x1 + width / 2;
    centerY = y1 + height / 2;
    amplitude = height / 4;
}

void RelayCard::drawAxes() {
    platform::Graphics& g = graphics();
    const int cx = centerX, cy = centerY;
    // The qualified call paints the base window only; a virtual Draw would re-enter the override
    // that called drawAxes, without end. It comes first because its bar covers the card and its
    // border changes line style and colour.
    Window::Draw();
    g.setLineStyle(platform::LineStyle::Solid, 0, platform::LineThickness::Normal);
    g.setColour(colors[entry::grid]);
    g.line(x1 + 5, cy, x2 - 5, cy);
    g.line(cx, y1 + 5, cx, y2 - 5);
    g.line(x2 - 10, cy - 2, x2 - 5, cy);
    g.line(x2 - 10, cy + 2, x2 - 5, cy);
    g.line(cx - 2, y1 + 10, cx, y1 + 5);
    g.line(cx + 2, y1 + 10, cx, y1 + 5);
    selectFont(g, font, fontSize);
    g.setTextJustify(H::Right, V::Top);
    g.outTextXY(x2 - 5, cy + 5, "x");
    g.setTextJustify(H::Left, V::Top);
    g.outTextXY(cx + 5, y1, "y");
    g.setColour(characteristicColour);
}

void RelayCard::arrowUp(int x, int y) {
    graphics().line(x - 2, y + 5, x, y);
    graphics().line(x + 2, y + 5, x, y);
}

void RelayCard::arrowDown(int x, int y) {
    graphics().line(x - 2, y - 5, x, y);
    graphics().line(x + 2, y - 5, x, y);
}

void RelayCard::caption(int x, int y, const char* text, HorizontalJustify horizontal,
                        VerticalJustify vertical) {
    platform::Graphics& g = graphics();
    // The colour is put back so that curve lines may follow a caption; the font stays selected and
    // the justification ends at left and top, whatever it was before.
    const int pen = g.colour();
    g.setColour(colors[entry::text]);
    selectFont(g, font, fontSize);
    g.setTextJustify(horizontal, vertical);
    g.outTextXY(x, y, text);
    g.setTextJustify(H::Left, V::Top);
    g.setColour(pen);
}

void RelayCard::box(int xa, int ya, int xb, int yb) {
    graphics().rectangle(std::min(xa, xb), std::min(ya, yb), std::max(xa, xb), std::max(ya, yb));
}

void RelayCard::polyline(std::initializer_list<platform::Point> points) {
    const platform::Point* previous = nullptr;
    for (const platform::Point& point : points) {
        if (previous) graphics().line(previous->x, previous->y, point.x, point.y);
        previous = &point;
    }
}

LeadRelayCard::LeadRelayCard(platform::Pc& pc, int x1, int y1, int x2, int y2)
    : RelayCard(pc, RelayKind::Lead, x1, y1, x2, y2) {}

LeadRelayCard::PlantBlock LeadRelayCard::drawLoop() {
    platform::Graphics& g = graphics();
    // Three blocks of width q and four gaps of s fill the card: width 320 gives q = 80, s = 20 and
    // blocks at 20-100, 120-200 and 220-300. The third is placed from the right edge, so rounding
    // remainders fall into the gap before it.
    const int q = width / 4, s = width / 16, e = height / 8;
    const int m = y1 + (y2 - 3 * e - y1) / 2;
    const int blockTop = y1 + e, blockBottom = y2 - 3 * e;
    Window::Draw();

    g.setColour(0);
    g.setFillStyle(platform::FillStyle::Solid, 0);
    g.setLineStyle(platform::LineStyle::Solid, 0, platform::LineThickness::Thick);
    // The signal loop goes first, so that the blocks painted next cover its upper side where it
    // passes behind them.
    g.rectangle(x1 + s / 2, m, x2 - s / 2, y2 - (3 * e) / 2);
    g.bar(x1 + s, blockTop, x1 + s + q, blockBottom);
    IdealRelayCard relay(pc(), x1 + 2 * s + q, blockTop, x1 + 2 * s + 2 * q, blockBottom);
    relay.Draw();
    // The relay card selected its own background fill, so the block fill has to be set again.
    g.setFillStyle(platform::FillStyle::Solid, 0);
    g.bar(x2 - s - q, blockTop, x2 - s, blockBottom);

    g.setColour(colors[entry::text]);
    g.setTextStyle(platform::Font::Triplex, platform::TextDirection::Horizontal, 4);
    g.setTextJustify(H::Centre, V::Centre);
    g.outTextXY(x1 + s + q / 2, m, "Tp+1");
    return {{x2 - s - q, blockTop, x2 - s, blockBottom}, {x2 - s - q / 2, m}};
}

void LeadRelayCard::Draw() {
    const PlantBlock block = drawLoop();
    graphics().outTextXY(block.middle.x, block.middle.y, "W(p)");
    graphics().setTextJustify(H::Left, V::Top);
}

// The plant keeps the bounds, colours and unhighlighted state given here, so a caller that shows
// it elsewhere afterwards must set them again.
void LeadRelayCard::DrawWithPlant(PlantCard& plant) {
    const PixelRect block = drawLoop().rect;
    plant.SetBounds(block.x1, block.y1, block.x2, block.y2);
    plant.colors[entry::background] = 0;
    plant.colors[entry::text] = 14;
    plant.state = 0;
    plant.DrawWithValues();
    graphics().setTextJustify(H::Left, V::Top);
}

std::unique_ptr<RelayCard> makeRelayCard(platform::Pc& pc, RelayKind kind, int x1, int y1, int x2,
                                         int y2) {
    switch (kind) {
        case RelayKind::Ideal: return std::make_unique<IdealRelayCard>(pc, x1, y1, x2, y2);
        case RelayKind::DeadZone: return std::make_unique<DeadZoneRelayCard>(pc, x1, y1, x2, y2);
        case RelayKind::Hysteresis:
        case RelayKind::NegativeHysteresis:
            return std::make_unique<HysteresisRelayCard>(pc, kind, x1, y1, x2, y2);
        case RelayKind::DeadZoneHysteresis:
        case RelayKind::DeadZoneNegativeHysteresis:
            return std::make_unique<DeadZoneHysteresisRelayCard>(pc, kind, x1, y1, x2, y2);
        case RelayKind::Lead: return std::make_unique<LeadRelayCard>(pc, x1, y1, x2, y2);
    }
    // Reached only by a value that is none of the enumerators, such as a number cast to RelayKind;
    // the caller then gets null.
    return nullptr;
}

}  // namespace phaseplane
