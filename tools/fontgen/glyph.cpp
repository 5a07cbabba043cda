#include "glyph.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace fontgen {

Bounds boundsOf(const std::vector<Stroke>& strokes) {
    Bounds bounds{INT_MAX, INT_MIN, INT_MAX, INT_MIN};
    bool any = false;
    for (const Stroke& stroke : strokes) {
        for (const Point& p : stroke) {
            any = true;
            bounds.left = std::min(bounds.left, p.x);
            bounds.right = std::max(bounds.right, p.x);
            bounds.bottom = std::min(bounds.bottom, p.y);
            bounds.top = std::max(bounds.top, p.y);
        }
    }
    return any ? bounds : Bounds{};
}

Bounds boundsOf(const Glyph& glyph) { return boundsOf(glyph.strokes); }

std::vector<Stroke> translated(std::vector<Stroke> strokes, int dx, int dy) {
    for (Stroke& stroke : strokes)
        for (Point& p : stroke) p = {p.x + dx, p.y + dy};
    return strokes;
}

Glyph mirrored(Glyph glyph) {
    for (Stroke& stroke : glyph.strokes)
        for (Point& p : stroke) p.x = glyph.advance - p.x;
    return glyph;
}

std::vector<Stroke> strokesNotIn(const Glyph& glyph, const Glyph& base) {
    std::vector<Stroke> marks;
    for (const Stroke& stroke : glyph.strokes)
        if (std::find(base.strokes.begin(), base.strokes.end(), stroke) == base.strokes.end())
            marks.push_back(stroke);
    return marks;
}

Glyph withMarksCentred(Glyph base, const std::vector<Stroke>& marks, int dy) {
    const Bounds ink = boundsOf(base);
    const Bounds mark = boundsOf(marks);
    const int dx = (ink.left + ink.right - mark.left - mark.right) / 2;
    append(base.strokes, translated(marks, dx, dy));
    return base;
}

void append(std::vector<Stroke>& strokes, const std::vector<Stroke>& more) {
    strokes.insert(strokes.end(), more.begin(), more.end());
}

namespace {

bool crosses(const Stroke& stroke, int y) {
    const auto below = [y](const Point& p) { return p.y < y; };
    const auto above = [y](const Point& p) { return p.y > y; };
    return std::any_of(stroke.begin(), stroke.end(), below) &&
           std::any_of(stroke.begin(), stroke.end(), above);
}

// Where `top` goes when [bottom, highest] is pressed into [bottom, top]: the part below `top`
// ends at the knee, the part above it fills the rest.
double pressedKnee(const Glyph& glyph, const Bounds& bounds, int top) {
    const bool marksApart = std::none_of(glyph.strokes.begin(), glyph.strokes.end(),
                                         [top](const Stroke& s) { return crosses(s, top); });
    // Marks of their own (a breve, a diaeresis) go to half their height, so that the letter
    // under them keeps most of its own; a glyph in one piece is pressed evenly.
    if (marksApart) return std::max(top - (bounds.top - top) / 2.0, (bounds.bottom + top) / 2.0);
    return bounds.bottom + static_cast<double>(top - bounds.bottom) * (top - bounds.bottom) /
                               (bounds.top - bounds.bottom);
}

}  // namespace

Glyph pressedUnder(Glyph glyph, int top) {
    const Bounds bounds = boundsOf(glyph);
    if (bounds.top <= top) return glyph;
    if (bounds.bottom >= top) {  // nothing to press against: lowered as it is
        glyph.strokes = translated(std::move(glyph.strokes), 0, top - bounds.top);
        return glyph;
    }
    const double knee = pressedKnee(glyph, bounds, top);
    const auto pressed = [&](int y) {
        const double to = y <= top ? bounds.bottom + (y - bounds.bottom) * (knee - bounds.bottom) /
                                                         (top - bounds.bottom)
                                   : knee + (y - top) * (top - knee) / (bounds.top - top);
        return static_cast<int>(std::lround(to));
    };
    for (Stroke& stroke : glyph.strokes)
        for (Point& p : stroke) p.y = pressed(p.y);
    return glyph;
}

}  // namespace fontgen
