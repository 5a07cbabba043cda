#pragma once
// The comparison view: up to five graph files on common axes in the detected graphics mode,
// each in its own colour with a legend line under the plot.

#include <span>
#include <string>

#include "firno/lab/graph_file.h"
#include "firno/report/graph_extent.h"
#include "platform/graphics/graphics.h"

namespace firno {

inline constexpr int maxComparedGraphs = 5;

struct ComparedGraph {
    GraphFile graph;
    std::string legend;  // CP866: the title, " (", the file's name, ")"
};

// The legend of a graph read from the file `fileName` (CP866): its title and the file's name
// without its folders, so that the legend fits on the screen.
std::string comparisonLegend(const GraphFile& graph, const std::string& fileName);

struct ComparisonGeometry {
    // The ranges of the axes: from 0 to the largest value when no value is negative, and with a
    // negative one from the smallest to 0 or to the largest value, whichever is further up.
    Extent x;
    Extent y;
    int width = 0;   // W: the pixel of the largest x
    int height = 0;  // H: the pixel of the smallest y
    int axisX = 70;  // the vertical axis, at the pixel of x = 0
    int axisY = 0;   // the horizontal axis, at the pixel of y = 0

    int px(double x) const;
    int py(double y) const;
};

// For a screen whose largest pixels are (maxX, maxY).
ComparisonGeometry comparisonGeometry(std::span<const ComparedGraph> graphs, int maxX, int maxY);

// A scale label in the fixed form the axis range asks for: 3 decimals below 1, 2 from 1,
// 1 from 10, none from 100.
std::string comparisonLabel(long double value, long double range);

// Draws the graphs (1..5, each of at most maxGraphPoints points) into the started mode; the
// axis titles are those of the last graph.
void drawGraphComparison(platform::Graphics& graphics, std::span<const ComparedGraph> graphs);

}  // namespace firno
