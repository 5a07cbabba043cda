// The poles explained and the theorems, against closed forms.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>
#include "invlaplace/calc/pole_report.h"

#include "invlaplace/calc/time_function_computation.h"
#include "invlaplace/calc/time_function_grid.h"
#include "invlaplace/tests/calc_test_problems.h"

namespace invlaplace {
namespace {

using test::problemOf;

struct TheoremCase {
    const char* name;
    test::Polynomial numerator, denominator;
    long double initial, slope;
    bool finalExists;
    long double final;
};

class Theorems : public testing::TestWithParam<TheoremCase> {};

// The theorems from N/D and the terms' own values agree with the closed form.
TEST_P(Theorems, AgreeWithTheClosedForm) {
    const TheoremCase& c = GetParam();
    const RationalFunction problem = problemOf(c.numerator, c.denominator);
    const InverseTransform result = computeTimeFunction(problem);
    ASSERT_TRUE(result.accurate());
    const TheoremValues v = theoremValues(problem, result.function);
    constexpr long double near = 1e-15L;
    EXPECT_NEAR(v.initialByTheorem, c.initial, near);
    EXPECT_NEAR(v.initialByFormula, c.initial, near);
    EXPECT_NEAR(v.slopeByTheorem, c.slope, near);
    EXPECT_NEAR(v.slopeByFormula, c.slope, near);
    EXPECT_EQ(v.finalExists, c.finalExists);
    if (c.finalExists) {
        EXPECT_NEAR(v.finalByTheorem, c.final, near);
        EXPECT_NEAR(v.finalByFormula, c.final, near);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Theorems,
                         testing::Values(
                             // f = 0.6 − 0.6e^(−t)cos 2t + 0.2e^(−t)sin 2t
                             TheoremCase{
                                 "s3_over_s3_2s2_5s", {1, 3}, {1, 2, 5, 0}, 0, 1, true, 0.6L},
                             // f = 2e^(−t) − e^(−2t): f(0) = 1, f′(0) = 0
                             TheoremCase{"s3_over_s2_3s2", {1, 3}, {1, 3, 2}, 1, 0, true, 0},
                             // f = e^(−2t): f′(0) = −2, with m = 0
                             TheoremCase{"one_over_s2", {1}, {1, 2}, 1, -2, true, 0},
                             // sin t: poles on the imaginary axis
                             TheoremCase{"sine", {1}, {1, 0, 1}, 0, 1, false, 0},
                             // t: a double pole at 0
                             TheoremCase{"ramp", {1}, {1, 0, 0}, 0, 1, false, 0},
                             // e^t − 1: a pole right of the axis
                             TheoremCase{"growing", {1}, {1, -1, 0}, 0, 1, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PoleReport, ListsGroupsWithTheirMultiplicityAndNearestOther) {
    // (s+3)/((s+1)²(s²+4))
    const RationalFunction problem = problemOf({1, 3}, {1, 2, 5, 8, 4});
    const InverseTransform result = computeTimeFunction(problem);
    const PoleReport report = poleReport(result.function, problem.n, result.separateRoots);
    ASSERT_EQ(report.groups.size(), 3u);
    EXPECT_NEAR(std::abs(report.groups[0].pole - std::complex<long double>(0, -2)), 0, 1e-17L);
    EXPECT_EQ(report.groups[0].multiplicity, 1);
    EXPECT_NEAR(report.groups[0].nearestOther, std::sqrt(5.0L), 1e-17L);
    EXPECT_EQ(report.groups[2].pole, std::complex<long double>(-1, 0));
    EXPECT_EQ(report.groups[2].multiplicity, 2);
    // A true double root is no merge of distinct roots.
    EXPECT_TRUE(report.merged.empty());
}

TEST(PoleReport, TellsWhichDistinctRootsWereMerged) {
    const RationalFunction close = problemOf({1}, {1, 2.0001L, 1.0001L});  // (s+1)(s+1.0001)
    const InverseTransform result = computeTimeFunction(close);
    const PoleReport report = poleReport(result.function, close.n, result.separateRoots);
    ASSERT_EQ(report.groups.size(), 1u);
    EXPECT_EQ(report.groups[0].multiplicity, 2);
    ASSERT_EQ(report.merged.size(), 1u);
    EXPECT_NEAR(report.merged[0].first.real(), -1, 1e-15L);
    EXPECT_NEAR(report.merged[0].last.real(), -1.0001L, 1e-15L);
    EXPECT_NEAR(report.merged[0].distance, 1e-4L, 1e-15L);
    EXPECT_EQ(report.merged[0].tolerance, 1e-4L);
    const auto [distance, tolerance] =
        distanceTexts(report.merged[0].distance, report.merged[0].tolerance);
    EXPECT_NE(distance, tolerance);
    EXPECT_EQ(tolerance, "1.0e-4");
    EXPECT_EQ(distanceTexts(3e-5L, 1e-4L),
              std::make_pair(std::string("3.0e-5"), std::string("1.0e-4")));
}

TEST(PoleText, WritesThePoleAsAStudentDoes) {
    EXPECT_EQ(poleText({-0.5L, 0.8660254L}), "-0.5 + 0.866i");
    EXPECT_EQ(poleText({-1, -2}), "-1 - 2i");
    EXPECT_EQ(poleText({-5e-19L, 1}), "i");
    EXPECT_EQ(poleText({0, -2}), "-2i");
    EXPECT_EQ(poleText({-1, -1}), "-1 - i");
    EXPECT_EQ(poleText({-2.5e-6L, 0}), "-2.500E-06");
}

}  // namespace
}  // namespace invlaplace

namespace invlaplace {
namespace {

// (s+3)/((s+1)²(s²+4)) = −0.02 sin 2t − 0.36 cos 2t + 0.36e^(−t) + 0.4t·e^(−t): the curves
// drawn for the terms are those, one colour for the pair and one for the double pole, and at
// every point they add up to the plotted f.
TEST(TermCurves, AreTheTermsAndAddUpToThePlottedValue) {
    const RationalFunction problem = test::problemOf({1, 3}, {1, 2, 5, 8, 4});
    const InverseTransform result = computeTimeFunction(problem);
    ASSERT_TRUE(result.accurate());
    const std::array<int, maxDegree> group = termGroups(result.function, 4);
    EXPECT_EQ((std::vector<int>(group.begin(), group.begin() + 4)), (std::vector<int>{0, 0, 1, 1}));
    const long double step = 0.05L;
    TimeFunctionGrid grid(result.function, 4, 0, step);
    for (int i = 0; i < 100; ++i) {
        const long double t = i * step;
        const long double value = grid.next().value;
        const std::array<long double, maxDegree>& terms = grid.termValues();
        const long double closed[] = {-0.02L * std::sin(2 * t), -0.36L * std::cos(2 * t),
                                      0.36L * std::exp(-t), 0.4L * t * std::exp(-t)};
        long double sum = 0;
        for (int j = 0; j < 4; ++j) {
            sum += terms[j];
            EXPECT_NEAR(terms[j], closed[j], 1e-15L) << "term " << j << " at " << t;
        }
        EXPECT_LE(std::fabs(sum - value), 1e-15L * std::fabs(value)) << t;
        EXPECT_NEAR(value, evaluateTimeFunction(result.function, 4, t), 1e-15L);
    }
}

}  // namespace
}  // namespace invlaplace
