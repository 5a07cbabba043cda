#pragma once
// The arithmetic of a plot frame, apart from its drawing: the world rectangle shown, the
// scales and the pixel origin, the decimal factor and the grid step of the labels, where the
// labels go, and which grid lines and labels fall inside the frame.

#include "phaseplane/kit/pixel_rect.h"
#include "phaseplane/sim/frame_geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace phaseplane {

// Where the labels of one axis stand (two bits each in PlotAxes::labelPlacement).
enum class LabelMode : std::uint8_t {
    BeforeAxis = 0,  // x: above the axis; y: left of it
    AfterAxis = 1,   // x: below the axis; y: right of it
    NearEdge = 2,    // x: inside the top edge; y: inside the left edge
    FarEdge = 3,     // x: inside the bottom edge; y: inside the right edge
};

// A grid line or label position: the world value and its pixel column or row.
struct AxisTick {
    double value;
    std::int32_t pixel;
};

// The scale (range, pixels per unit, origin) is the one a headless run computes for the
// same rectangle.
struct PlotAxes : FrameScale {
    static constexpr std::size_t maxNameLength = 7;
    static constexpr std::size_t maxCaptionLength = 10;

    double xFactor = 1, yFactor = 1;  // decimal factor of the labels; only ever decreases
    double xStep = 1, yStep = 1;      // world distance between grid lines
    std::string xName, yName;
    std::string xCaption, yCaption;
    std::uint8_t labelPlacement = 5;  // bits 0-1: x labels, bits 2-3: y labels

    // Stores the range and derives the scales and the origin for the rectangle. The caller
    // keeps xMin < xMax and yMin < yMax.
    void setRange(const PixelRect& frame, double xMin, double xMax, double yMin, double yMax);

    // Label placement, decimal factors, captions and grid steps, with the height of a digit
    // and the width of a typical label ("888.88") in the label font.
    void computeSteps(const PixelRect& frame, int digitHeight, int labelWidth);

    LabelMode xLabelMode() const { return LabelMode(labelPlacement & 3); }
    LabelMode yLabelMode() const { return LabelMode((labelPlacement >> 2) & 3); }

    // Grid lines at the non-zero multiples of the step strictly inside the frame.
    std::vector<AxisTick> gridColumns(const PixelRect& frame) const;
    std::vector<AxisTick> gridRows(const PixelRect& frame) const;

    // The x labels stand at the odd multiples of the step, left of the caption; the y labels
    // at every multiple but zero, below the caption.
    std::vector<AxisTick> xLabels(const PixelRect& frame, int captionWidth) const;
    std::vector<AxisTick> yLabels(const PixelRect& frame, int captionHeight) const;
};

}  // namespace phaseplane
