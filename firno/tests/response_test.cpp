// Model step responses against the characteristic equation integrated numerically, the listed
// values, the delay and the exponent floor.

#include <gtest/gtest.h>
#include <cmath>

#include "firno/ident/lower_order_parameters.h"
#include "firno/ident/model_response.h"
#include "firno/ident/third_order_parameters.h"
#include "firno/tests/test_support.h"

namespace firno {
namespace {

// S3·y''' + S2·y'' + S1·y' + y = 1 from rest, by the classical Runge-Kutta method.
class StepReference {
public:
    // For orders 1 and 2 the unused higher coefficients may be 0, but the coefficient of the
    // chosen order is a divisor and must not be.
    StepReference(int order, double s1, double s2, double s3) : order_(order), a_{s1, s2, s3} {}

    double at(double x) const {
        // The step count is fixed, so the step grows with x: x = 11 gives h = 0.00055, small
        // enough for the 1e-6 tolerance of the comparison.
        const int steps = 20000;
        const double h = x / steps;
        // All zeros is the state of rest, with the output and its derivatives at 0.
        std::array<double, 3> state{};
        for (int i = 0; i < steps; ++i) state = rungeKuttaStep(state, h);
        return state[0];
    }

private:
    std::array<double, 3> derivative(const std::array<double, 3>& s) const {
        // s = (y, y', y''); the highest derivative from the equation.
        std::array<double, 3> d{s[1], s[2], 0};
        const double forcing = 1 - s[0];
        if (order_ == 1) d[0] = forcing / a_[0];
        if (order_ == 2) d[1] = (forcing - a_[0] * s[1]) / a_[1];
        if (order_ == 3) d[2] = (forcing - a_[0] * s[1] - a_[1] * s[2]) / a_[2];
        return d;
    }
    std::array<double, 3> rungeKuttaStep(const std::array<double, 3>& s, double h) const {
        // Takes a by value, so the state s stays unchanged for the later slopes.
        auto plus = [](std::array<double, 3> a, const std::array<double, 3>& b, double f) {
            for (int i = 0; i < 3; ++i) a[i] += f * b[i];
            return a;
        };
        const auto k1 = derivative(s);
        const auto k2 = derivative(plus(s, k1, h / 2));
        const auto k3 = derivative(plus(s, k2, h / 2));
        const auto k4 = derivative(plus(s, k3, h));
        std::array<double, 3> next = s;
        for (int i = 0; i < 3; ++i) next[i] += h / 6 * (k1[i] + 2 * k2[i] + 2 * k3[i] + k4[i]);
        return next;
    }

