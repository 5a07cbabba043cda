// Standardisation and the areas S1, S2, S3.

#include <gtest/gtest.h>
#include <cmath>

#include "firno/ident/areas.h"
#include "firno/tests/test_support.h"

namespace firno {
namespace {

TEST(AreasTest, AStepAtTheFirstSample) {
    LabState state = testing::seriesState(2.0, {3, 5, 5, 5, 5});
    computeAreas(state);
    // Standardised, the curve is 0, 1, 1, 1, 1, so 1 - y differs from 0 only at the first sample.
    // The trapezoidal rule gives that sample half an interval: 2 · 0.5 = 1.
    EXPECT_DOUBLE_EQ(state.model.S1, 2.0 * 0.5);
    EXPECT_DOUBLE_EQ(state.model.S2, 2.0 * state.model.S1 / 2);
    EXPECT_EQ(state.standardOrdinates[0], 0);
    EXPECT_EQ(state.standardOrdinates[4], 1);
}

TEST(AreasTest, AFallingCurveStandardisesToARisingOne) {
    LabState falling = testing::seriesState(1.0, {10, 6, 4, 2});
    LabState rising = testing::seriesState(1.0, {0, 0.5, 0.75, 1});
    computeAreas(falling);
    computeAreas(rising);
    // Each ordinate is taken relative to the first and divided by the whole change: (6 - 10) / (2
    // - 10) = 0.5, so the sign cancels out.
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(falling.standardOrdinates[i], rising.standardOrdinates[i]);
    }
    EXPECT_DOUBLE_EQ(falling.model.S3, rising.model.S3);
}

TEST(AreasTest, OvershootCanMakeS2Negative) {
    LabState state = testing::seriesState(1.0, {0, 1.5, 1, 1, 0.8, 1});
    computeAreas(state);
    // 1 - y is 1, -0.5, 0, 0, 0.2, 0; with half weight for the ends the sum is 0.5 - 0.5 + 0.2 =
    // 0.2.
    EXPECT_NEAR(state.model.S1, 0.2, 1e-12);
    EXPECT_NEAR(state.model.S2, -0.26, 1e-12);
    EXPECT_GT(state.standardOrdinates[1], 1);
}

TEST(AreasTest, ASeriesThatEndsWhereItStartedCannotBeStandardised) {
    EXPECT_FALSE(canStandardise(testing::seriesState(1.0, {2, 3, 2})));
    // A single ordinate is first and last at once, so its change is 0 as well.
    EXPECT_FALSE(canStandardise(testing::seriesState(1.0, {2})));
    EXPECT_TRUE(canStandardise(testing::seriesState(1.0, {2, 3})));
}

// For a chain of lags the areas are the coefficients of its characteristic polynomial:
// (T1 p + 1)(T2 p + 1)(T3 p + 1). The sampled areas approach them as Δt shrinks.
std::vector<double> lagSeries(std::vector<double> timeConstants, double dt, int n) {
    std::vector<double> series;
    for (int i = 0; i < n; ++i) {
        const double t = i * dt;
        double y = 1;
        for (std::size_t m = 0; m < timeConstants.size(); ++m) {
            double residue = 1;
            for (std::size_t l = 0; l < timeConstants.size(); ++l) {
                // The time constants must differ, or this divides by zero. For 2 and 4 the factors
                // are -1 and 2; they add up to 1, so y starts at 0.
                if (l != m) residue *= timeConstants[m] / (timeConstants[m] - timeConstants[l]);
            }
            y -= residue * std::exp(-t / timeConstants[m]);
        }
        series.push_back(y);
    }
    return series;
}

TEST(AreasTest, AreasOfTwoLagsApproachTheirPolynomial) {
    // Infinity lets the first step pass, as there is no coarser one to compare with.
    double previous = INFINITY;
    for (double dt : {2.0, 1.0, 0.5}) {
        LabState state = testing::seriesState(dt, lagSeries({2, 4}, dt, 100));
        computeAreas(state);
        // The polynomial gives S1 = 2 + 4 = 6 and S2 = 2 · 4 = 8. Halving Δt should quarter the
        // error; asking for a third leaves room for higher terms.
        const double error = std::abs(state.model.S1 - 6) + std::abs(state.model.S2 - 8);
        // The trapezoidal rule: the error falls with Δt².
        EXPECT_LT(error, previous / 3) << "dt " << dt;
        previous = error;
    }
    EXPECT_LT(previous, 0.05);
}

TEST(AreasTest, AreasOfThreeLagsApproachTheirPolynomial) {
    double previous = INFINITY;
    for (double dt : {1.6, 0.8, 0.4}) {
        LabState state = testing::seriesState(dt, lagSeries({1, 2, 3}, dt, 100));
        computeAreas(state);
        // For 1, 2 and 3: the sum is 6, the sum of the pair products 2 + 3 + 6 = 11, the product
        // 6.
        const double error = std::abs(state.model.S1 - 6) + std::abs(state.model.S2 - 11) +
                             std::abs(state.model.S3 - 6);
        EXPECT_LT(error, previous / 3) << "dt " << dt;
        previous = error;
    }
    EXPECT_LT(previous, 0.2);
}

}  // namespace
}  // namespace firno
