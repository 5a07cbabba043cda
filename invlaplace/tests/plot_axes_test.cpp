#include "invlaplace/plot/nice_axis.h"
#include "invlaplace/plot/plot_mapping.h"
#include "platform/testing/case_name.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace invlaplace {
namespace {

struct AxisCase {
    double lo, hi;
    double start, step;
    int decimals;
};

class NiceAxisTest : public ::testing::TestWithParam<AxisCase> {};

TEST_P(NiceAxisTest, GivesRoundedTicks) {
    const AxisCase& c = GetParam();
    AxisScale axis = niceAxis(c.lo, c.hi);
    EXPECT_NEAR(axis.start, c.start, 1e-9);
    EXPECT_NEAR(axis.step, c.step, 1e-9);
    EXPECT_EQ(axis.decimals, c.decimals);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NiceAxisTest,
    ::testing::Values(AxisCase{0, 3, 0, 0.6, 2},          // poles -1 and -2
                      AxisCase{0, 10, 0, 2, 2},           // the default window
                      AxisCase{-2, 3, -2, 1, 2},          // zero on a tick, two steps up
                      AxisCase{3, -2, -2, 1, 2},          // either order
                      AxisCase{0, 0, 0, 0.01, 3},         // widened to 0.05
                      AxisCase{2, 2.01, 2, 0.01, 3},      // widened from lo
                      AxisCase{2, 5, 2, 0.6, 2},          // a window from the area dialog
                      AxisCase{0, 0.07, 0, 0.02, 3},      // a fifth 0.014 rounds up
                      AxisCase{-1, 1, -1, 0.5, 2},        // k = -2: s1 = 0.5, s2 = 0.5
                      AxisCase{-0.1, 1, -0.25, 0.25, 2},  // lo/k too small for hi: k - 1
                      AxisCase{-3, -1, -3, 0.4, 2},       // wholly negative
                      AxisCase{-200, 300, -200, 100, 2}, AxisCase{150, 150.2, 150, 0.04, 2}),
    [](const auto& info) {
        return platform::testing::caseName(
            info.index, "from " + std::to_string(static_cast<int>(info.param.lo)) + " to " +
                            std::to_string(static_cast<int>(info.param.hi)));
    });  // small step far from 0

TEST(NiceAxis, CoversTheRangeAcrossZero) {
    for (double lo : {-0.3, -1.7, -5.0, -33.3}) {
        for (double hi : {0.2, 1.1, 4.9, 77.0}) {
            AxisScale axis = niceAxis(lo, hi);
            EXPECT_LE(axis.at(0), lo + 1e-6) << lo << ".." << hi;
            EXPECT_GE(axis.at(5), hi - 1e-6) << lo << ".." << hi;
            double zeroTick = -axis.start / axis.step;
            EXPECT_NEAR(zeroTick, std::nearbyint(zeroTick), 1e-6) << lo << ".." << hi;
        }
    }
}

TEST(MapToScreen, OneStepIsEightyPixelsAcrossAndFourRowsUp) {
    PlotScales scales = scalesOf({0, 10, -2, 3});
    EXPECT_EQ(mapToScreen(0, -2, scales, 14), (PlotPoint{0, 280}));
    EXPECT_EQ(mapToScreen(2, 0, scales, 14), (PlotPoint{80, 12 * 14}));
    EXPECT_EQ(mapToScreen(10, 3, scales, 14), (PlotPoint{400, 0}));
    EXPECT_EQ(mapToScreen(10, 3, scales, 8), (PlotPoint{400, 0}));
    EXPECT_EQ(mapToScreen(1, 0.5, scales, 8), (PlotPoint{40, 160 - 80}));
}

TEST(MapToScreen, RoundsHalvesToEven) {
    PlotScales scales = scalesOf({0, 10, -2, 3});
    // With 8-pixel rows one y step is 32 pixels: these are 0.5 and 1.5 pixels up.
    EXPECT_EQ(mapToScreen(0, -2 + 0.5 / 32, scales, 8).y, 160);
    EXPECT_EQ(mapToScreen(0, -2 + 1.5 / 32, scales, 8).y, 158);
}

// A far value stays on its own side: one far above the plot is above it, so the segment to it
// leaves the plot upwards instead of crossing it downwards (the false vertical lines of
// 1/(s - 1) near t = 5.2).
TEST(MapToScreen, FarPointsGoOffThePlotOnTheirOwnSide) {
    PlotScales scales = scalesOf({0, 10, -2, 3});
    EXPECT_EQ(mapToScreen(0, 1e20, scales, 14).y, 280 - offPlot);
    EXPECT_EQ(mapToScreen(0, -1e20, scales, 14).y, 280 + offPlot);
    EXPECT_EQ(mapToScreen(1000, 0, scales, 14).x, offPlot);
    EXPECT_EQ(mapToScreen(-1000, 0, scales, 14).x, -offPlot);
    EXPECT_EQ(mapToScreen(0, std::numeric_limits<double>::infinity(), scales, 14).y, 280 - offPlot);
    EXPECT_GT(std::abs(mapToScreen(0, std::numeric_limits<double>::quiet_NaN(), scales, 14).y),
              offPlot / 2);
    // Up to 10000 pixels away a point is still mapped.
    EXPECT_EQ(mapToScreen(0, -2 + 9999.0 / 56, scales, 14).y, 280 - 9999);
}

TEST(InitialPlotArea, ThreeTimeConstantsOfTheSlowestPole) {
    EXPECT_EQ(initialPlotArea(-1), (PlotArea{0, 3, -2, 3}));
    EXPECT_EQ(initialPlotArea(-0.35), (PlotArea{0, 8.6, -2, 3}));
    EXPECT_EQ(initialPlotArea(-0.3), (PlotArea{0, 10, -2, 3}));
    EXPECT_EQ(initialPlotArea(0), (PlotArea{0, 10, -2, 3}));
    EXPECT_EQ(initialPlotArea(2), (PlotArea{0, 10, -2, 3}));
    EXPECT_EQ(initialPlotArea(-150), (PlotArea{0, 0, -2, 3}));
    EXPECT_EQ(initialPlotArea(-0.4).tMax, 7.5);
}

TEST(AdoptRequestedArea, KeepsTheWindowPlottable) {
    struct Case {
        RequestedArea requested;
        bool adopted;
        PlotArea expected;
    } cases[] = {
        {{2, 5, 0, 0}, true, {2, 5, 0, 0}},       {{5, 2, -1, 1}, true, {2, 5, -1, 1}},
        {{-3, 2, -1, 1}, true, {0, 5, -1, 1}},    {{0, 100, -1, 1}, true, {0, 40, -1, 1}},
        {{-5, -1, -1, 1}, false, {0, 10, -2, 3}},
    };
    for (const Case& c : cases) {
        PlotArea area;
        EXPECT_EQ(adoptRequestedArea(c.requested, area), c.adopted);
        EXPECT_EQ(area, c.expected);
    }
}

}  // namespace
}  // namespace invlaplace
