/*
 * Draws several graphs on shared axes, with a scale, a grid and a legend line for each graph.
 * comparisonGeometry turns the common ranges of the data and the screen size into one
 * ComparisonGeometry, and the drawing helpers place everything through its px and py, so curves,
 * marks and axes agree. drawGraphComparison runs the helpers in order, the curves last, so that
 * they lie over the grid.
 */
#include "firno/report/graph_comparison_view.h"

#include <cmath>
#include <vector>

#include "firno/lab/file_names.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/number_format.h"

namespace firno {

using namespace platform::literals;

namespace {

constexpr int axisLeft = 70;
constexpr int plotTopMargin = 50;  // between the largest y and the top of the frame
constexpr int whiteColour = 15;
constexpr int yellowColour = 14;
constexpr int lightGreen = 10;
constexpr int firstGraphColour = 9;

// In the default rounding mode halves go to the even neighbour: 198.5 gives 198, 199.5 gives 200.
int rounded(long double value) { return static_cast<int>(std::nearbyint(value)); }

// Each axis is a line with two short strokes for its arrowhead. Pixel rows count downwards, so the
// vertical arrow points at row 20.
void drawAxes(platform::Graphics& graphics, const ComparisonGeometry& g) {
    graphics.setColour(whiteColour);
    graphics.line(50, g.axisY, g.width + 40, g.axisY);
    graphics.line(g.width + 25, g.axisY - 3, g.width + 40, g.axisY);
    graphics.line(g.width + 25, g.axisY + 3, g.width + 40, g.axisY);
    graphics.line(g.axisX, 20, g.axisX, g.height + 20);
    graphics.line(g.axisX - 3, 35, g.axisX, 20);
    graphics.line(g.axisX + 3, 35, g.axisX, 20);
}

void drawTitle(platform::Graphics& graphics, const ComparisonGeometry& g) {
    constexpr std::string_view title = "  ГРАФИКИ  "_cp866;
    graphics.setColour(yellowColour);
    graphics.setTextStyle(platform::Font::Default, platform::TextDirection::Horizontal, 2);
    // CP866 has one byte for each character, so size() counts characters: 11 of them shift the
    // start 71.5 pixels left of the middle.
    graphics.outTextXY(rounded(g.width / 2.0L - 6.5L * static_cast<long double>(title.size())), 0,
                       title);
    // Back to size 1, since the labels drawn later do not set a size themselves.
    graphics.setTextStyle(platform::Font::Default, platform::TextDirection::Horizontal, 1);
}

// Puts eleven marks on the horizontal axis and six on the vertical one, both ends included, each
// with a dotted grid line and a label. An x range of 0..50 is marked 0, 5, ... 50.
void drawScales(platform::Graphics& graphics, const ComparisonGeometry& g) {
    for (int k = 0; k <= 10; ++k) {
        const long double value = g.x.low + k * g.x.span() / 10;
        const int x = g.px(static_cast<double>(value));
        graphics.setColour(whiteColour);
        graphics.circle(x, g.axisY, 2);
        for (int y = g.height; y >= plotTopMargin; y -= 3) graphics.putPixel(x, y, whiteColour);
        graphics.setColour(yellowColour);
        graphics.outTextXY(x - 15, g.axisY + 10, comparisonLabel(value, g.x.span()));
    }
    for (int k = 0; k <= 5; ++k) {
        const long double value = g.y.low + k * g.y.span() / 5;
        const int y = g.py(static_cast<double>(value));
        graphics.setColour(whiteColour);
        graphics.circle(g.axisX, y, 2);
        for (int x = axisLeft; x <= g.width; x += 4) graphics.putPixel(x, y, whiteColour);
        graphics.setColour(yellowColour);
        graphics.outTextXY(g.axisX - 45, y - 3, comparisonLabel(value, g.y.span()));
    }
}

void drawAxisTitles(platform::Graphics& graphics, const ComparisonGeometry& g,
                    const GraphFile& last) {
    graphics.setColour(lightGreen);
    graphics.outTextXY(g.axisX - 25, 20, last.valueTitle);
    graphics.outTextXY(g.width + 50, g.axisY, last.timeTitle);
}

void drawGraph(platform::Graphics& graphics, const ComparisonGeometry& g,
               const ComparedGraph& compared, int m) {
    // m counts from 1, so five graphs take colours 9 to 13 and stay clear of the yellow and white
    // of the scales.
    const int colour = firstGraphColour + m - 1;
    // Legend lines are 20 pixels apart: on a screen with maxY = 479 they lie at 394, 414, ... 474,
    // below the plot, whose bottom is at 359.
    const int legendY = graphics.maxY() - 105 + 20 * m;
    graphics.setColour(colour);
    graphics.line(40, legendY, 70, legendY);
    graphics.outTextXY(85, graphics.maxY() - 108 + 20 * m, compared.legend);
    const GraphFile& graph = compared.graph;
    // Points need both coordinates, so the surplus of the longer list is left out.
    const std::size_t count = std::min(graph.ordinates.size(), graph.abscissas.size());
    for (std::size_t j = 0; j < count; ++j) {
        const int x = g.px(graph.abscissas[j]);
        const int y = g.py(graph.ordinates[j]);
        if (j == 0) {
            graphics.moveTo(x, y);
        } else {
            graphics.lineTo(x, y);
        }
        graphics.circle(x, y, 1);
    }
}

}  // namespace

std::string comparisonLegend(const GraphFile& graph, const std::string& fileName) {
    // Either kind of slash ends a folder: "a/b\c.dat" becomes "c.dat", and a name without one
    // stays whole.
    const std::size_t folderEnd = fileName.find_last_of("/\\");
    const std::string bareName =
        folderEnd == std::string::npos ? fileName : fileName.substr(folderEnd + 1);
    return graph.title + " (" + shownName(bareName) + ")";
}

// Maps x.low to pixel 70 and x.high to `width`: with width 570 and a range of 0..10, the value 5
// gives 70 + 5 * 500 / 10 = 320. The span must not be zero, which withZero ensures.
int ComparisonGeometry::px(double value) const {
    return axisLeft + rounded((value - x.low) * (width - axisLeft) / x.span());
}

// Subtracts from `height` because larger values belong higher up: with height 350 and a range of
// 0..1, the value 0.5 gives 350 - 0.5 * 300 = 200.
int ComparisonGeometry::py(double value) const {
    return height - rounded((value - y.low) * (height - plotTopMargin) / y.span());
}

ComparisonGeometry comparisonGeometry(std::span<const ComparedGraph> graphs, int maxX, int maxY) {
    std::vector<GraphFile> files;
    // extentsOf wants the graph files side by side in memory, so they are copied out of the
    // compared graphs.
    for (const ComparedGraph& compared : graphs) files.push_back(compared.graph);
    const GraphExtents extents = extentsOf(files);
    ComparisonGeometry geometry;
    geometry.x = withZero(extents.x);
    geometry.y = withZero(extents.y);
    geometry.width = maxX - 100;
    geometry.height = maxY - 120;
    // px and py read the ranges and the sizes, so the axes can be placed only after those are set.
    geometry.axisX = geometry.px(0);
    geometry.axisY = geometry.py(0);
    return geometry;
}

// The range decides the form, not the value, so that all labels of an axis have the same number of
// decimals; a range of exactly 10 gets one.
std::string comparisonLabel(long double value, long double range) {
    if (range < 1) return platform::formatFixed(value, 1, 3);
    if (range < 10) return platform::formatFixed(value, 1, 2);
    if (range < 100) return platform::formatFixed(value, 2, 1);
    return platform::formatFixed(value, 4, 0);
}

void drawGraphComparison(platform::Graphics& graphics, std::span<const ComparedGraph> graphs) {
    // The axis titles come from graphs.back(), which an empty span does not have.
    if (graphs.empty()) return;
    const ComparisonGeometry geometry =
        comparisonGeometry(graphs, graphics.maxX(), graphics.maxY());
    graphics.setTextStyle(platform::Font::Default, platform::TextDirection::Horizontal, 1);
    drawAxes(graphics, geometry);
    drawTitle(graphics, geometry);
    drawScales(graphics, geometry);
    drawAxisTitles(graphics, geometry, graphs.back().graph);
    for (std::size_t m = 0; m < graphs.size() && m < maxComparedGraphs; ++m) {
        drawGraph(graphics, geometry, graphs[m], static_cast<int>(m) + 1);
    }
}

}  // namespace firno
