#pragma once
// The range of values a graph view maps onto its axes.

#include <span>

#include "firno/lab/graph_file.h"

namespace firno {

// A graph view draws at most this many points of one graph.
inline constexpr int maxGraphPoints = 100;

struct Extent {
    long double low = 0;
    long double high = 0;
    long double span() const { return high - low; }
};

// The smallest and the largest of `values` (none: 0 and 0). A zero range at v is widened by |v|
// on both sides (by 1 at 0), so that a flat curve lies in the middle of its axis, the axis of a
// positive curve stays at the bottom, and no mapping divides by zero.
// Long double, so that the span of two finite doubles never overflows.
Extent extentOf(std::span<const double> values);

// Both extents of the graphs together: the abscissas and the ordinates.
struct GraphExtents {
    Extent x;
    Extent y;
};
GraphExtents extentsOf(std::span<const GraphFile> graphs);

// The extent widened to take in 0 (a zero range, at 0 only, widened to -1..1).
Extent withZero(Extent extent);

}  // namespace firno
