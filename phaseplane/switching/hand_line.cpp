/*
 * Turns marked points into a polyline that starts at the origin, and evaluates it with odd
 * symmetry.
 */
#include "phaseplane/switching/hand_line.h"

#include <algorithm>
#include <cmath>

namespace phaseplane {

std::optional<HandLine> handLineThrough(std::vector<LinePoint> points) {
    if (points.empty()) return std::nullopt;
    std::sort(points.begin(), points.end(),
              [](const LinePoint& p, const LinePoint& q) { return p.x < q.x; });
    HandLine line;
    line.X.push_back(0);
    line.Y.push_back(0);
    for (const LinePoint& p : points) {
        // The back starts as the origin's 0, so one test rejects x <= 0 and repeated x, either of
        // which would break the slope's division.
        if (!(p.x > line.X.back())) return std::nullopt;
        line.X.push_back(p.x);
        line.Y.push_back(p.y);
    }
    return line;
}

long double lineValue(const HandLine& line, long double x) {
    const long double s = x >= 0 ? 1 : -1;
    const long double a = std::fabs(x);
    const int n = line.n();
    // Ends at n when a lies past the last vertex.
    int i = 1;
    while (i < n && !(a < line.X[i])) ++i;
    const long double slope =
        ((long double)line.Y[i] - line.Y[i - 1]) / ((long double)line.X[i] - line.X[i - 1]);
    return s * ((a - line.X[i]) * slope + line.Y[i]);
}

}  // namespace phaseplane
