#include "box_drawing.h"

#include <array>
#include <stdexcept>

#include "glyph_shapes.h"

namespace fontgen {

namespace {

// Indexes the arms of a cell.
enum Arm { Up, Down, Left, Right };

// Line style of each arm: 0 none, 1 single, 2 double.
using Arms = std::array<int, 4>;

struct LineGlyph {
    std::uint8_t code;
    Arms arms;  // up, down, left, right
};

constexpr LineGlyph lineGlyphs[] = {
    {0xB3, {1, 1, 0, 0}}, {0xB4, {1, 1, 1, 0}}, {0xB5, {1, 1, 2, 0}}, {0xB6, {2, 2, 1, 0}},
    {0xB7, {0, 2, 1, 0}}, {0xB8, {0, 1, 2, 0}}, {0xB9, {2, 2, 2, 0}}, {0xBA, {2, 2, 0, 0}},
    {0xBB, {0, 2, 2, 0}}, {0xBC, {2, 0, 2, 0}}, {0xBD, {2, 0, 1, 0}}, {0xBE, {1, 0, 2, 0}},
    {0xBF, {0, 1, 1, 0}}, {0xC0, {1, 0, 0, 1}}, {0xC1, {1, 0, 1, 1}}, {0xC2, {0, 1, 1, 1}},
    {0xC3, {1, 1, 0, 1}}, {0xC4, {0, 0, 1, 1}}, {0xC5, {1, 1, 1, 1}}, {0xC6, {1, 1, 0, 2}},
    {0xC7, {2, 2, 0, 1}}, {0xC8, {2, 0, 0, 2}}, {0xC9, {0, 2, 0, 2}}, {0xCA, {2, 0, 2, 2}},
    {0xCB, {0, 2, 2, 2}}, {0xCC, {2, 2, 0, 2}}, {0xCD, {0, 0, 2, 2}}, {0xCE, {2, 2, 2, 2}},
    {0xCF, {1, 0, 2, 2}}, {0xD0, {2, 0, 1, 1}}, {0xD1, {0, 1, 2, 2}}, {0xD2, {0, 2, 1, 1}},
    {0xD3, {2, 0, 0, 1}}, {0xD4, {1, 0, 0, 2}}, {0xD5, {0, 1, 0, 2}}, {0xD6, {0, 2, 0, 1}},
    {0xD7, {2, 2, 1, 1}}, {0xD8, {1, 1, 2, 2}}, {0xD9, {1, 0, 1, 0}}, {0xDA, {0, 1, 0, 1}},
};

Arm opposite(Arm arm) {
    return arm == Arm::Up     ? Arm::Down
           : arm == Arm::Down ? Arm::Up
           : arm == Arm::Left ? Arm::Right
                              : Arm::Left;
}

bool isVertical(Arm arm) { return arm == Arm::Up || arm == Arm::Down; }

// The two arms at right angles to `arm`, the one on the negative side first.
std::array<Arm, 2> sideArms(Arm arm) {
    return isVertical(arm) ? std::array{Arm::Left, Arm::Right} : std::array{Arm::Down, Arm::Up};
}

// Offset from the centre line of the line of `arm` that faces the side `side` (-1 or +1).
int lineOffset(const Arms& arms, Arm arm, int side, const BoxCell& cell) {
    return arms[arm] == 2 ? side * cell.gap : 0;
}

class LineDrawing {
public:
    LineDrawing(const Arms& arms, const BoxCell& cell)
        : arms_(arms), cell_(cell), cx_(cell.width / 2), cy_((cell.bottom + cell.top) / 2) {}

