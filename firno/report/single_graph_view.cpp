/*
 * Draws one graph in a frame of fixed pixels, 50..550 across and 16..176 down. singleGraphGeometry
 * takes the value ranges from the graph and places the axes; the curve is then mapped through px
 * and py, while the scale marks stand at fixed pixels and have their values worked out from the
 * ranges. Both ways use the same ranges, which is what keeps marks and curve in step.
 */
#include "firno/report/single_graph_view.h"

#include <algorithm>
#include <cmath>

#include "platform/text/number_format.h"

namespace firno {

namespace {

constexpr int frameLeft = 50;
constexpr int width = 500;
constexpr int top = 16;
constexpr int frameBottom = 176;
constexpr int height = frameBottom - top;
constexpr int whiteColour = 15;
constexpr int yellowColour = 14;
constexpr int lightBlue = 9;
constexpr int pointRadius = 2;

int rounded(long double value) { return static_cast<int>(std::nearbyint(value)); }

// The pixel of `value` between `first` (at the low end) and `first + length` (at the high
// end); `length` is negative for an axis that grows upwards.
int scaled(Extent extent, long double value, int first, int length) {
    // Across, a range of -5..15 puts the value 5 at 50 + 500 * 10 / 20 = 300. Upwards, with length
    // -160, the top of a range of 0..10 lands at 176 - 160 = 16. The span must not be zero;
    // extentOf widens a flat range beforehand.
    return first + rounded(length * (value - extent.low) / extent.span());
}

void drawAxes(platform::Graphics& graphics, const SingleGraphGeometry& geometry) {
    graphics.setColour(whiteColour);
    graphics.line(frameLeft, geometry.axisY, frameLeft + width, geometry.axisY);
    graphics.line(geometry.axisX, 12, geometry.axisX, 190);
}

void drawScales(platform::Graphics& graphics, const SingleGraphGeometry& geometry) {
    for (int k = 0; k <= 10; ++k) {
        // The step of 50 is a tenth of the width, so the last mark falls on the right edge, 550.
        const int x = frameLeft + 50 * k;
        graphics.setColour(whiteColour);
        graphics.line(x, geometry.axisY - 2, x, geometry.axisY + 2);
        graphics.setColour(yellowColour);
        const long double value = geometry.x.low + k * geometry.x.span() / 10;
        graphics.outTextXY(50 * k + 40, geometry.axisY + 7, platform::formatFixed(value, 2, 2));
    }
    for (int k = 0; k <= 5; ++k) {
        // The marks run from the top down, so the values start at the high end: for a range of
        // 0..10, k = 1 is at pixel 48 and labelled 8.
        const int y = top + 32 * k;
        graphics.setColour(whiteColour);
        graphics.line(geometry.axisX - 2, y, geometry.axisX + 2, y);
        graphics.setColour(yellowColour);
        const long double value = geometry.y.high - k * geometry.y.span() / 5;
        graphics.outTextXY(geometry.axisX - 50, 32 * k + 13, platform::formatFixed(value, 6, 2));
    }
}

void drawTitles(platform::Graphics& graphics, const GraphFile& graph,
                const SingleGraphGeometry& geometry) {
    graphics.setColour(yellowColour);
    graphics.setTextStyle(platform::Font::Default, platform::TextDirection::Horizontal, 1);
    graphics.outTextXY(20, 4, graph.valueTitle);
    graphics.outTextXY(525, geometry.axisY - 10, graph.timeTitle);
    graphics.outTextXY(230, 0, graph.title);
}

void drawCurve(platform::Graphics& graphics, const GraphFile& graph,
               const SingleGraphGeometry& geometry) {
    // A point needs both coordinates, so the shorter list sets the count.
    const std::size_t count = std::min(graph.ordinates.size(), graph.abscissas.size());
    graphics.setColour(lightBlue);
    for (std::size_t j = 0; j < count; ++j) {
        const int x = geometry.px(graph.abscissas[j]);
        const int y = geometry.py(graph.ordinates[j]);
        if (j == 0) {
            // The first point has no line leading to it and only sets where the next one starts.
            graphics.putPixel(x, y, whiteColour);
            graphics.moveTo(x, y);
        } else {
            graphics.lineTo(x, y);
        }
        graphics.circle(x, y, pointRadius);
    }
}

}  // namespace

int SingleGraphGeometry::px(double value) const { return scaled(x, value, frameLeft, width); }
int SingleGraphGeometry::py(double value) const { return scaled(y, value, frameBottom, -height); }

SingleGraphGeometry singleGraphGeometry(const GraphFile& graph) {
    SingleGraphGeometry geometry;
    geometry.x = extentOf(graph.abscissas);
    geometry.y = extentOf(graph.ordinates);
    // An axis moves from its preset place only when its range goes below zero. If the whole range
    // is negative, zero lies outside the frame and the clamp holds the axis at the edge: for x in
    // -10..-5, px(0) is 1050 and becomes 550.
    if (geometry.x.low < 0) {
        geometry.axisX = std::clamp(geometry.px(0), frameLeft, frameLeft + width);
    }
    if (geometry.y.low < 0) {
        geometry.axisY = std::clamp(geometry.py(0), top, frameBottom);
    }
    return geometry;
}

void drawSingleGraph(platform::Graphics& graphics, const GraphFile& graph) {
    const SingleGraphGeometry geometry = singleGraphGeometry(graph);
    drawAxes(graphics, geometry);
    // The titles come before the scales because they set the text style that the scale labels use.
    drawTitles(graphics, graph, geometry);
    drawScales(graphics, geometry);
    drawCurve(graphics, graph, geometry);
}

}  // namespace firno
