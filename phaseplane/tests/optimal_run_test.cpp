#include "phaseplane/sim/optimal_run.h"
#include "phaseplane/sim/pixel_pen.h"
#include "phaseplane/switching/switching_source.h"
#include "phaseplane/tests/headless_run.h"
#include "phaseplane/tests/marked_view.h"

#include <gtest/gtest.h>
#include <Eigen/Dense>
#include <unsupported/Eigen/MatrixFunctions>

#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace phaseplane {
namespace {

struct Outcome {
    RunEnd end;
    std::vector<Switching> switchings;
};

Outcome runOptimal(const PlantModel& plant, long double x0, long double y0,
                   const SwitchingSource& source = optimalCurveSwitching()) {
    PixelPenView view = defaultView();
    NoEscape noEscape;
    Recorder recorder;
    const RunEnd end = runOptimalSystem(plant, source, x0, y0, view, noEscape, &recorder);
    return {end, recorder.switchings};
}

TEST(OptimalRun, DoubleIntegratorSwitchesOnceAndReachesTheOrigin) {
    for (double K : {1.0, 0.0}) {  // K = 0 runs as K = 1
        PlantModel plant{PlantKind::DoubleIntegrator};
        plant.K = K;
        const Outcome run = runOptimal(plant, 1, 0);
        ASSERT_EQ(run.switchings.size(), 1u) << K;
        const Switching s = run.switchings[0];
        EXPECT_NEAR(double(s.t), 1, 1e-12);
        EXPECT_NEAR(double(s.x), 0.5, 1e-12);
        EXPECT_NEAR(double(s.y), -1, 1e-12);
        EXPECT_EQ(s.u, 1);
        EXPECT_EQ(run.end.reason, RunEndReason::Origin);
        // Within half a pixel of the origin, on the arc x = (2 - t)^2 / 2, y = t - 2 at the
        // end's own time.
        EXPECT_NEAR(double(run.end.t), 2, 0.05);
        const long double left = 2 - run.end.t;
        EXPECT_NEAR(double(run.end.x), double(left * left / 2), 1e-12);
        EXPECT_NEAR(double(run.end.y), double(-left), 1e-12);
    }
}

// Plants whose roots are real and stable need one switching; a complex pair more.
TEST(OptimalRun, EveryStablePlantReachesTheOrigin) {
    struct Case {
        PlantKind kind;
        double T1, T2;
        std::size_t switchings;  // 0: more than one
    };
    const Case cases[] = {{PlantKind::LagIntegrator, 1, 0, 1},
                          {PlantKind::TwoLags, 1, 0.5, 1},
                          {PlantKind::TwoLags, 1, 1, 1},
                          {PlantKind::SecondOrder, 1, 0.5, 0},
                          {PlantKind::SecondOrder, 1, 1.9999, 1}};
    for (const Case& c : cases) {
        PlantModel plant{c.kind};
        plant.T1 = c.T1;
        plant.T2 = c.T2;
        const Outcome run = runOptimal(plant, 5, 0);
        SCOPED_TRACE(testing::Message()
                     << "kind " << int(c.kind) << " T1 " << c.T1 << " T2 " << c.T2);
        EXPECT_EQ(run.end.reason, RunEndReason::Origin);
        if (c.switchings > 0) {
            EXPECT_EQ(run.switchings.size(), c.switchings);
        } else {
            EXPECT_GT(run.switchings.size(), 1u);
        }
    }
}

TEST(OptimalRun, UnstablePlantsAreBroughtBackFromInsideTheStrip) {
    for (PlantKind kind : {PlantKind::UnstableIntegrator, PlantKind::UnstableAndLag,
                           PlantKind::TwoUnstable, PlantKind::NegativeDamping}) {
        PlantModel plant{kind};
        plant.T1 = 1;
        plant.T2 = 0.5;
        EXPECT_EQ(runOptimal(plant, 0.2L, 0).end.reason, RunEndReason::Origin) << int(kind);
    }
}

TEST(OptimalRun, AStartOutsideTheRangesIsMovedInside) {
    PixelPenView view = defaultView();
    NoEscape noEscape;
    long double x0 = 20, y0 = -11;
    runOptimalSystem({PlantKind::DoubleIntegrator}, optimalCurveSwitching(), x0, y0, view,
                     noEscape);
    EXPECT_EQ(x0, 10 / 1.6L);
    EXPECT_EQ(y0, 10 / 1.2L);
}

TEST(OptimalRun, AHandLineThatCanBeHeldIsFollowedToTheOriginWithoutASwitching) {
    // Steeper than the optimal curve near the origin: the trajectory meets the line where
    // |u| = |y|/2 < 1 holds it, and slides down it to the origin; the control does not
    // chatter.
    const HandLine line = *handLineThrough({{1, -0.5}});
    const Outcome run = runOptimal({PlantKind::DoubleIntegrator}, 5, 0, handLineSwitching(line));
    EXPECT_EQ(run.end.reason, RunEndReason::Origin);
    EXPECT_TRUE(run.end.sliding);
    EXPECT_TRUE(run.switchings.empty());
    EXPECT_NEAR(double(run.end.y), double(-0.5L * run.end.x), 1e-12);
}

TEST(OptimalRun, APointDrivenAwayAcrossTheXAxisGoesOnToTheEndOfTheRun) {
    // 2/p^2 from (-2.213, 0.784) under -1, above the line through (1.43, -2.74),
    // (1.62, -3.06), (1.71, -0.44), whose last piece falls steeply on the left: the point
    // crosses the x axis away from the origin (y' = -2 at x < 0) and never meets the line.
    // The run goes on to T on the parabola x = x0 + y0 t - t^2; the scan used to take the
    // crossing for three quarter turns at once and halve its step there without end.
    const HandLine line = *handLineThrough({{1.43, -2.74}, {1.62, -3.06}, {1.71, -0.44}});
    PlantModel plant{PlantKind::DoubleIntegrator};
    plant.K = 2;
    PixelPenView view = defaultView(30);
    NoEscape noEscape;
    Recorder recorder;
    long double x0 = -2.213, y0 = 0.784;
    const RunEnd end =
        runOptimalSystem(plant, handLineSwitching(line), x0, y0, view, noEscape, &recorder);
    EXPECT_TRUE(recorder.switchings.empty());
    EXPECT_EQ(end.reason, RunEndReason::Time);
    // Within a pixel of the time axis (600 pixels for 30 s) of the end.
    EXPECT_NEAR(double(end.t), 30, 0.05);
    const long double t = end.t;
    EXPECT_NEAR(double(end.x), double(-2.213L + 0.784L * t - t * t), 1e-9 * 900);
    EXPECT_NEAR(double(end.y), double(0.784L - 2 * t), 1e-9 * 60);
}

TEST(OptimalRun, ASlidingAlongTheCurveStartsWhereThePointIs) {
    // 1/((p - 1)(0.5p + 1)) from (0.3, 0): the sliding along the curve starts at the
    // switching onto it, at the point the plant's motion is at then (matrix exponential).
    PlantModel plant{PlantKind::UnstableAndLag};
    plant.T1 = 1;
    plant.T2 = 0.5;
    PixelPenView view = defaultView();
    NoEscape noEscape;
    struct Slides final : RunListener {
        void switched(long double t, long double x, long double y, int u) override {
            switchings.push_back({t, x, y, u});
        }
        void sliding(bool starts, long double t, long double x, long double y) override {
            if (starts && !start) start = Switching{t, x, y, 0};
        }
        std::vector<Switching> switchings;
        std::optional<Switching> start;
    } events;
    long double x0 = 0.3, y0 = 0;
    const RunEnd end =
        runOptimalSystem(plant, optimalCurveSwitching(), x0, y0, view, noEscape, &events);
    EXPECT_EQ(end.reason, RunEndReason::Origin);
    ASSERT_TRUE(events.start);
    ASSERT_FALSE(events.switchings.empty());
    // 0.5 x'' + 0.5 x' - x = u under the sign before the first switching, to the slide's
    // start; the switchings before it last less than 1e-12 s.
    const int u = events.switchings[0].u == 1 ? -1 : 1;
    Eigen::Matrix<long double, 3, 3> M;
    M << 0, 1, 0, 2, -1, 2.0L * u, 0, 0, 0;
    const Eigen::Matrix<long double, 3, 1> z =
        (M * events.start->t).exp() * Eigen::Matrix<long double, 3, 1>(0.3L, 0, 1);
    EXPECT_NEAR(double(events.start->x), double(z(0)), 1e-9);
    EXPECT_NEAR(double(events.start->y), double(z(1)), 1e-9);
}

TEST(OptimalRun, ADelayedSwitchingReachesThePlantTauLater) {
    PlantModel plant{PlantKind::DoubleIntegrator};
    const Outcome direct = runOptimal(plant, 1, 0);
    plant.tau = 0.25;
    const Outcome delayed = runOptimal(plant, 1, 0);
    ASSERT_FALSE(direct.switchings.empty());
    ASSERT_GE(delayed.switchings.size(), 2u);
    EXPECT_NEAR(double(delayed.switchings[0].t), double(direct.switchings[0].t + 0.25L), 1e-9);
    // Late, the trajectory overshoots the curve: past x = 0.5 - 0.25 - 0.25^2/2.
    EXPECT_LT(delayed.switchings[0].x, 0.5L - 0.25L - 0.03L);
}

TEST(OptimalRun, EveryDelayedSwitchingIsMarkedWhereItReachesThePlant) {
    // The double integrator late by 0.2 on its optimal curve: it settles into a cycle of
    // switchings to the end of the process time. Each one, and nothing else, gets a mark at
    // the point where it reaches the plant; the end of the process time is none.
    const struct {
        double range, tEnd;
        std::size_t atLeast;
    } cases[] = {{10, 100, 20}, {1.5, 10, 5}};
    for (const auto& c : cases) {
        PlantModel plant{PlantKind::DoubleIntegrator};
        plant.tau = 0.2;
        PixelPenView pens(phaseFrame(c.range, c.range), timeFrame(c.tEnd, c.range));
        MarkedView view(pens);
        NoEscape noEscape;
        Recorder recorder;
        long double x0 = 1, y0 = 0;
        const RunEnd end =
            runOptimalSystem(plant, optimalCurveSwitching(), x0, y0, view, noEscape, &recorder);
        EXPECT_EQ(end.reason, RunEndReason::Time) << c.tEnd;
        const std::vector<Switching>& found = recorder.switchings;
        ASSERT_GT(found.size(), c.atLeast) << c.tEnd;
        ASSERT_EQ(view.phase.marks.size(), found.size()) << c.tEnd;
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_DOUBLE_EQ(view.phase.marks[i].first, double(found[i].x)) << i;
            EXPECT_DOUBLE_EQ(view.phase.marks[i].second, double(found[i].y)) << i;
            if (i > 0) {
                EXPECT_NE(found[i].u, found[i - 1].u) << i;
            }
        }
        EXPECT_LT(found.back().t, c.tEnd - 0.5);
        // The first reaches the plant 0.2 after the curve at (0.5, -1): on x = 1 - t^2/2.
        EXPECT_NEAR(double(found[0].t), 1.2, 1e-12);
        EXPECT_NEAR(view.phase.marks[0].first, 1 - 1.2 * 1.2 / 2, 1e-12);
        EXPECT_NEAR(view.phase.marks[0].second, -1.2, 1e-12);
    }
}