    Glyph glyph() const {
        Glyph glyph{cell_.width, {}};
        for (Arm arm : {Arm::Up, Arm::Down, Arm::Left, Arm::Right}) {
            if (arms_[arm] == 1) glyph.strokes.push_back(armLine(arm, 0));
            if (arms_[arm] == 2) {
                glyph.strokes.push_back(armLine(arm, -1));
                glyph.strokes.push_back(armLine(arm, +1));
            }
        }
        return glyph;
    }

private:
    // Where a line of `arm` ends, as an offset from the centre along the arm's direction.
    // `side` is 0 for a single line, else the side it lies on.
    int endOffset(Arm arm, int side) const {
        if (side == 0) return singleEnd(arm);
        const Arm neighbour = sideArms(arm)[side < 0 ? 0 : 1];
        const Arm other = sideArms(arm)[side < 0 ? 1 : 0];
        if (arms_[neighbour]) return lineOffset(arms_, neighbour, towards(arm), cell_);
        if (arms_[opposite(arm)]) return 0;
        return arms_[other] ? lineOffset(arms_, other, -towards(arm), cell_) : 0;
    }

    // A single line runs through when its opposite arm is there; it stops at the near line of
    // a double line crossing it, or at the far one where that line turns a corner.
    int singleEnd(Arm arm) const {
        if (arms_[opposite(arm)]) return 0;
        const auto [a, b] = sideArms(arm);
        if (arms_[a] == 2 && arms_[b] == 2) return towards(arm) * cell_.gap;
        if (arms_[a] == 2 || arms_[b] == 2) return -towards(arm) * cell_.gap;
        return 0;
    }

    // +1 for arms pointing to growing coordinates (up, right), -1 otherwise.
    static int towards(Arm arm) { return arm == Arm::Up || arm == Arm::Right ? 1 : -1; }

    Stroke armLine(Arm arm, int side) const {
        const int offset = side * (arms_[arm] == 2 ? cell_.gap : 0);
        const int end = endOffset(arm, side);
        if (isVertical(arm)) {
            const int edge = arm == Arm::Up ? cell_.top : cell_.bottom;
            return line({cx_ + offset, edge}, {cx_ + offset, cy_ + end});
        }
        const int edge = arm == Arm::Right ? cell_.width : 0;
        return line({edge, cy_ + offset}, {cx_ + end, cy_ + offset});
    }

    Arms arms_;
    BoxCell cell_;
    int cx_;
    int cy_;
};

Bounds cellBox(const BoxCell& cell) { return {0, cell.width, cell.bottom, cell.top}; }

Glyph hatchedGlyph(const BoxCell& cell, const Bounds& box, int spacing,
                   std::initializer_list<Hatch> directions) {
    Glyph glyph{cell.width, {}};
    for (Hatch direction : directions) append(glyph.strokes, hatched(box, spacing, direction));
    return glyph;
}

Glyph blockGlyph(std::uint8_t code, const BoxCell& cell) {
    Bounds box = cellBox(cell);
    const int cy = (cell.bottom + cell.top) / 2;
    if (code == 0xDC) box.top = cy;
    if (code == 0xDD) box.right = cell.width / 2;
    if (code == 0xDE) box.left = cell.width / 2;
    if (code == 0xDF) box.bottom = cy;
    return hatchedGlyph(cell, box, 2, {Hatch::Horizontal});
}

}  // namespace

bool isBoxDrawing(std::uint8_t code) { return code >= 0xB0 && code <= 0xDF; }

Glyph boxDrawingGlyph(std::uint8_t code, const BoxCell& cell) {
    if (code == 0xB0) return hatchedGlyph(cell, cellBox(cell), 8, {Hatch::Rising});
    if (code == 0xB1) return hatchedGlyph(cell, cellBox(cell), 4, {Hatch::Rising});
    if (code == 0xB2) return hatchedGlyph(cell, cellBox(cell), 4, {Hatch::Rising, Hatch::Falling});
    if (code >= 0xDB) return blockGlyph(code, cell);
    for (const LineGlyph& g : lineGlyphs)
        if (g.code == code) return LineDrawing(g.arms, cell).glyph();
    throw std::logic_error("not a box-drawing code");
}

}  // namespace fontgen
