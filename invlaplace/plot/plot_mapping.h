#pragma once
// Where a point of the function lands inside the plot viewport, and the first time window.
// The viewport is 400 pixels wide and 20 text rows high; one x step of the axis is 80 pixels,
// one y step 4 text rows; y grows downwards.

#include "invlaplace/plot/nice_axis.h"

namespace invlaplace {

struct PlotArea {
    double tMin = 0;
    double tMax = 10;
    double yMin = -2;
    double yMax = 3;
    friend bool operator==(const PlotArea&, const PlotArea&) = default;
};

struct PlotScales {
    AxisScale x;
    AxisScale y;
};

struct PlotPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const PlotPoint&, const PlotPoint&) = default;
};

inline constexpr int plotWidth = 400;
inline constexpr int pixelsPerXStep = 80;
inline constexpr int rowsPerYStep = 4;
// How far outside the viewport a far coordinate is put, on its own side, so clipping hides the
// point and a segment towards it leaves the plot the way the curve does.
inline constexpr int offPlot = 10000;

PlotScales scalesOf(const PlotArea& area);

// Viewport pixels of (t, y); a coordinate more than offPlot pixels from its axis origin is put
// offPlot pixels off on its own side (a value that is not a number below the plot).
PlotPoint mapToScreen(double t, double y, const PlotScales& scales, int cellHeight);

// The window first shown for a result whose slowest pole has the real part largestRealPart:
// three time constants of that pole, but no more than 10.
PlotArea initialPlotArea(double largestRealPart);

// The window the area dialog asks for, made plottable: time in order, starting no earlier
// than 0 (keeping its width) and ending no later than 40. Nothing when it lies wholly before 0.
struct RequestedArea {
    double tFrom, tTo, yFrom, yTo;
};
bool adoptRequestedArea(RequestedArea requested, PlotArea& area);

}  // namespace invlaplace
