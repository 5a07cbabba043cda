/*
 * Turns simple geometric descriptions into polylines on the integer grid. Closed shapes repeat
 * their first point at the end, because a stroke is not closed by itself. Hatching yields separate
 * two-point strokes, with the slanted directions handed to one helper that treats both as families
 * of lines with a constant c.
 */
#include "glyph_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fontgen {

namespace {

// Lines x - y = c (rising) or x + y = c (falling) through the box.
std::vector<Stroke> diagonals(const Bounds& box, int spacing, bool rising) {
    std::vector<Stroke> lines;
    // The first and last c belong to lines that merely touch opposite corners of the box. Starting
    // half a spacing in keeps the pattern off the first corner: a rising hatch of spacing 4 in a
    // box from 0 to 8 both ways uses c = -6, -2, 2 and 6.
    const int first = rising ? box.left - box.top : box.left + box.bottom;
    const int last = rising ? box.right - box.bottom : box.right + box.top;
    for (int c = first + spacing / 2; c <= last; c += spacing) {
        // The x range is cut so that y stays in the box too. In that example c = -6 runs from (0,
        // 6) to (2, 8).
        const int x0 =
            rising ? std::max(box.left, box.bottom + c) : std::max(box.left, c - box.top);
        const int x1 =
            rising ? std::min(box.right, box.top + c) : std::min(box.right, c - box.bottom);
        // A line that meets the box in a single point has no length to draw.
        if (x0 >= x1) continue;
        const int y0 = rising ? x0 - c : c - x0;
        const int y1 = rising ? x1 - c : c - x1;
        lines.push_back(line({x0, y0}, {x1, y1}));
    }
    return lines;
}

}  // namespace

Stroke line(Point from, Point to) { return {from, to}; }

Stroke dot(Point centre, int radius) {
    const auto [x, y] = centre;
    return {{x, y + radius}, {x - radius, y}, {x, y - radius}, {x + radius, y}, {x, y + radius}};
}

Stroke circle(Point centre, int radius) {
    // Larger circles get more sides: radius 1 gives 8, radius 3 gives 12.
    const int sides = std::max(8, 4 * radius);
    Stroke polygon;
    // The inclusive end repeats the starting point and so closes the polygon.
    for (int i = 0; i <= sides; ++i) {
        const double angle = 2 * std::numbers::pi * i / sides;
        polygon.push_back({centre.x + static_cast<int>(std::lround(radius * std::cos(angle))),
                           centre.y + static_cast<int>(std::lround(radius * std::sin(angle)))});
    }
    // Rounding can put neighbouring corners on the same point. Only adjacent repeats are removed,
    // so the closing point stays.
    polygon.erase(std::unique(polygon.begin(), polygon.end()), polygon.end());
    return polygon;
}

std::vector<Stroke> hatched(const Bounds& box, int spacing, Hatch direction) {
    if (direction != Hatch::Horizontal) return diagonals(box, spacing, direction == Hatch::Rising);
    std::vector<Stroke> lines;
    // The spacing must be positive, or y would never pass the top.
    for (int y = box.bottom; y <= box.top; y += spacing)
        lines.push_back(line({box.left, y}, {box.right, y}));
    return lines;
}

}  // namespace fontgen
