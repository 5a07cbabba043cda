#pragma once
// The single-graph view: one graph file drawn in the 640x200 graphics mode, its points mapped
// onto 500 x 160 pixels, with axes, eleven time ticks and six value ticks.

#include "firno/lab/graph_file.h"
#include "firno/report/graph_extent.h"
#include "platform/graphics/graphics.h"

namespace firno {

struct SingleGraphGeometry {
    Extent x;
    Extent y;
    int axisX = 50;   // the vertical axis: the left edge, or the pixel of x = 0
    int axisY = 176;  // the horizontal axis: the bottom edge, or the pixel of y = 0

    int px(double x) const;
    int py(double y) const;
};

// With a negative minimum an axis stands at the pixel of 0; when 0 lies beyond the other end
// of the range it stands at that end, inside the plot.
SingleGraphGeometry singleGraphGeometry(const GraphFile& graph);

// Draws the graph into the started 640x200 mode (at most maxGraphPoints points).
void drawSingleGraph(platform::Graphics& graphics, const GraphFile& graph);

}  // namespace firno