    int order_;
    std::array<double, 3> a_;
};

struct ResponseCase {
    const char* name;
    int order;
    double s1, s2, s3;
};

class ResponseTest : public ::testing::TestWithParam<ResponseCase> {};

TEST_P(ResponseTest, FollowsTheCharacteristicEquation) {
    const ResponseCase c = GetParam();
    // Twelve zero ordinates only set the length of the series; the model under test comes from the
    // areas alone.
    LabState state = testing::seriesState(1.0, std::vector<double>(12, 0.0));
    state.model.S1 = c.s1;
    state.model.S2 = c.s2;
    state.model.S3 = c.s3;
    // The solver turns the areas into the roots that the response is computed from, so it has to
    // run first.
    if (c.order == 1) solveFirstOrder(state.model);
    if (c.order == 2) solveSecondOrder(state.model);
    if (c.order == 3) solveThirdOrder(state.model);
    // The interval grows with S1 so that slow models are followed far enough: S1 = 3 gives 1 and a
    // last sample at 11, S1 = 17 gives 4.5 and a last sample at 49.5.
    const double sampleInterval = (c.s1 + 1) / 4;
    state.sampleInterval = sampleInterval;
    computeModelResponse(state, c.order);
    const StepReference reference(c.order, c.s1, c.s2, c.s3);
    for (int j = 1; j < 12; ++j) {
        EXPECT_NEAR(state.computedOrdinates[j], reference.at(j * sampleInterval), 1e-6)
            << "sample " << j;
    }
    EXPECT_EQ(state.computedOrdinates[0], 0);
}

// The cases cover each kind of root. SecondNearlyDouble has S1² - 4·S2 = 4e-10, so its roots
// differ by only about 5e-6, where terms divided by the difference of the roots nearly cancel.
// ThirdPzero has S2² = 3·S1·S3 = 9.
INSTANTIATE_TEST_SUITE_P(
    Models, ResponseTest,
    ::testing::Values(
        ResponseCase{"FirstOrder", 1, 3, 0, 0}, ResponseCase{"SecondReal", 2, 3, 2, 0},
        ResponseCase{"SecondComplex", 2, 2, 2, 0}, ResponseCase{"SecondDoubleRoot", 2, 4, 4, 0},
        ResponseCase{"SecondNearlyDouble", 2, 4, 3.9999999999, 0},
        ResponseCase{"ThirdReal", 3, 6, 11, 6}, ResponseCase{"ThirdComplexPpositive", 3, 2, 2, 1},
        ResponseCase{"ThirdComplexPnegative", 3, 17, 96, 80},
        ResponseCase{"ThirdPzero", 3, 2, 3, 1.5}, ResponseCase{"ThirdTriple", 3, 3, 3, 1},
        ResponseCase{"ThirdDoubleAndSingle", 3, 4, 5, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Sets the roots directly, without a solver, so that the expected value can be written down by
// hand.
LabState secondOrderRoots(double a, double b) {
    LabState state = testing::seriesState(1.0, {0, 0, 0});
    state.model.rootA = a;
    state.model.rootB = b;
    return state;
}

TEST(ResponseValuesTest, SecondOrderAtTwo) {
    LabState state = secondOrderRoots(-0.5, -1);
    state.sampleInterval = 2;
    computeModelResponse(state, 2);
    // The weights are rootB / (rootA - rootB) = -2 and rootA / (rootB - rootA) = 1, and the
    // exponents at t = 2 are -1 and -2. The sum equals (1 - 1/e)², about 0.3996.
    EXPECT_NEAR(state.computedOrdinates[1], -2 * std::exp(-1) + 1 + std::exp(-2), 1e-15);
    EXPECT_NEAR(state.computedOrdinates[1], 0.3996, 5e-5);
}

TEST(ResponseValuesTest, VeryNegativeExponentsStopAtMinus85) {
    LabState state = secondOrderRoots(-100, -0.5);
    state.sampleInterval = 2;
    computeModelResponse(state, 2);
    // The weights, about 0.005 and -1.005, add up to -1, so the response starts from 0 at t = 0.
    // At t = 2 the products of root and time are -200 and -1.
    const double c1 = -0.5 / (-100 + 0.5), c2 = -100 / (-0.5 + 100);
    EXPECT_DOUBLE_EQ(state.computedOrdinates[1], c1 * std::exp(-85) + 1 + c2 * std::exp(-1));
}

TEST(ResponseValuesTest, TheModelIsZeroUpToTheDelay) {
    LabState state = testing::seriesState(1.0, {0, 0.3, 0.6, 0.8, 0.9});
    // The approximation errors are taken against the standard ordinates, so these must be filled
    // before the response is computed.
    state.standardOrdinates = state.ordinates;
    // For the first order rootA holds the time constant, not a negative root: sample 3 lies 1
    // after the delay and gives 1 - exp(-1/2).
    state.model.rootA = 2;
    state.model.tau = 2;  // a sample time
    computeModelResponse(state, 1);
    for (int j = 0; j <= 2; ++j) {
        EXPECT_EQ(state.computedOrdinates[j], 0);
        // While the model is 0 the error is the whole standard ordinate.
        EXPECT_EQ(state.approximationErrors[j], state.standardOrdinates[j]);
    }
    EXPECT_NEAR(state.computedOrdinates[3], 1 - std::exp(-0.5), 1e-15);
}

// a·(a - g) = w² puts the phase's denominator at 0; the response is continuous across it.
TEST(ResponseValuesTest, ThirdOrderPhaseAtAZeroDenominator) {
    // With a = -2 and g = -1 the product a·(a - g) is 2, so w = √2 is the critical value. The
    // factors 1 ± 1e-9 put the denominator just to either side of 0, where a phase taken from the
    // wrong branch would show as a jump between the three responses.
    auto responseAt = [](double w) {
        LabState state = testing::seriesState(0.7, std::vector<double>(5, 0.0));
        state.model.rootA = -2;
        state.model.rootC = -1;
        state.model.OM = w;
        computeModelResponse(state, 3);
        return state.computedOrdinates;
    };
    const Ordinates exact = responseAt(std::sqrt(2.0));
    const Ordinates below = responseAt(std::sqrt(2.0) * (1 - 1e-9));
    const Ordinates above = responseAt(std::sqrt(2.0) * (1 + 1e-9));
    for (int j = 1; j < 5; ++j) {
        EXPECT_NEAR(exact[j], below[j], 1e-6) << j;
        EXPECT_NEAR(exact[j], above[j], 1e-6) << j;
    }
}

}  // namespace
}  // namespace firno