// The plant K/(A p^2 + B p + C) under the constant input u (K u on the right of
// A x'' + B x' + C x = K u) by the matrix exponential: the reference motion.
class ReferencePlant {
public:
    explicit ReferencePlant(PlantModel plant) {
        plant.computeCoefficients();
        A_ = plant.A;
        B_ = plant.B;
        C_ = plant.C;
        K_ = plant.K;
    }
    Eigen::Matrix<long double, 3, 1> at(long double x0, long double y0, int u,
                                        long double t) const {
        Eigen::Matrix<long double, 3, 3> M;
        M << 0, 1, 0, -C_ / A_, -B_ / A_, K_ * u / A_, 0, 0, 0;
        return (M * t).exp() * Eigen::Matrix<long double, 3, 1>(x0, y0, 1);
    }
    // The least distance from the origin of the arc from (x0, y0) under u within tMax: a
    // scan and golden-section refinement.
    long double closestApproach(long double x0, long double y0, int u, long double tMax) const {
        const auto distance = [&](long double t) {
            const auto z = at(x0, y0, u, t);
            return std::hypot(z(0), z(1));
        };
        const long double dt = tMax / 4000;
        long double best = 0;
        for (long double t = 0; t <= tMax; t += dt) {
            if (distance(t) < distance(best)) best = t;
        }
        long double lo = std::max(0.0L, best - dt), hi = best + dt;
        const long double g = (std::sqrt(5.0L) - 1) / 2;
        for (int i = 0; i < 200; ++i) {
            const long double a = hi - g * (hi - lo), b = lo + g * (hi - lo);
            (distance(a) < distance(b) ? hi : lo) = distance(a) < distance(b) ? b : a;
        }
        return distance((lo + hi) / 2);
    }

private:
    long double A_, B_, C_, K_;
};

