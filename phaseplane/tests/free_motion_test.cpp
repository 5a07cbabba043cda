#include "phaseplane/sim/free_motion.h"
#include "phaseplane/sim/machine_epsilon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace phaseplane {
namespace {

struct MotionCase {
    const char* name;
    long double A, B, C;
    RootCase rootCase;
    long double x0, y0, u;
};

// Every root case, stable and unstable, and the fit on the equilibrium abscissa.
const MotionCase cases[] = {
    {"LagIntegrator", 2, 1, 0, RootCase::ZeroAndReal, 1, -0.5, 1},
    {"UnstableIntegrator", 2, -1, 0, RootCase::ZeroAndReal, -1, 0.25, -1},
    {"TwoLags", 0.5, 1.5, 1, RootCase::DistinctReal, 1, 1, -1},
    {"Saddle", 0.5, 0.5, -1, RootCase::DistinctReal, 0.3, -0.2, 1},
    {"Oscillating", 1, 0.5, 1, RootCase::Complex, 1, 1, -1},
    {"GrowingOscillation", 1, -0.4, 1, RootCase::Complex, -0.5, 0.5, 1},
    {"OnEquilibriumAbscissa", 1, 0.5, 2, RootCase::Complex, 0.5, -1.5, 1},
    {"DoubleIntegrator", 1, 0, 0, RootCase::DoubleAtZero, 1, 0, -1},
    {"DoubleRoot", 1, 2, 1, RootCase::DoubleReal, -2, 1, 1},
};

// The right-hand side: x'' = rhs(x, x'). Roots 0 and -a1 have the input scaled by a1.
struct Equation {
    // a1 is B / A and a2 is C / A; u is not divided by A.
    long double a1, a2, u;
    bool zeroRoot;
    long double acceleration(long double x, long double y) const {
        // With A = 2, B = 1 and u = 1 the input becomes 0.5, so the acceleration 0.5 - 0.5 * y
        // vanishes at y = 1, the input itself. The double integrator must not take this branch:
        // its a1 is 0 and would wipe out the input.
        return (zeroRoot ? a1 * u : u) - a1 * y - a2 * x;
    }
};

// Classical Runge-Kutta of order four with a fine fixed step: an integration that knows
// nothing of the closed form.
void integrate(const Equation& eq, long double& x, long double& y, long double t) {
    // At the longest time tested, 2.5, the step is 1.25e-4 and its fourth power about 2.4e-16,
    // well below the 1e-13 allowed.
    const int steps = 20000;
    const long double h = t / steps;
    for (int i = 0; i < steps; ++i) {
        const long double k1x = y, k1y = eq.acceleration(x, y);
        // Since x' = y, the x slope of a stage is also the speed at which its acceleration is
        // taken. x and y must stay unchanged until all four stages are done.
        const long double k2x = y + h / 2 * k1y, k2y = eq.acceleration(x + h / 2 * k1x, k2x);
        const long double k3x = y + h / 2 * k2y, k3y = eq.acceleration(x + h / 2 * k2x, k3x);
        const long double k4x = y + h * k3y, k4y = eq.acceleration(x + h * k3x, k4x);
        x += h / 6 * (k1x + 2 * k2x + 2 * k3x + k4x);
        y += h / 6 * (k1y + 2 * k2y + 2 * k3y + k4y);
    }
}

class FreeMotionTest : public ::testing::TestWithParam<MotionCase> {};

TEST_P(FreeMotionTest, StartsAtTheFittedPointAndFollowsTheEquation) {
    const MotionCase c = GetParam();
    FreeMotion m;
    m.classify(c.A, c.B, c.C);
    ASSERT_EQ(m.rootCase(), c.rootCase);
    m.fit(c.x0, c.y0, c.u);
    m.evaluate(0);
    // The tolerance is finer than the spacing of doubles at the nonzero starting values used, so
    // those must round to the very same double.
    EXPECT_NEAR(double(m.x), double(c.x0), 1e-17);
    EXPECT_NEAR(double(m.y), double(c.y0), 1e-17);

    const Equation eq{c.B / c.A, c.C / c.A, c.u, c.rootCase == RootCase::ZeroAndReal};
    for (long double t : {0.25L, 1.0L, 2.5L}) {
        long double x = c.x0, y = c.y0;
        integrate(eq, x, y, t);
        m.evaluate(t);
        const long double scale = 1 + std::fabs(x) + std::fabs(y);
        EXPECT_NEAR(double(m.x), double(x), double(1e-13L * scale)) << double(t);
        EXPECT_NEAR(double(m.y), double(y), double(1e-13L * scale)) << double(t);

        // x' = y and y' = the acceleration, by central differences of the closed form.
        const long double d = 1e-5L;
        // evaluate overwrites x and y, so the later point is saved before the earlier one is
        // computed.
        m.evaluate(t + d);
        const long double xAfter = m.x, yAfter = m.y;
        m.evaluate(t - d);
        EXPECT_NEAR(double((xAfter - m.x) / (2 * d)), double(y), double(1e-8L * scale));
        EXPECT_NEAR(double((yAfter - m.y) / (2 * d)), double(eq.acceleration(x, y)),
                    double(1e-8L * scale));
    }
}

INSTANTIATE_TEST_SUITE_P(RootCases, FreeMotionTest, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

// An unstable root alone does not turn the sign: 2, -1, 0 has roots 0 and 0.5 and gives -1, but 1,
// -3, 2 has roots 1 and 2 and gives 1.
TEST(FreeMotion, KindThreeIsDrivenTheOtherWay) {
    FreeMotion m;
    m.classify(2, -1, 0);
    EXPECT_EQ(m.sigma(), -1);
    m.classify(2, 1, 0);
    EXPECT_EQ(m.sigma(), 1);
    m.classify(1, -3, 2);
    EXPECT_EQ(m.sigma(), 1);
}

TEST(FreeMotion, MachineEpsilonIsTheExtendedUnitRoundoff) {
    // Half the step from 1 to the next number of a 64-bit significand; a long double of another
    // format would not match.
    EXPECT_EQ(machineEpsilon(), std::ldexp(1.0L, -64));
}

// A fast unstable mode left small by the fit: e^(l t) alone overflows long before the mode
// does. Roots 2e4 and 1 (x'' - 20001 x' + 2e4 x = 0) from (1, 1 + 1e-10 (2e4 - 1)): the fast
// mode is 1e-10 e^(2e4 t). At t = 0.568, e^(2e4 t) is past the largest long double but the
// mode is not; the motion is finite there and grows by e^(2e4 dt) over a step dt.
TEST(FreeMotion, AFastModeLeftSmallStaysFiniteWhereItsExponentialAloneOverflows) {
    FreeMotion m;
    m.classify(1, -20001, 20000);
    m.fit(1, 1 + 1e-10L * 19999, 0);
    const long double t = 0.568L, dt = 1e-3L;
    ASSERT_FALSE(std::isfinite(std::exp(20000 * t)));
    m.evaluate(t);
    const long double x = m.x, y = m.y;
    ASSERT_TRUE(std::isfinite(x) && std::isfinite(y));
    m.evaluate(t - dt);
    EXPECT_NEAR(double(std::log(x / m.x)), 20000 * double(dt), 1e-9);
    EXPECT_NEAR(double(y / x), 20000, 1e-6);
}

}  // namespace
}  // namespace phaseplane
