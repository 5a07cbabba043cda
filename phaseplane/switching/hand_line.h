#pragma once
// The switching line built by hand: a polyline through the origin and points marked in the
// fourth quadrant, continued beyond its last point by its last segment and into the second
// quadrant by point symmetry.

#include <optional>
#include <vector>

namespace phaseplane {

struct LinePoint {
    double x = 0;
    double y = 0;
};

// At most this many points are marked (or loaded) besides the origin.
inline constexpr int maxHandLinePoints = 100;

struct HandLine {
    // Vertex 0 is the origin; x ascending. Empty: no line has been built.
    std::vector<double> X, Y;

    // The number of marked points.
    int n() const { return X.empty() ? 0 : int(X.size()) - 1; }
};

// The line through the origin and the points, in any order; none when there is no point, or
// a point lies on the y axis (x <= 0), or two points share an x.
std::optional<HandLine> handLineThrough(std::vector<LinePoint> points);

// L(x): linear between neighbouring vertices, the last segment continued, L(-x) = -L(x).
// The line must have a point.
long double lineValue(const HandLine& line, long double x);

}  // namespace phaseplane