// The run must switch on the true optimal curve: the arc that starts from its last switching
// reaches the origin, and every switching lies on the arc from the one before.
struct OptimalCase {
    const char* name;
    PlantModel plant;
    long double x0, y0;
    double T;
    std::size_t switchings;
    long double lastAt;  // the reference instant of the last switching
};

TEST(OptimalRun, EverySwitchingIsOnTheTrueOptimalCurve) {
    const OptimalCase cases[] = {
        // Stable roots far apart: -0.25 and -4, and -0.1 and -4.
        {"TwoLagsFarApart", {PlantKind::TwoLags, 0, 0, 0, 1, 0, 4, 0.25}, 5, -2, 100, 1, 7.000128L},
        {"TwoLagsFurtherApart", {PlantKind::TwoLags, 0, 0, 0, 1, 0, 10, 0.25}, -3, 4, 100, 1, 0},
        // A lightly damped oscillator over a long process time: no switching stepped over.
        {"LightlyDampedLongRun",
         {PlantKind::SecondOrder, 0, 0, 0, 1, 0, 1, 0.02},
         8,
         0,
         100,
         4,
         9.534531L},
    };
    for (const OptimalCase& c : cases) {
        PixelPenView view = defaultView(c.T);
        NoEscape noEscape;
        Recorder recorder;
        long double x0 = c.x0, y0 = c.y0;
        const RunEnd end =
            runOptimalSystem(c.plant, optimalCurveSwitching(), x0, y0, view, noEscape, &recorder);
        EXPECT_EQ(end.reason, RunEndReason::Origin) << c.name;
        ASSERT_EQ(recorder.switchings.size(), c.switchings) << c.name;
        const ReferencePlant plant(c.plant);
        long double t = 0, x = x0, y = y0;
        int u = -recorder.switchings[0].u;
        for (const Switching& s : recorder.switchings) {
            const auto z = plant.at(x, y, u, s.t - t);
            EXPECT_NEAR(double(s.x), double(z(0)), 1e-9) << c.name << " " << double(s.t);
            EXPECT_NEAR(double(s.y), double(z(1)), 1e-9) << c.name << " " << double(s.t);
            t = s.t;
            x = s.x;
            y = s.y;
            u = s.u;
        }
        EXPECT_LT(double(plant.closestApproach(x, y, u, 20)), 1e-6) << c.name;
        if (c.lastAt > 0) {
            EXPECT_NEAR(double(t), double(c.lastAt), 1e-6) << c.name;
        }
    }
}

