#include "phaseplane/sim/free_motion.h"
#include "phaseplane/switching/complex_curve.h"
#include "phaseplane/switching/curve_setup.h"
#include "phaseplane/switching/hand_line_switching.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace phaseplane {
namespace {

struct CurveCase {
    const char* name;
    long double A, B, C;  // the plant's denominator
    long double K;
    CurveKind kind;
    bool xOfY;                  // the curve is x of y (else y of x)
    long double span;           // how far back along the trajectory the points go
    long double near = 1e-12L;  // how near the curve, relative to the point's size
};

const CurveCase curveCases[] = {
    {"DoubleIntegrator", 1, 0, 0, 1, CurveKind::DoubleIntegrator, true, 3},
    {"LagIntegrator", 2, 1, 0, 1.5, CurveKind::LagIntegrator, true, 3},
    {"UnstableLag", 2, -1, 0, 1, CurveKind::UnstableLag, true, 3},
    {"StableReal", 0.5, 1.5, 1, 1, CurveKind::StableReal, true, 3},
    {"DoubleRoot", 1, 2, 1, 2, CurveKind::StableReal, true, 3},
    // Roots 1e4 apart: the power in the curve's equation leaves the range of the reals.
    {"StiffStableReal", 0.01, 100, 1, 1, CurveKind::StableReal, true, 0.003L},
    {"Saddle", 0.5, 0.5, -1, 1, CurveKind::Saddle, true, 1.5},
    {"UnstableReal", 0.5, -1.5, 1, 1, CurveKind::UnstableReal, false, 4},
    // One root is raised by 1 %: the curve is the trajectory of a plant nearby.
    {"EqualUnstableRoots", 1, -2, 1, 1, CurveKind::UnstableReal, false, 4, 1e-2L},
    {"Complex", 1, 0.5, 1, 1, CurveKind::Complex, false, 0},
    {"GrowingComplex", 1, -0.3, 1, 1, CurveKind::Complex, false, 0},
};

class SwitchingCurveTest : public ::testing::TestWithParam<CurveCase> {};

// The trajectory that ends in the origin under the control +1, run backwards in time, is the
// curve below the x axis: every point of it gives v = 0, and the +1 side lies left of the
// curve (x of y) or below it (y of x).
TEST_P(SwitchingCurveTest, TheTrajectoryIntoTheOriginLiesOnTheCurve) {
    const CurveCase c = GetParam();
    FreeMotion motion;
    motion.classify(c.A, c.B, c.C);
    const auto curve = setUpCurve(motion.a1(), motion.a2(), c.K);
    ASSERT_EQ(curve->kind, c.kind);
    motion.fit(0, 0, motion.sigma() * c.K);
    // The complex curve's first arc is half a turn.
    const long double span = c.span > 0
                                 ? c.span
                                 : 0.98L * std::numbers::pi_v<long double> /
                                       std::sqrt(motion.a2() - motion.a1() * motion.a1() / 4);
    for (int i = 1; i <= 20; ++i) {
        motion.evaluate(-span * i / 20);
        const long double x = motion.x, y = motion.y;
        SCOPED_TRACE(testing::Message() << "x " << double(x) << " y " << double(y));
        ASSERT_LT(y, 0);
        const SwitchingSide on = curve->side(x, y);
        const long double scale = 1 + std::fabs(x) + std::fabs(y);
        EXPECT_NEAR(double(on.v), 0, double(c.near * scale));
        const long double d = 10 * c.near * scale;
        const SwitchingSide plus = c.xOfY ? curve->side(x - d, y) : curve->side(x, y - d);
        const SwitchingSide minus = c.xOfY ? curve->side(x + d, y) : curve->side(x, y + d);
        EXPECT_EQ(plus.sign, 1);
        EXPECT_GT(plus.v, 0);
        EXPECT_EQ(minus.sign, -1);
        EXPECT_LT(minus.v, 0);
        // Point symmetry.
        EXPECT_NEAR(double(curve->side(-x, -y).v), 0, double(c.near * scale));
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SwitchingCurveTest, ::testing::ValuesIn(curveCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SwitchingCurves, NegativeGainTurnsTheSidesRound) {
    const auto positive = setUpCurve(0, 0, 1);
    const auto negative = setUpCurve(0, 0, -1);
    for (auto [x, y] : {std::pair{1.0L, 0.0L}, {-0.2L, 0.5L}, {0.3L, -2.0L}}) {
        EXPECT_EQ(negative->side(x, y).sign, -positive->side(x, y).sign);
    }
}

TEST(SwitchingCurves, ComplexCurveIsZeroAtEveryArcEnd) {
    for (long double a1 : {0.5L, 0.1L, -0.2L}) {
        ComplexCurve curve(a1, 1, 1);
        for (int n = 1; n < 12; ++n) {
            const long double x = curve.arcEnd(n) * curve.equilibrium();
            EXPECT_EQ(curve.yc(x), 0) << n;
            EXPECT_EQ(curve.yc(-x), 0) << n;
            // Between the ends: below the axis for x > 0, above it for x < 0.
            const long double middle =
                (curve.arcEnd(n) + curve.arcEnd(n - 1)) / 2 * curve.equilibrium();
            EXPECT_LT(curve.yc(middle), 0) << n;
            EXPECT_GT(curve.yc(-middle), 0) << n;
        }
    }
}

TEST(SwitchingCurves, RationalStartValuesSolveTheArcEquation) {
    ComplexCurve curve(0.5L, 1, 1);
    std::vector<long double> before;
    for (long double w : {0.1L, 0.7L, 1.3L, 1.9L}) before.push_back(curve.solveArc(w));
    // Drawing fits the start values; the solutions stay.
    class NoFrame final : public RunFrame {
    public:
        FrameGeometry geometry() const override {
            return frameGeometry(20, 10, 620, 319, -10, 10, -10, 10);
        }
        void drawFrame() override {}
        void setPen(int, LineKind, int) override {}
        void plotPoint(double, double) override {}
        void lineTo(double, double) override {}
        void mark(double, double, int, int) override {}
        bool moved() const override { return false; }
        bool outside() const override { return false; }
        void segment(double, double, double, double) override {}
        void polyline(const std::vector<FramePixel>&) override {}
        void fillBand(double, double, int) override {}
    } frame;
    curve.draw(frame);
    ASSERT_TRUE(curve.startValuesReady());
    int i = 0;
    for (long double w : {0.1L, 0.7L, 1.3L, 1.9L}) {
        const long double tau = curve.solveArc(w);
        EXPECT_NEAR(double(tau), double(before[i++]), 1e-15);
        EXPECT_NEAR(double(curve.arcX(tau)), double(w), 1e-15);
    }
}

TEST(SwitchingCurves, UnstableRootsLeaveAStripOfControllablePoints) {
    const auto curve = setUpCurve(-3, 2, 1);  // roots 1 and 2: the strip |x| <= K/a2
    EXPECT_TRUE(curve->unstable);
    const SwitchingSide right = curve->side(0.6L, 0);
    EXPECT_TRUE(right.undefined);
    EXPECT_EQ(right.sign, -1);
    const SwitchingSide left = curve->side(-0.6L, 0);
    EXPECT_TRUE(left.undefined);
    EXPECT_EQ(left.sign, 1);
    EXPECT_FALSE(curve->side(0.4L, 0).undefined);
}

TEST(HandLineSwitching, BelowTheLineIsThePlusSide) {
    HandLineSwitching line(*handLineThrough({{1, -1}}));
    EXPECT_EQ(line.side(1, -2).sign, 1);
    EXPECT_EQ(line.side(1, 0).sign, -1);
    EXPECT_NEAR(double(line.side(-2, 1).v), 1, 1e-18);
}

}  // namespace
}  // namespace phaseplane
