/*
 * Checks the arithmetic that turns a range of values and a pixel rectangle into scales, grid
 * steps, label positions and captions, and the clipping of segments to a rectangle, all without a
 * screen. The axes tests go through one helper, which sets the range first and then computes the
 * steps from it. The label and grid queries afterwards read that stored state, so a changed range
 * needs both calls again. Expected values are worked out by hand from the frame's size.
 */
#include "phaseplane/kit/plot_axes.h"
#include "phaseplane/kit/segment_clip.h"

#include <gtest/gtest.h>

#include <cmath>

namespace phaseplane {
namespace {

// The default font at size 1: a digit is 8 pixels high, "888.88" 48 wide.
constexpr int digitHeight = 8;
constexpr int labelWidth = 48;

// The names are set before either call, so that they are in place when the captions are built from
// them.
PlotAxes axesFor(const PixelRect& frame, double xMin, double xMax, double yMin, double yMax) {
    PlotAxes axes;
    axes.xName = "X";
    axes.yName = "Y";
    axes.setRange(frame, xMin, xMax, yMin, yMax);
    axes.computeSteps(frame, digitHeight, labelWidth);
    return axes;
}

// 600 pixels for 20 units give 30 per unit, and 310 give 15.5. The origin's row falls on a half
// pixel and is rounded, yet the ends of the range must still land exactly on the frame's edges.
TEST(PlotAxes, RangeGivesScalesAndOrigin) {
    const PixelRect frame{20, 10, 620, 320};
    const PlotAxes axes = axesFor(frame, -10, 10, -5, 15);
    EXPECT_DOUBLE_EQ(axes.xScale, 30);
    EXPECT_DOUBLE_EQ(axes.yScale, 15.5);
    EXPECT_EQ(axes.originX, 320);
    EXPECT_EQ(axes.originY, 10 + 232);  // Round(232.5) goes to the even neighbour
    EXPECT_EQ(axes.column(0), 320);
    EXPECT_EQ(axes.column(10), 620);
    EXPECT_EQ(axes.row(15), 10);
    EXPECT_EQ(axes.row(-5), 320);
}

// The expected steps all lie 29 to 31 pixels apart: on the long time axis 50 * 0.6 = 30 across and
// 4 * 7.25 = 29 up. The factor is chosen so that a step, divided by it, has at most one decimal:
// 0.005 / 0.01 = 0.5 across, but 0.01 / 0.1 = 0.1 up for the same range.
TEST(PlotAxes, StepsFactorsAndCaptions) {
    const struct {
        const char* what;
        PixelRect frame;
        double xMin, xMax, yMin, yMax;
        double xFactor, xStep, yFactor, yStep;
        const char* xCaption;
        const char* yCaption;
    } cases[] = {
        {"the program's phase plane", {20, 10, 620, 320}, -10, 10, -10, 10, 1, 1, 1, 2, "X", "Y"},
        {"+-0.05 over 600 pixels",
         {20, 10, 620, 310},
         -0.05,
         0.05,
         -0.05,
         0.05,
         0.01,
         0.005,
         0.1,
         0.01,
         "X*0.01",
         "Y*0.1"},
        {"a long time axis", {20, 330, 620, 475}, 0, 1000, -10, 10, 1, 50, 1, 4, "X", "Y"},
        {"one tenth", {0, 0, 600, 300}, -0.5, 0.5, -1, 1, 0.1, 0.05, 1, 0.2, "X*0.1", "Y"},
    };
    for (const auto& c : cases) {
        const PlotAxes axes = axesFor(c.frame, c.xMin, c.xMax, c.yMin, c.yMax);
        EXPECT_DOUBLE_EQ(axes.xFactor, c.xFactor) << c.what;
        // The tolerance absorbs the rounding of a step such as 0.005; for 50 it is finer than a
        // double can resolve, so that step must be exact.
        EXPECT_NEAR(axes.xStep, c.xStep, 1e-15) << c.what;
        EXPECT_DOUBLE_EQ(axes.yFactor, c.yFactor) << c.what;
        EXPECT_NEAR(axes.yStep, c.yStep, 1e-15) << c.what;
        EXPECT_EQ(axes.xCaption, c.xCaption) << c.what;
        EXPECT_EQ(axes.yCaption, c.yCaption) << c.what;
    }
}

// The factor is state that outlives a change of range: fresh axes at -10..10 get the factor 1, but
// these keep the 0.01 of the small range they had first.
TEST(PlotAxes, FactorStaysAfterWidening) {
    const PixelRect frame{20, 10, 620, 310};
    PlotAxes axes = axesFor(frame, -0.05, 0.05, -10, 10);
    ASSERT_DOUBLE_EQ(axes.xFactor, 0.01);
    axes.setRange(frame, -10, 10, -10, 10);
    axes.computeSteps(frame, digitHeight, labelWidth);
    EXPECT_DOUBLE_EQ(axes.xFactor, 0.01);
    EXPECT_EQ(axes.xCaption, "X*0.01");
    EXPECT_DOUBLE_EQ(axes.xStep, 1);  // 100 label units per 30 pixels
}

// The step is half a label unit, 30 pixels, and labels stand on every other step, 60 pixels apart.
// They run from -4.5 at column 50 to 2.5 at column 470, which makes the eight asked for; 3.5 at
// column 530 would pass the limit of 524.
TEST(PlotAxes, SmallRangeLabelsAreOddMultiplesOfHalfUnits) {
    const PixelRect frame{20, 10, 620, 310};
    const PlotAxes axes = axesFor(frame, -0.05, 0.05, -10, 10);
    // Six characters of 8 pixels, the width of the caption "X*0.01".
    const auto labels = axes.xLabels(frame, 6 * 8);
    ASSERT_GE(labels.size(), 8u);
    for (const AxisTick& label : labels) {
        const double units = label.value / axes.xFactor;
        // fmod keeps the sign of its first argument, so -3.5 gives -0.5 and needs the fabs.
        EXPECT_NEAR(std::fabs(std::fmod(units, 1.0)), 0.5, 1e-9) << units;
        EXPECT_EQ(label.pixel, axes.column(label.value));
        EXPECT_LT(label.pixel, frame.x2 - 2 * 6 * 8);
    }
    EXPECT_NEAR(labels[1].value / axes.xFactor, -3.5, 1e-9);
    EXPECT_NEAR(labels[2].value / axes.xFactor, -2.5, 1e-9);
}

// Across, labels take odd multiples of the step 1 and so miss zero by themselves. Up, the step is
// 2 and zero is one of its multiples, which has to be left out explicitly.
TEST(PlotAxes, LabelsSkipZero) {
    const PixelRect frame{20, 10, 620, 320};
    const PlotAxes axes = axesFor(frame, -10, 10, -10, 10);
    const auto xs = axes.xLabels(frame, 8);
    const auto ys = axes.yLabels(frame, 8);
    ASSERT_FALSE(xs.empty());
    ASSERT_FALSE(ys.empty());
    for (const AxisTick& t : xs) EXPECT_EQ(std::fmod(std::fabs(t.value), 2.0), 1.0) << t.value;
    for (const AxisTick& t : ys) {
        EXPECT_NE(t.value, 0);
        EXPECT_GT(t.pixel, frame.y1 + 16);
    }
    EXPECT_DOUBLE_EQ(ys.front().value, -8);  // (Int(-10 / 2) + 1) * 2
}

TEST(PlotAxes, GridLinesAtNonZeroMultiplesInsideTheFrame) {
    const PixelRect frame{20, 10, 620, 320};
    const PlotAxes axes = axesFor(frame, -10, 10, -10, 10);
    const auto columns = axes.gridColumns(frame);
    EXPECT_EQ(columns.size(), 18u);  // -9..-1 and 1..9: the edges and the axis are not drawn
    // Strict comparisons, because the multiples -10 and 10 fall on the border columns 20 and 620.
    for (const AxisTick& t : columns) {
        EXPECT_GT(t.pixel, frame.x1);
        EXPECT_LT(t.pixel, frame.x2);
        EXPECT_NE(t.value, 0);
    }
    EXPECT_EQ(axes.gridRows(frame).size(), 8u);  // steps of 2: -8..-2 and 2..8
}

TEST(PlotAxes, LabelPlacementFollowsTheAxes) {
    const struct {
        const char* what;
        double xMin, xMax, yMin, yMax;
        // The mode of the x labels follows from the y range, which places the x axis, and the
        // other way round. FarEdge goes with an axis beyond the bottom or right side, NearEdge
        // with one beyond the top or left.
        LabelMode xMode, yMode;
    } cases[] = {
        {"axes in the middle keep their modes", -10, 10, -10, 10, LabelMode::AfterAxis,
         LabelMode::AfterAxis},
        {"yMin = 0 puts the x axis on the bottom edge", 0, 100, 0, 10, LabelMode::BeforeAxis,
         LabelMode::AfterAxis},
        {"axis just below the top edge", -10, 10, -10, 0.1, LabelMode::AfterAxis,
         LabelMode::AfterAxis},
        {"axes beyond the frame", 5, 10, 5, 10, LabelMode::FarEdge, LabelMode::NearEdge},
        {"axes beyond the other sides", -10, -5, -10, -5, LabelMode::NearEdge, LabelMode::FarEdge},
        {"y axis close to the right edge", -10, 0.5, -10, 10, LabelMode::AfterAxis,
         LabelMode::BeforeAxis},
    };
    const PixelRect frame{20, 10, 620, 320};
    for (const auto& c : cases) {
        // In the last case the y axis is at column 591, 29 pixels from the right edge, too few for
        // a label 48 wide, so the labels go before it.
        const PlotAxes axes = axesFor(frame, c.xMin, c.xMax, c.yMin, c.yMax);
        EXPECT_EQ(axes.xLabelMode(), c.xMode) << c.what;
        EXPECT_EQ(axes.yLabelMode(), c.yMode) << c.what;
    }
}

// Converting a double outside the range of int is undefined in C++, so huge values must be limited
// first. NaN has no side of its own and is expected at the negative limit. Halves round to the
// even neighbour.
TEST(PlotAxes, FarAwayPointsStayWithinIntegerRange) {
    const PixelRect frame{20, 10, 620, 320};
    const PlotAxes axes = axesFor(frame, -10, 10, -10, 10);
    EXPECT_EQ(axes.column(1e300), farPixel);
    EXPECT_EQ(axes.column(-1e300), -farPixel);
    EXPECT_EQ(axes.row(std::nan("")), -farPixel);
    EXPECT_EQ(roundPixel(0.5), 0);
    EXPECT_EQ(roundPixel(1.5), 2);
    EXPECT_EQ(roundPixel(-2.5), -2);
}

// The edges belong to the rectangle, and the ends keep their order. A segment of a single point on
// the corner comes back unchanged, while one that misses the rectangle gives no value, even when
// it spans all its rows, as from (0, 0) to (5, 40).
TEST(SegmentClip, CutsToTheRectangle) {
    const PixelRect r{10, 10, 20, 20};
    const struct {
        PixelSegment in;
        std::optional<PixelSegment> out;
    } cases[] = {
        {{12, 12, 18, 18}, PixelSegment{12, 12, 18, 18}},
        {{15, 15, 30, 15}, PixelSegment{15, 15, 20, 15}},
        {{0, 15, 15, 15}, PixelSegment{10, 15, 15, 15}},
        {{0, 0, 30, 30}, PixelSegment{10, 10, 20, 20}},
        {{0, 30, 30, 30}, std::nullopt},
        {{0, 0, 5, 40}, std::nullopt},
        {{15, 15, farPixel, 15}, PixelSegment{15, 15, 20, 15}},
        {{-farPixel, -farPixel, farPixel, farPixel}, PixelSegment{10, 10, 20, 20}},
        {{20, 20, 20, 20}, PixelSegment{20, 20, 20, 20}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(clipSegment(c.in, r), c.out)
            << c.in.xa << "," << c.in.ya << " - " << c.in.xb << "," << c.in.yb;
    }
}

}  // namespace
}  // namespace phaseplane