// Counts the points a run evaluates and keeps its switchings.
class CountingRecorder final : public RunListener {
public:
    void evaluated(long double, long double, long double) override { ++evaluations; }
    void switched(long double t, long double x, long double y, int u) override {
        switchings.push_back({t, x, y, u});
    }
    long long evaluations = 0;
    std::vector<Switching> switchings;
};

// The time-optimal switching from (x0, y0) under u: the instant t1 at which the arc meets
// the arc that reaches the origin under -u within t2. Newton's method on both instants.
std::array<long double, 2> optimalInstants(const ReferencePlant& plant, long double x0,
                                           long double y0, int u, long double t1, long double t2) {
    const auto miss = [&](long double a, long double b) {
        const auto z = plant.at(x0, y0, u, a);
        return Eigen::Matrix<long double, 2, 1>(plant.at(z(0), z(1), -u, b).head<2>());
    };
    for (int i = 0; i < 50; ++i) {
        const Eigen::Matrix<long double, 2, 1> f = miss(t1, t2);
        const long double d = 1e-9L * (t1 + t2);
        Eigen::Matrix<long double, 2, 2> J;
        J.col(0) = (miss(t1 + d, t2) - miss(t1 - d, t2)) / (2 * d);
        J.col(1) = (miss(t1, t2 + d) - miss(t1, t2 - d)) / (2 * d);
        const Eigen::Matrix<long double, 2, 1> step = J.partialPivLu().solve(f);
        t1 -= step(0);
        t2 -= step(1);
        if (std::fabs(step(0)) + std::fabs(step(1)) < 1e-18L * (t1 + t2)) break;
    }
    return {t1, t2};
}

