// Error statistics and the rows of the result table.

#include <gtest/gtest.h>
#include <cmath>

#include "firno/ident/error_statistics.h"
#include "firno/tests/test_support.h"
#include "platform/testing/case_name.h"
#include "platform/text/cp866_literal.h"

namespace firno {
namespace {

using namespace platform::literals;

// Builds a series of zero ordinates, as long as the error list, and puts the errors straight into
// the state, so the statistics are tested without running an approximation.
LabState withErrors(const std::vector<double>& errors) {
    LabState state = testing::seriesState(1.0, std::vector<double>(errors.size(), 0.0));
    int i = 0;
    for (double e : errors) state.approximationErrors[i++] = e;
    return state;
}

struct StatisticsCase {
    std::vector<double> errors;
    // The cases fill these by position, in the order mean, deviation, maximum.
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

// The deviation divides by N - 1: the squares 0.01 + 0.01 + 0.04 + 0.04 add up to 0.1, and four
// errors give sqrt(0.1 / 3). A single error would make that 0 / 0, so its expected deviation is 0.
// The maximum is a magnitude, hence 0.4 for -0.4.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatisticsTest,
    ::testing::Values(StatisticsCase{{0.1, -0.1, 0.2, -0.2}, 0, std::sqrt(0.1 / 3), 0.2},
                      StatisticsCase{{0, 0, 0}, 0, 0, 0}, StatisticsCase{{-0.4}, -0.4, 0, 0.4}),
    [](const auto& info) {
        return platform::testing::caseName(info.index,
                                           std::to_string(info.param.errors.size()) + " errors");
    });  // N = 1

TEST(ResultTableTest, APerfectModel) {
    LabState state = withErrors({0, 0});
    computeErrorStatistics(state);
    std::ostringstream out;
    writeResultTable(out, state);
    const std::vector<std::string> lines = platform::splitLines(out.str());
    EXPECT_EQ(lines[0], "  Математическое ожидание "_cp866 + "0.00000000");
    EXPECT_EQ(lines[1], "  Среднеквадратическое отклонение "_cp866 + "0.000");
    EXPECT_EQ(lines[2], "  Максимальная ошибка аппроксимации "_cp866 + "0.000");
    EXPECT_EQ(lines.size(), 4u + 4 + 2 + 1);
}

TEST(ResultTableTest, RowsKeepTheirColumnsForSignedValues) {
    LabState state = withErrors({0.25, -0.125, -0.0004});
    // The second column is the row index times this interval, so row 2 shows 2 * 12.5 = 25.000.
    state.sampleInterval = 12.5;
    state.computedOrdinates[0] = -0.5;
    state.computedOrdinates[1] = 1.0;
    std::ostringstream out;
    writeResultTable(out, state);
    const std::vector<std::string> lines = platform::splitLines(out.str());
    // A minus sign takes the place of a padding blank, which keeps the column borders aligned
    // between rows of different sign.
    EXPECT_EQ(lines[8], "    │     0     │     0.000     │   -0.500   │   0.250     │"_cp866);
    EXPECT_EQ(lines[9], "    │     1     │     12.500    │    1.000   │  -0.125     │"_cp866);
    // The error -0.0004 rounds to zero at three decimals and must appear without a minus sign. Its
    // computed ordinate was never set here and shows as 0.000.
    EXPECT_EQ(lines[10], "    │     2     │     25.000    │    0.000   │   0.000     │"_cp866);
}

}  // namespace
}  // namespace firno
