/*
 * Thins a glyph by keeping its longest strokes and dropping those whose points all lie near one
 * already kept. Lengths decide the order of the visits, and point-to-segment distances decide what
 * is dropped. The advance and the drawing order of the surviving strokes stay as they were.
 */
#include "single_stroke.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace fontgen {

namespace {

// A stroke closer than this to a longer one everywhere is a thickening of it.
constexpr double alongsideDistance = 1.5;

// Clamping t to 0..1 measures to the segment, not its infinite line: for a (0,0), b (10,0) and p
// (13,4), t is 1 and the result 5.
double distance(Point p, Point a, Point b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    const double t =
        lengthSquared == 0
            ? 0
            : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0, 1.0);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

double distance(Point p, const Stroke& stroke) {
    // A stroke of fewer than two points has no segment, so it stays infinitely far and hides
    // nothing.
    double nearest = INFINITY;
    for (std::size_t i = 0; i + 1 < stroke.size(); ++i)
        nearest = std::min(nearest, distance(p, stroke[i], stroke[i + 1]));
    return nearest;
}

bool runsAlongside(const Stroke& stroke, const Stroke& other) {
    return std::all_of(stroke.begin(), stroke.end(),
                       [&](Point p) { return distance(p, other) <= alongsideDistance; });
}

double length(const Stroke& stroke) {
    double total = 0;
    for (std::size_t i = 0; i + 1 < stroke.size(); ++i)
        total += std::hypot(stroke[i + 1].x - stroke[i].x, stroke[i + 1].y - stroke[i].y);
    return total;
}

}  // namespace

Glyph singleStroked(const Glyph& glyph) {
    std::vector<std::size_t> longestFirst(glyph.strokes.size());
    std::iota(longestFirst.begin(), longestFirst.end(), 0);
    // The stable sort lets the earlier of two equally long strokes win, so one of two duplicates
    // survives.
    std::stable_sort(longestFirst.begin(), longestFirst.end(), [&](std::size_t a, std::size_t b) {
        return length(glyph.strokes[a]) > length(glyph.strokes[b]);
    });
    std::vector<std::size_t> kept;
    for (std::size_t i : longestFirst) {
        const bool thickening = std::any_of(kept.begin(), kept.end(), [&](std::size_t k) {
            return runsAlongside(glyph.strokes[i], glyph.strokes[k]);
        });
        if (!thickening) kept.push_back(i);
    }
    std::sort(kept.begin(), kept.end());
    Glyph result{glyph.advance, {}};
    for (std::size_t i : kept) result.strokes.push_back(glyph.strokes[i]);
    return result;
}

}  // namespace fontgen
