/*
 * Turns a world range and a pixel frame into scales, label placement, captions and tick positions,
 * without drawing anything. setRange has to run first, because computeSteps reads the scales and
 * the origin it stores. computeSteps then sets the factors and steps from which the grid and label
 * functions build their lists. Pixel columns grow with x while rows shrink as y grows, so the y
 * loops run towards the top edge.
 */
#include "phaseplane/kit/plot_axes.h"

#include "platform/text/tidy_number.h"

#include <cmath>

namespace phaseplane {
namespace {

// A grid cell is about this many pixels wide.
constexpr double cellPixels = 30;

double decreasedFactor(double scale, double factor) {
    const double unitsPerCell = cellPixels / (scale * factor);
    if (unitsPerCell < 0.1) factor *= unitsPerCell * 10;
    if (0.1 < factor && factor < 1) return 0.1;
    if (0.01 < factor && factor < 0.1) return 0.01;
    return factor;
}

// Rounds the cell to a whole number of label units, to tenths when that gives 0, or to tens above
// 10. At factor 1, scale 100 gives 0.3, and scale 0.8 gives 37.5 units, rounded to 40.
double gridStep(double scale, double factor) {
    const double unitsPerCell = cellPixels / (scale * factor);
    double step = std::nearbyint(unitsPerCell);
    if (std::fabs(step) < 1) {
        step = std::nearbyint(10 * unitsPerCell) / 10;
    } else if (std::fabs(step) > 10) {
        step = 10 * std::nearbyint(unitsPerCell / 10);
    }
    return step * factor;
}

std::string captionOf(const std::string& name, double factor) {
    if (factor == 1) return name;
    return (name + "*" + platform::tidyFixed(factor, 5, 3)).substr(0, PlotAxes::maxCaptionLength);
}

// Two bits of the placement byte.
std::uint8_t withMode(std::uint8_t placement, int shift, int mode) {
    // The mode must be 0 to 3, since it is not masked: withMode(5, 2, 3) clears bits 2-3, leaving
    // 1, and returns 13.
    return std::uint8_t((placement & ~(3 << shift)) | (mode << shift));
}

// The mode of labels along one axis whose line lies at `axis` between the edges `low` and
// `high` of the frame, `room` being what a label needs beside it.
int placementFor(int mode, int low, int high, std::int32_t axis, int room) {
    if (low > axis) {
        mode = int(LabelMode::NearEdge);
    } else if (low + room > axis) {
        mode = int(LabelMode::AfterAxis);
    }
    if (high < axis) {
        mode = int(LabelMode::FarEdge);
    } else if (high - room < axis) {
        mode = int(LabelMode::BeforeAxis);
    }
    // An axis with room on both sides keeps the mode passed in, which is the one stored by the
    // previous computeSteps.
    return mode;
}

// A step that is not finite or covers less than a pixel draws nothing: the grid would only
// fill the frame, or loop without end.
bool usableStep(double step, double scale) {
    // The absolute value lets a negative step through, so the callers also reject steps of zero or
    // less.
    return std::isfinite(step) && std::isfinite(scale) && std::fabs(step * scale) >= 1;
}

// The smallest k >= 1 with k * step >= bound (step > 0).
double firstMultipleFrom(double bound, double step) {
    // The division can round to the wrong side of a multiple, so the two loops correct k by
    // testing the product itself. A bound of zero or less gives 1, which skips the axis.
    double k = std::fmax(1, std::ceil(bound / step));
    while (k > 1 && (k - 1) * step >= bound) k -= 1;
    while (k * step < bound) k += 1;
    return k;
}

}  // namespace

void PlotAxes::setRange(const PixelRect& frame, double newXMin, double newXMax, double newYMin,
                        double newYMax) {
    // Only the base part is assigned, so factors, steps, names and placement survive a new range.
    static_cast<FrameScale&>(*this) =
        frameScale(frame.x1, frame.y1, frame.x2, frame.y2, newXMin, newXMax, newYMin, newYMax);
}

void PlotAxes::computeSteps(const PixelRect& frame, int digitHeight, int labelWidth) {
    const int xMode = placementFor(int(xLabelMode()), frame.y1, frame.y2, originY, digitHeight);
    const int yMode = placementFor(int(yLabelMode()), frame.x1, frame.x2, originX, labelWidth);
    labelPlacement = withMode(withMode(labelPlacement, 0, xMode), 2, yMode);

    // The factors come before the captions and steps, which are computed from them.
    xFactor = decreasedFactor(xScale, xFactor);
    yFactor = decreasedFactor(yScale, yFactor);
    xCaption = captionOf(xName, xFactor);
    yCaption = captionOf(yName, yFactor);
    xStep = gridStep(xScale, xFactor);
    yStep = gridStep(yScale, yFactor);
}

std::vector<AxisTick> PlotAxes::gridColumns(const PixelRect& frame) const {
    std::vector<AxisTick> lines;
    if (!usableStep(xStep, xScale) || xStep <= 0) return lines;
    auto columnOf = [&](double v) { return roundPixel(v * xScale) + originX; };
    for (double k = firstMultipleFrom(xMin, xStep); columnOf(k * xStep) < frame.x2; k += 1) {
        lines.push_back({k * xStep, columnOf(k * xStep)});
    }
    // The negative side is mirrored: with xMax = -3 and a step of 2, k starts at 2 and the first
    // line is at -4.
    for (double k = firstMultipleFrom(-xMax, xStep); columnOf(-k * xStep) > frame.x1; k += 1) {
        lines.push_back({-k * xStep, columnOf(-k * xStep)});
    }
    return lines;
}

std::vector<AxisTick> PlotAxes::gridRows(const PixelRect& frame) const {
    std::vector<AxisTick> lines;
    if (!usableStep(yStep, yScale) || yStep <= 0) return lines;
    auto rowOf = [&](double v) { return originY - roundPixel(v * yScale); };
    for (double k = firstMultipleFrom(yMin, yStep); rowOf(k * yStep) > frame.y1; k += 1) {
        lines.push_back({k * yStep, rowOf(k * yStep)});
    }
    for (double k = firstMultipleFrom(-yMax, yStep); rowOf(-k * yStep) < frame.y2; k += 1) {
        lines.push_back({-k * yStep, rowOf(-k * yStep)});
    }
    return lines;
}

std::vector<AxisTick> PlotAxes::xLabels(const PixelRect& frame, int captionWidth) const {
    std::vector<AxisTick> labels;
    if (!usableStep(xStep, xScale) || xStep <= 0) return labels;
    // For xMin = 3.5 and a step of 1, n is 4 and moves on to 5; adding two steps at a time then
    // keeps the multiples odd.
    double n = std::nearbyint(std::trunc(xMin / xStep) + 1);
    if (std::fmod(n, 2) == 0) n += 1;
    const std::int32_t limit = frame.x2 - 2 * captionWidth;
    for (double v = n * xStep;; v += 2 * xStep) {
        const std::int32_t px = roundPixel(v * xScale) + originX;
        if (px >= limit) break;
        labels.push_back({v, px});
    }
    return labels;
}

std::vector<AxisTick> PlotAxes::yLabels(const PixelRect& frame, int captionHeight) const {
    std::vector<AxisTick> labels;
    if (!usableStep(yStep, yScale) || yStep <= 0) return labels;
    const double n = std::nearbyint(std::trunc(yMin / yStep));
    const std::int32_t limit = frame.y1 + 2 * captionHeight;
    for (double v = (n + 1) * yStep;; v += yStep) {
        const std::int32_t py = originY - roundPixel(v * yScale);
        if (py <= limit) break;
        // v is a running sum, so zero may arrive as a tiny remainder; an exact comparison would
        // label it.
        if (std::fabs(v) > 1e-6) labels.push_back({v, py});
    }
    return labels;
}

}  // namespace phaseplane
