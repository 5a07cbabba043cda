#include "firno/report/graph_extent.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace firno {

namespace {

// A flat curve at v is put between 0 and 2v, so that it lies in the middle without an axis
// below zero that no value needs; a curve at 0 gets -1..1.
Extent widened(Extent extent) {
    if (extent.span() != 0) return extent;
    const long double half = extent.low == 0 ? 1 : std::abs(extent.low);
    return {extent.low - half, extent.high + half};
}

Extent rawExtent(std::span<const double> values) {
    if (values.empty()) return {};
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return {*low, *high};
}

}  // namespace

Extent extentOf(std::span<const double> values) { return widened(rawExtent(values)); }

GraphExtents extentsOf(std::span<const GraphFile> graphs) {
    std::vector<double> xs;
    std::vector<double> ys;
    for (const GraphFile& graph : graphs) {
        xs.insert(xs.end(), graph.abscissas.begin(), graph.abscissas.end());
        ys.insert(ys.end(), graph.ordinates.begin(), graph.ordinates.end());
    }
    return {extentOf(xs), extentOf(ys)};
}

Extent withZero(Extent extent) {
    return widened({std::min<long double>(extent.low, 0), std::max<long double>(extent.high, 0)});
}

}  // namespace firno