// A large gain on an unstable plant: the origin is reached within a few milliseconds, many
// pixels a microsecond. The run switches once onto the true curve and follows it; it used
// to chatter on the curve until its evaluation budget (two million points) ran out and end
// "stalled".
TEST(OptimalRun, AFastUnstablePlantSwitchesOntoTheTrueCurveAndFollowsItToTheOrigin) {
    const struct {
        const char* name;
        PlantKind kind;
        double T1, T2, K, X, Y, T;
        long double x0, y0;
    } cases[] = {
        {"NegativeDamping", PlantKind::NegativeDamping, 10, 33, -1e5, 0.1, 1, 1000, 0.0964316L,
         0.814493L},
        {"TwoUnstable", PlantKind::TwoUnstable, 1, 33, -1e5, 0.1, 0.1, 1, -0.074106L, 0.093303L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlantModel plant{c.kind};
        plant.T1 = c.T1;
        plant.T2 = c.T2;
        plant.K = c.K;
        const FrameGeometry phase = phaseFrame(c.X, c.Y);
        PixelPenView view(phase, timeFrame(c.T, c.X));
        NoEscape noEscape;
        CountingRecorder recorder;
        long double x0 = c.x0, y0 = c.y0;
        const RunEnd end =
            runOptimalSystem(plant, optimalCurveSwitching(), x0, y0, view, noEscape, &recorder);
        EXPECT_EQ(end.reason, RunEndReason::Origin);
        EXPECT_LT(recorder.evaluations, 200'000);
        ASSERT_FALSE(recorder.switchings.empty());
        const Switching first = recorder.switchings[0];
        const ReferencePlant reference(plant);
        const auto [t1, t2] =
            optimalInstants(reference, x0, y0, -first.u, first.t, end.t - first.t);
        const auto z = reference.at(x0, y0, -first.u, t1);
        // The switching within a small part of a pixel of the curve.
        const long double hx = 0.5L / phase.xScale, hy = 0.5L / phase.yScale;
        EXPECT_NEAR(double(first.x), double(z(0)), double(hx / 32));
        EXPECT_NEAR(double(first.y), double(z(1)), double(hy / 32));
        // Along the curve the origin is reached when the optimal control reaches it, up to
        // the last step (at most a tenth of the time left).
        EXPECT_NEAR(double(end.t), double(t1 + t2), 5e-3 * double(t1 + t2));
    }
}

// Runs that stalled or ran on past the origin: a fast real mode that bounded every scan step
// (T1 = 1e-5), a rate far beyond the bound 1e5 on a stable plant (told "diverged" before) and
// a drawing step grown outside the frame that passed the origin, a complex pair whose curve's
// equation is degenerate at the origin. Each reaches the origin; the end lies on the plant's
// motion from the last switching (matrix exponential), and with one switching that switching
// is the time-optimal one.
TEST(OptimalRun, LargeGainsAndFastModesReachTheOrigin) {
    const struct {
        const char* name;
        PlantKind kind;
        double T1, T2, K, X, Y, T;
        long double x0, y0;
    } cases[] = {
        {"FastLagOfAnIntegrator", PlantKind::LagIntegrator, 1e-5, 0, 0.05428447491, 9.040475177,
         0.1, 1000, 2.318000326L, -0.02187790039L},
        {"FastLagOfTwo", PlantKind::TwoLags, 1e-5, 11.03025114, -0.01172494551, 1000, 0.1,
         742.2319703, 1000, -0.1L},
        {"RateFarBeyondTheBound", PlantKind::LagIntegrator, 2.542413622, 0, 33404.46124, 1000,
         106.0087129, 1000, 1000, 12.01146349L},
        {"FastComplexPair", PlantKind::SecondOrder, 1e-5, 1e-5, -15045.38259, 15.66240891, 0.1,
         1000, 2.398050516L, 0.1L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlantModel plant{c.kind};
        plant.T1 = c.T1;
        plant.T2 = c.T2;
        plant.K = c.K;
        const FrameGeometry phase = phaseFrame(c.X, c.Y);
        const FrameGeometry time = timeFrame(c.T, c.X);
        PixelPenView view(phase, time);
        NoEscape noEscape;
        CountingRecorder recorder;
        long double x0 = c.x0, y0 = c.y0;
        const RunEnd end =
            runOptimalSystem(plant, optimalCurveSwitching(), x0, y0, view, noEscape, &recorder);
        ASSERT_EQ(end.reason, RunEndReason::Origin);
        ASSERT_FALSE(recorder.switchings.empty());
        const long double hx = 0.5L / phase.xScale, hy = 0.5L / phase.yScale;
        EXPECT_LT(std::fabs(end.x), hx);
        EXPECT_LT(std::fabs(end.y), hy);
        const Switching last = recorder.switchings.back();
        const ReferencePlant reference(plant);
        const auto z = reference.at(last.x, last.y, last.u, end.t - last.t);
        EXPECT_NEAR(double(end.x), double(z(0)), double(hx / 32));
        EXPECT_NEAR(double(end.y), double(z(1)), double(hy / 32));
        if (recorder.switchings.size() == 1) {
            const auto [t1, t2] =
                optimalInstants(reference, x0, y0, -last.u, last.t, end.t - last.t);
            EXPECT_NEAR(double(last.t), double(t1), 1e-6 * double(t1 + t2));
            EXPECT_NEAR(double(end.t), double(t1 + t2), 0.5 / time.xScale);
        }
    }
}

// A saddle plant: the point switches once onto the curve, the plant's own trajectory into
// the origin, and rides it there. The chattering about the curve used to write switching rows
// at one instant with different points, and a very small T1 stalled.
TEST(OptimalRun, ASaddlePlantSwitchesOnceOntoItsCurveAndRidesItToTheOrigin) {
    const struct {
        const char* name;
        double T1, T2, K, X, Y, T;
        long double x0, y0;
    } cases[] = {
        {"Moderate", 1, 0.5, 1, 10, 10, 100, 0.3L, 0},
        {"FastUnstableRoot", 0.01, 1, 1, 10, 10, 100, 1, -0.5L},
        {"LargerGain", 0.01, 1, 100, 10, 10, 100, 5, -3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlantModel plant{PlantKind::UnstableAndLag};
        plant.T1 = c.T1;
        plant.T2 = c.T2;
        plant.K = c.K;
        const FrameGeometry phase = phaseFrame(c.X, c.Y);
        const FrameGeometry time = timeFrame(c.T, c.X);
        PixelPenView view(phase, time);
        NoEscape noEscape;
        CountingRecorder recorder;
        long double x0 = c.x0, y0 = c.y0;
        const RunEnd end =
            runOptimalSystem(plant, optimalCurveSwitching(), x0, y0, view, noEscape, &recorder);
        EXPECT_EQ(end.reason, RunEndReason::Origin);
        ASSERT_EQ(recorder.switchings.size(), 1u);
        const Switching first = recorder.switchings[0];
        const ReferencePlant reference(plant);
        const auto [t1, t2] =
            optimalInstants(reference, x0, y0, -first.u, first.t, end.t - first.t);
        EXPECT_NEAR(double(first.t), double(t1), 1e-6 * double(t1 + t2));
        const auto z = reference.at(x0, y0, -first.u, t1);
        const long double hx = 0.5L / phase.xScale, hy = 0.5L / phase.yScale;
        EXPECT_NEAR(double(first.x), double(z(0)), double(hx / 32));
        EXPECT_NEAR(double(first.y), double(z(1)), double(hy / 32));
        // Within half a pixel of the origin when the optimal motion reaches it, to half a
        // pixel of the time axis.
        EXPECT_NEAR(double(end.t), double(t1 + t2), 0.5 / time.xScale);
        EXPECT_LT(std::fabs(end.x), hx);
        EXPECT_LT(std::fabs(end.y), hy);
    }
}

// Both roots unstable, 1 and 4 (T1 = 1, T2 = 0.25, K = 0.5): the control +-2 holds the modes
// z1 = (4x - y)/3 and z2 = (y - x)/3 only while |z1| < 2/3 and |z2| < 1/6. From
// (0.419, -2.206), z2 = -0.875: the motion diverges whatever the control does. The run says
// so where it leaves the bound 1e5, on the plant's motion, not at the 1e100 of its search.
TEST(OptimalRun, AStartTheControlCannotBringBackDivergesToTheBound) {
    PlantModel plant{PlantKind::TwoUnstable};
    plant.T1 = 1;
    plant.T2 = 0.25;
    plant.K = 0.5;
    for (double tau : {0.0, 0.1}) {
        SCOPED_TRACE(tau);
        plant.tau = tau;
        PixelPenView view = defaultView();
        NoEscape noEscape;
        Recorder recorder;
        long double x0 = 0.419L, y0 = -2.206L;
        EXPECT_GT(std::fabs((y0 - x0) / 3), 1.0L / 6);
        const RunEnd end =
            runOptimalSystem(plant, optimalCurveSwitching(), x0, y0, view, noEscape, &recorder);
        EXPECT_EQ(end.reason, RunEndReason::Diverged);
        EXPECT_NEAR(double(std::max(std::fabs(end.x), std::fabs(end.y))), 1e5, 1e-3);
        long double t = 0, x = x0, y = y0;
        int u = recorder.switchings.empty() ? 0 : -recorder.switchings[0].u;
        for (const Switching& s : recorder.switchings) {
            t = s.t;
            x = s.x;
            y = s.y;
            u = s.u;
        }
        if (u == 0) u = 1;  // no switching: the sign of the start, found below
        const ReferencePlant reference(plant);
        auto z = reference.at(x, y, u, end.t - t);
        if (recorder.switchings.empty() && std::fabs(z(0) - end.x) > 1) {
            z = reference.at(x, y, -u, end.t - t);
        }
        EXPECT_NEAR(double(z(0) / end.x), 1, 1e-9);
        EXPECT_NEAR(double(z(1) / end.y), 1, 1e-9);
    }
}

// Every sign the plant is driven by is a switching in the record: after the point leaves a
// curve it rode, the motion is the plant's under the last sign written, at the gain +-1.01 K
// an unstable plant's run uses. Here (two unstable roots, a large gain) the ride ends where
// the sign turns: the record once missed that switching.
TEST(OptimalRun, TheSignAfterARideIsTheLastSwitchingWritten) {
    PlantModel plant{PlantKind::TwoUnstable};
    plant.T1 = 0.00013491811774737016;
    plant.T2 = 100;
    plant.K = 1e5;
    const double X = 820.3609340163582, Y = 60.92382242747532;
    const FrameGeometry phase = phaseFrame(X, Y);
    const FrameGeometry time = timeFrame(0.1, X);
    PixelPenView view(phase, time);
    struct Event {
        enum class Kind { Point, Switch, Ride, Leave } kind;
        long double t, x, y;
        int u;
    };
    class Events final : public RunListener {
    public:
        void evaluated(long double t, long double x, long double y) override {
            events.push_back({Event::Kind::Point, t, x, y, 0});
        }
        void switched(long double t, long double x, long double y, int u) override {
            events.push_back({Event::Kind::Switch, t, x, y, u});
        }
        void sliding(bool starts, long double t, long double x, long double y) override {
            events.push_back({starts ? Event::Kind::Ride : Event::Kind::Leave, t, x, y, 0});
        }
        std::vector<Event> events;
    } record;
    NoEscape noEscape;
    long double x0 = 30.184125800794742L, y0 = -Y;
    const RunEnd end =
        runOptimalSystem(plant, optimalCurveSwitching(), x0, y0, view, noEscape, &record);
    EXPECT_EQ(end.reason, RunEndReason::Origin);
    PlantModel driven = plant;
    driven.K *= 1.01;
    const ReferencePlant reference(driven);
    const long double hx = 0.5L / phase.xScale, hy = 0.5L / phase.yScale;
    int u = 0, leaves = 0;
    Event from{};  // the last leave or switching, while the point is off the curve
    bool off = false;
    for (const Event& e : record.events) {
        if (e.kind == Event::Kind::Switch) {
            u = e.u;
            from = e;
        }
        if (e.kind == Event::Kind::Ride) off = false;
        if (e.kind == Event::Kind::Leave) {
            from = e;
            off = true;
            ++leaves;
        }
        if (e.kind != Event::Kind::Point || !off || !(e.t > from.t)) continue;
        const auto z = reference.at(from.x, from.y, u, e.t - from.t);
        ASSERT_LT(std::fabs(z(0) - e.x), 2 * hx) << "t " << double(e.t);
        ASSERT_LT(std::fabs(z(1) - e.y), 2 * hy) << "t " << double(e.t);
    }
    EXPECT_GE(leaves, 1);
}

// A fast double root (T1 = T2 = 1e-5) met far outside a frame only 0.1 wide: the ride comes in
// with the rate beyond the frame, where its step grows, and must shrink as the origin nears
// rather than carry the point past it (it once overshot to a rate of 11 000 and came back with
// two more switchings).
TEST(OptimalRun, ARideOutsideTheFrameStopsAtTheOrigin) {
    PlantModel plant{PlantKind::TwoLags};
    plant.T1 = 1e-5;
    plant.T2 = 1e-5;
    plant.K = 43.876788143488824;
    const double X = 0.1, Y = 1000;
    const FrameGeometry phase = phaseFrame(X, Y);
    const FrameGeometry time = timeFrame(5.192848134761578, X);
    PixelPenView view(phase, time);
    NoEscape noEscape;
    Recorder recorder;
    long double x0 = 0.060830907032217586L, y0 = -Y;
    const RunEnd end =
        runOptimalSystem(plant, optimalCurveSwitching(), x0, y0, view, noEscape, &recorder);
    EXPECT_EQ(end.reason, RunEndReason::Origin);
    EXPECT_EQ(recorder.switchings.size(), 1u);
    EXPECT_LT(std::fabs(end.x), 0.5 / phase.xScale);
    EXPECT_LT(std::fabs(end.y), 0.5 / phase.yScale);
}

// An unstable pair (T1 p^2 - T2 p + 1) diverges only where its mode z = y - conj(l) x, which
// moves as z' = l z + u K/A, is past (|K|/A)/Re(l): there no control brings it back. A lightly
// unstable fast pair (Re(l) = 0.5, Im(l) = 316) under K = -22314 swings far past the bound 1e5
// from a start near the origin and is still brought there: it once ended "diverged".
TEST(OptimalRun, AnUnstablePairDivergesOnlyPastWhatTheControlHolds) {
    const struct {
        const char* name;
        double T1, T2, K, X, Y, T;
        long double x0, y0;
        RunEndReason reason;
    } cases[] = {
        {"SwingsPastTheBound", 1e-5, 1e-5, -22313.953901929683, 1000, 0.1, 1000,
         -681.0645384843378L, -0.1L, RunEndReason::Origin},
        {"PastTheHold", 1, 0.5, 1, 10, 10, 100, 9, 9, RunEndReason::Diverged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlantModel plant{PlantKind::NegativeDamping};
        plant.T1 = c.T1;
        plant.T2 = c.T2;
        plant.K = c.K;
        const long double re = c.T2 / (2 * c.T1), im = std::sqrt(1 / c.T1 - re * re);
        const long double hold = std::fabs(c.K) / c.T1 / re;
        const long double z = std::hypot(c.y0 - re * c.x0, im * c.x0);
        EXPECT_EQ(z > 1.01L * hold, c.reason == RunEndReason::Diverged);
        const FrameGeometry phase = phaseFrame(c.X, c.Y);
        const FrameGeometry time = timeFrame(c.T, c.X);
        PixelPenView view(phase, time);
        NoEscape noEscape;
        long double x0 = c.x0, y0 = c.y0;
        const RunEnd end = runOptimalSystem(plant, optimalCurveSwitching(), x0, y0, view, noEscape);
        EXPECT_EQ(end.reason, c.reason);
    }
}

}  // namespace
}  // namespace phaseplane
