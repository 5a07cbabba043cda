/*
 * Turns areas into axis scales and function values into plot pixels, and decides which time
 * windows are accepted. Pixels are limited to a fixed distance off the plot, so huge values still
 * give usable line ends.
 */
#include "invlaplace/plot/plot_mapping.h"

#include <cmath>
#include <utility>

namespace invlaplace {
namespace {

// A far offset keeps its side: a value far above the plot stays above it, so the segment
// towards it leaves the plot upwards.
int pixelOrOff(double offset, int origin, int direction) {
    // Tested first, since a NaN fails both comparisons below and has no valid conversion to int.
    if (std::isnan(offset)) return origin + direction * offPlot;
    if (offset > offPlot) return origin + direction * offPlot;
    if (offset < -offPlot) return origin - direction * offPlot;
    return origin + direction * static_cast<int>(std::nearbyint(offset));
}

}  // namespace

PlotScales scalesOf(const PlotArea& area) {
    return {niceAxis(area.tMin, area.tMax), niceAxis(area.yMin, area.yMax)};
}

PlotPoint mapToScreen(double t, double y, const PlotScales& scales, int cellHeight) {
    double u = (t - scales.x.start) * pixelsPerXStep / scales.x.step;
    double v = (y - scales.y.start) * rowsPerYStep * cellHeight / scales.y.step;
    return {pixelOrOff(u, 0, 1), pixelOrOff(v, 20 * cellHeight, -1)};
}

PlotArea initialPlotArea(double largestRealPart) {
    PlotArea area;
    if (largestRealPart < -0.3) {
        // The time at which e^(re*t) has fallen to e^-3, about 5 percent, rounded to tenths: -2
        // gives 1.5.
        double tEnd = std::nearbyint(10 * (-3 / largestRealPart)) / 10;
        if (tEnd < area.tMax) area.tMax = tEnd;
    }
    return area;
}

bool adoptRequestedArea(RequestedArea requested, PlotArea& area) {
    double from = requested.tFrom;
    double to = requested.tTo;
    if (from > to) std::swap(from, to);
    if (to < 0) return false;
    // Shifts the window to start at 0 and keeps its width: -5..10 becomes 0..15.
    if (from < 0) {
        to -= from;
        from = 0;
    }
    if (to > 40) to = 40;
    area = {from, to, requested.yFrom, requested.yTo};
    return true;
}

}  // namespace invlaplace
