/*
 * Checks the switching line drawn through hand-marked points: handLineThrough sorts them, puts the
 * origin in front and may refuse them, and lineValue reads the resulting polyline, mirrored
 * through the origin for negative x.
 */
#include "phaseplane/switching/hand_line.h"

#include <gtest/gtest.h>

namespace phaseplane {
namespace {

// The slope is -1 / 2 everywhere: 7, beyond the point, gives -3.5, and -3 gives 1.5.
TEST(HandLine, OnePointGivesALineThroughTheOriginBothWays) {
    const auto line = handLineThrough({{2, -1}});
    ASSERT_TRUE(line);
    EXPECT_EQ(line->n(), 1);
    for (long double x : {0.0L, 0.5L, 2.0L, 7.0L, -3.0L}) {
        EXPECT_NEAR(double(lineValue(*line, x)), double(-x / 2), 1e-15) << double(x);
    }
}

TEST(HandLine, MarkingOrderDoesNotMatterAndTheLineIsPointSymmetric) {
    const auto a = handLineThrough({{1, -2}, {3, -3}, {2, -2.5}});
    const auto b = handLineThrough({{2, -2.5}, {1, -2}, {3, -3}});
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->X, (std::vector<double>{0, 1, 2, 3}));
    EXPECT_EQ(a->Y, (std::vector<double>{0, -2, -2.5, -3}));
    EXPECT_EQ(a->X, b->X);
    EXPECT_EQ(a->Y, b->Y);
    // Between vertices, on them, beyond the last (its segment continued).
    const std::pair<long double, long double> cases[] = {
        {0.5L, -1}, {1, -2}, {1.5L, -2.25L}, {3, -3}, {5, -4}};
    // Past the last vertex the slope -0.5 goes on, so x = 5 gives -3 - 2 * 0.5 = -4.
    for (auto [x, value] : cases) {
        EXPECT_NEAR(double(lineValue(*a, x)), double(value), 1e-15) << double(x);
        EXPECT_NEAR(double(lineValue(*a, -x)), double(-value), 1e-15) << double(x);
    }
}

TEST(HandLine, RefusesNoPointsPointsOnTheYAxisAndSharedAbscissas) {
    EXPECT_FALSE(handLineThrough({}));
    EXPECT_FALSE(handLineThrough({{0, -1}}));
    EXPECT_FALSE(handLineThrough({{1, -1}, {1, -2}}));
}

}  // namespace
}  // namespace phaseplane
