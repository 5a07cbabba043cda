// Error statistics of a model's errors.

#include <gtest/gtest.h>
#include <cmath>

#include "firno/ident/error_statistics.h"
#include "firno/tests/test_support.h"
#include "platform/testing/case_name.h"

namespace firno {
namespace {

// Puts short lists of errors into a lab state, runs computeErrorStatistics on it and checks the
// mean, the deviation and the largest absolute error left in state.errors. The series gets as many
// zero ordinates as there are errors, and the errors are then written straight into
// approximationErrors, so no approximation has to run first.
LabState withErrors(const std::vector<double>& errors) {
    LabState state = testing::seriesState(1.0, std::vector<double>(errors.size(), 0.0));
    int i = 0;
    for (double e : errors) state.approximationErrors[i++] = e;
    return state;
}

struct StatisticsCase {
    std::vector<double> errors;
    double mean, deviation, maximum;
};

class StatisticsTest : public ::testing::TestWithParam<StatisticsCase> {};

TEST_P(StatisticsTest, MeanDeviationAndMaximum) {
    const StatisticsCase c = GetParam();
    LabState state = withErrors(c.errors);
    computeErrorStatistics(state);
    EXPECT_NEAR(state.errors.meanError, c.mean, 1e-15);
    EXPECT_NEAR(state.errors.errorDeviation, c.deviation, 1e-15);
    EXPECT_DOUBLE_EQ(state.errors.maxAbsError, c.maximum);
}

// The deviation divides by N - 1: the squares 0.01 + 0.01 + 0.04 + 0.04 give 0.1, over 3. One
// error alone must give 0, and its maximum is the absolute value, 0.4 for -0.4.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatisticsTest,
    ::testing::Values(StatisticsCase{{0.1, -0.1, 0.2, -0.2}, 0, std::sqrt(0.1 / 3), 0.2},
                      StatisticsCase{{0, 0, 0}, 0, 0, 0}, StatisticsCase{{-0.4}, -0.4, 0, 0.4}),
    [](const auto& info) {
        return platform::testing::caseName(info.index,
                                           std::to_string(info.param.errors.size()) + " errors");
    });  // N = 1

}  // namespace
}  // namespace firno
