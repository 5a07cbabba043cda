#pragma once
// A stroked glyph as the generator builds it: polylines in font units, x to the right of the
// glyph's origin, y up from the baseline.

#include <vector>

namespace fontgen {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

using Stroke = std::vector<Point>;  // pen down from the first point through the rest

struct Glyph {
    int advance = 0;
    std::vector<Stroke> strokes;
};

struct Bounds {
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
};

// Bounds of all stroke points; all zero for a glyph without strokes.
Bounds boundsOf(const Glyph& glyph);
Bounds boundsOf(const std::vector<Stroke>& strokes);

std::vector<Stroke> translated(std::vector<Stroke> strokes, int dx, int dy);

// Mirrored left to right within the glyph's advance.
Glyph mirrored(Glyph glyph);

// The strokes of `glyph` that `base` does not have: the marks that tell two letters apart.
std::vector<Stroke> strokesNotIn(const Glyph& glyph, const Glyph& base);

// `base` with `marks` placed so that their horizontal centre sits on the base's ink centre,
// raised by `dy`.
Glyph withMarksCentred(Glyph base, const std::vector<Stroke>& marks, int dy);

void append(std::vector<Stroke>& strokes, const std::vector<Stroke>& more);

// `glyph` pressed down towards its lowest point so that no point lies above `top`; a glyph
// that already stays under it is returned unchanged.
Glyph pressedUnder(Glyph glyph, int top);

}  // namespace fontgen
