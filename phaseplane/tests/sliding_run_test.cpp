#include "phaseplane/sim/optimal_run.h"
#include "phaseplane/sim/pixel_pen.h"
#include "phaseplane/sim/relay_run.h"
#include "phaseplane/switching/switching_source.h"
#include "phaseplane/tests/headless_run.h"

#include <gtest/gtest.h>
#include <Eigen/Dense>
#include <unsupported/Eigen/MatrixFunctions>

#include <cmath>
#include <functional>
#include <vector>

namespace phaseplane {
namespace {

// The switchings, the sliding rows and every point told after the first sliding row.
class Sliding final : public RunListener {
public:
    void evaluated(long double t, long double x, long double y) override {
        if (!slides.empty()) points.push_back({t, x, y, 0});
    }
    void switching(const SwitchEvent& e) override { switchings.push_back(e); }
    void sliding(bool starts, long double t, long double x, long double y) override {
        slides.push_back({starts, t, x, y});
    }
    struct Slide {
        bool starts;
        long double t, x, y;
    };
    std::vector<SwitchEvent> switchings;
    std::vector<Slide> slides;
    std::vector<Switching> points;
};

// The frames of the program with |X| < 2, |Y| < 2 and the process time T.
PixelPenView smallView(double T) { return PixelPenView(phaseFrame(2, 2), timeFrame(T, 2)); }

// The double integrator under -1 from (1, 0) by the matrix exponential, and the instant it
// meets x + T*y = 0 by bisection: the reference for where the sliding starts.
Switching reachesTheLine(long double T) {
    Eigen::Matrix<long double, 3, 3> M;
    M << 0, 1, 0, 0, 0, -1, 0, 0, 0;
    const auto at = [&](long double t) -> Eigen::Matrix<long double, 3, 1> {
        return (M * t).exp() * Eigen::Matrix<long double, 3, 1>(1, 0, 1);
    };
    long double lo = 0, hi = 5;
    while (hi - lo > 1e-15L) {
        const long double mid = (lo + hi) / 2;
        const auto z = at(mid);
        (z(0) + T * z(1) > 0 ? lo : hi) = mid;
    }
    const auto z = at(hi);
    return {hi, z(0), z(1), 0};
}

TEST(SlidingRun, TheRelayOnXPlusTYHoldsThePointOnItsLineToTheOrigin) {
    // T = 1: at the first crossing (t = sqrt(3) - 1) -1 above the line and +1 below both
    // drive x + y back to 0 (|y| < T K), so the point slides, x = x_s e^(-(t - t_s)), y = -x.
    PixelPenView view = smallView(10);
    NoEscape noEscape;
    Sliding events;
    const RunEnd end = runRelaySystem({PlantKind::DoubleIntegrator}, {RelayKind::Lead, 1}, 1, 0,
                                      view, noEscape, &events);
    const Switching line = reachesTheLine(1);
    EXPECT_NEAR(double(line.t), std::sqrt(3.0) - 1, 1e-12);
    EXPECT_TRUE(events.switchings.empty()) << "no switching off the line";
    ASSERT_EQ(events.slides.size(), 1u);
    const Sliding::Slide slide = events.slides[0];
    EXPECT_TRUE(slide.starts);
    EXPECT_NEAR(double(slide.t), double(line.t), 1e-12);
    EXPECT_NEAR(double(slide.x), double(line.x), 1e-12);
    ASSERT_GT(events.points.size(), 100u);
    for (const Switching& p : events.points) {
        const long double x = line.x * std::exp(-(p.t - line.t));
        EXPECT_NEAR(double(p.x), double(x), 1e-9) << double(p.t);
        EXPECT_NEAR(double(p.y), double(-x), 1e-9) << double(p.t);
    }
    // Half a pixel: 0.5/150 in x, 0.5/77.25 in y, so x reaches 1/300 first.
    EXPECT_EQ(end.reason, RunEndReason::Origin);
    EXPECT_NEAR(double(end.t), double(line.t + std::log(line.x * 300)), 1e-9);
    EXPECT_NEAR(double(end.t), 6.1239, 1e-4);
}

TEST(SlidingRun, ALineTooSteepToHoldIsCrossedAtItsOnlySwitching) {
    // T = 0.5: the line meets the parabola from (1, 0) at t = 1, where -1 and +1 do not both
    // point back at it; after one switching the arc under +1 reaches the origin at t = 2.
    PixelPenView view = smallView(10);
    NoEscape noEscape;
    Sliding events;
    const RunEnd end = runRelaySystem({PlantKind::DoubleIntegrator}, {RelayKind::Lead, 0.5}, 1, 0,
                                      view, noEscape, &events);
    ASSERT_EQ(events.switchings.size(), 1u);
    EXPECT_NEAR(double(events.switchings[0].t), 1, 1e-12);
    EXPECT_TRUE(events.slides.empty());
    EXPECT_EQ(end.reason, RunEndReason::Origin);
    EXPECT_NEAR(double(end.t), 2, 1e-9);
}

TEST(SlidingRun, ChatteringOnANegativeHysteresisComesToRestOnItsLine) {
    // The switchings at x = -a come faster and faster until the point stays within half a
    // pixel of (-a, 0), where -1 on the right and +1 on the left both drive it back: a
    // sliding mode, held to the end of the process time.
    PlantModel plant{PlantKind::SecondOrder};
    plant.T1 = 1;
    plant.T2 = 0.5;
    PixelPenView view = defaultView(100);
    NoEscape noEscape;
    Sliding events;
    const RunEnd end =
        runRelaySystem(plant, {RelayKind::NegativeHysteresis, 0.3}, 1, 1, view, noEscape, &events);
    ASSERT_EQ(events.slides.size(), 1u);
    EXPECT_NEAR(double(events.slides[0].x), -0.3, 1e-12);
    EXPECT_EQ(events.slides[0].y, 0);
    EXPECT_LT(events.slides[0].t, 30);
    EXPECT_EQ(end.reason, RunEndReason::Time);
    EXPECT_EQ(end.t, 100);
    EXPECT_NEAR(double(end.x), -0.3, 1e-12);
    // Before it every switching is on the line.
    ASSERT_GT(events.switchings.size(), 5u);
    for (const SwitchEvent& e : events.switchings) {
        EXPECT_NEAR(double(std::fabs(e.x)), 0.3, 1e-12) << double(e.t);
    }
}

// A x'' + B x' + C x = K u from (x0, y0) by the matrix exponential, and the first instant in
// (0, 20] at which g(x, y) changes sign, by a scan and bisection.
Switching meetsUnder(long double A, long double B, long double C, long double K, int u,
                     long double x0, long double y0,
                     const std::function<long double(long double, long double)>& g) {
    Eigen::Matrix<long double, 3, 3> M;
    M << 0, 1, 0, -C / A, -B / A, K * u / A, 0, 0, 0;
    const auto at = [&](long double t) -> Eigen::Matrix<long double, 3, 1> {
        return (M * t).exp() * Eigen::Matrix<long double, 3, 1>(x0, y0, 1);
    };
    const long double dt = 1e-3L;
    long double lo = dt;
    const bool sign = g(at(lo)(0), at(lo)(1)) > 0;
    while (lo < 20 && (g(at(lo + dt)(0), at(lo + dt)(1)) > 0) == sign) lo += dt;
    long double hi = lo + dt;
    while (hi - lo > 1e-16L) {
        const long double mid = (lo + hi) / 2;
        const auto z = at(mid);
        ((g(z(0), z(1)) > 0) == sign ? lo : hi) = mid;
    }
    const auto z = at(hi);
    return {hi, z(0), z(1), u};
}

// The same for the double integrator x'' = u.
Switching meets(long double x0, long double y0, int u,
                const std::function<long double(long double, long double)>& g) {
    return meetsUnder(1, 0, 0, 1, u, x0, y0, g);
}

struct LineRun {
    RunEnd end;
    Sliding events;
};

LineRun runOnLine(const HandLine& line, long double x0, long double y0, double T) {
    LineRun run;
    PixelPenView view = defaultView(T);
    NoEscape noEscape;
    run.end = runOptimalSystem({PlantKind::DoubleIntegrator}, handLineSwitching(line), x0, y0, view,
                               noEscape, &run.events);
    return run;
}

TEST(SlidingRun, AHandBuiltLineIsCrossedWhereItIsTooSteepAndFollowedWhereItCanBeHeld) {
    // The line y = -x. Under -1 from (2, 0) the point meets it at x = 1.236: to stay on it
    // x'' = -x' would need |u| = |x| > 1, so the control switches. Under +1 the point meets it
    // again at x = 0.764 and slides, x = x_s e^(-(t - t_s)), to half a pixel of the origin.
    const auto onLine = [](long double x, long double y) { return y + x; };
    const Switching first = meets(2, 0, -1, onLine);
    const Switching second = meets(first.x, first.y, +1, onLine);
    EXPECT_GT(first.x, 1);
    EXPECT_LT(second.x, 1);
    const long double ts = first.t + second.t;
    const LineRun run = runOnLine(*handLineThrough({{1, -1}}), 2, 0, 20);
    ASSERT_EQ(run.events.switchings.size(), 1u);
    EXPECT_NEAR(double(run.events.switchings[0].t), double(first.t), 1e-9);
    EXPECT_EQ(run.events.switchings[0].after, 1);
    ASSERT_EQ(run.events.slides.size(), 1u);
    EXPECT_TRUE(run.events.slides[0].starts);
    EXPECT_NEAR(double(run.events.slides[0].t), double(ts), 1e-9);
    EXPECT_NEAR(double(run.events.slides[0].x), double(second.x), 1e-9);
    for (const Switching& p : run.events.points) {
        const long double x = second.x * std::exp(-(p.t - ts));
        EXPECT_NEAR(double(p.x), double(x), 1e-9) << double(p.t);
        EXPECT_NEAR(double(p.y), double(-x), 1e-9) << double(p.t);
    }
    // Half a pixel of the default frames: 1/60 in x first.
    EXPECT_EQ(run.end.reason, RunEndReason::Origin);
    EXPECT_NEAR(double(run.end.t), double(ts + std::log(second.x * 60)), 1e-9);
    EXPECT_NEAR(double(run.end.t), 5.5333, 1e-4);
}

TEST(SlidingRun, APointSlidingOntoAPieceTooSteepToHoldLeavesTheLineThere) {
    // Vertices (1, -2) and (3, -2.5). The point meets the gentle outer piece y = -x/4 - 7/4
    // and slides along it (u = -y/4 within -1..+1) to the vertex; the inner piece y = -2x
    // would need u = 4: it leaves there under +1, and under +1 meets the mirrored inner
    // piece at (-0.5, 1), where it switches to -1.
    const auto outer = [](long double x, long double y) { return y + x / 4 + 1.75L; };
    const Switching reach = meets(6, 0, -1, outer);
    EXPECT_GT(reach.x, 1);
    EXPECT_LT(reach.x, 3);
    // Along the piece x' = -x/4 - 7/4: x = (x_s + 7) e^(-t/4) - 7 comes to 1.
    const long double leaveAt = reach.t + 4 * std::log((reach.x + 7) / 8);
    const Switching after =
        meets(1, -2, +1, [](long double x, long double y) { return y + 2 * x; });
    const LineRun run = runOnLine(*handLineThrough({{1, -2}, {3, -2.5}}), 6, 0, 20);
    ASSERT_GE(run.events.slides.size(), 2u);
    EXPECT_TRUE(run.events.slides[0].starts);
    EXPECT_NEAR(double(run.events.slides[0].t), double(reach.t), 1e-9);
    EXPECT_FALSE(run.events.slides[1].starts);
    EXPECT_NEAR(double(run.events.slides[1].t), double(leaveAt), 1e-9);
    EXPECT_NEAR(double(run.events.slides[1].x), 1, 1e-9);
    EXPECT_NEAR(double(run.events.slides[1].y), -2, 1e-9);
    ASSERT_FALSE(run.events.switchings.empty());
    const SwitchEvent next = run.events.switchings[0];
    EXPECT_NEAR(double(next.t), double(leaveAt + after.t), 1e-9);
    EXPECT_NEAR(double(next.x), -0.5, 1e-9);
    EXPECT_NEAR(double(next.y), 1, 1e-9);
    EXPECT_EQ(next.before, 1);
    EXPECT_EQ(next.after, -1);
}

TEST(SlidingRun, APointLeavingALineAtAVertexSlidesAgainWhereItMeetsAPieceItCanHold) {
    // 0.3 x'' + x' + x = 2u, the line through (0.89, -0.73), (1.08, -2.4), (1.73, -2.25).
    // The point slides along the outer piece to the vertex (1.08, -2.4); the piece inside
    // would need u = 2.5: it leaves under +1, stays below that piece, and meets the gentle
    // piece through the origin, where it slides again to the origin. No switching at all.
    const std::vector<LinePoint> points = {{0.89, -0.73}, {1.08, -2.4}, {1.73, -2.25}};
    const HandLine line = *handLineThrough(points);
    const auto below = [&](long double x, long double y) { return lineValue(line, x) - y; };
    LineRun run;
    PixelPenView view = defaultView(30);
    NoEscape noEscape;
    PlantModel plant{PlantKind::SecondOrder};
    plant.T1 = 0.3;
    plant.T2 = 1;
    plant.K = 2;
    long double x0 = 2.77, y0 = 0.686;
    run.end = runOptimalSystem(plant, handLineSwitching(line), x0, y0, view, noEscape, &run.events);
    EXPECT_TRUE(run.events.switchings.empty());
    ASSERT_EQ(run.events.slides.size(), 3u);
    const auto& leave = run.events.slides[1];
    EXPECT_FALSE(leave.starts);
    EXPECT_NEAR(double(leave.x), 1.08, 1e-12);
    EXPECT_NEAR(double(leave.y), -2.4, 1e-12);
    const Switching again = meetsUnder(0.3L, 1, 1, 2, +1, leave.x, leave.y, below);
    EXPECT_LT(again.x, 0.89);
    EXPECT_TRUE(run.events.slides[2].starts);
    EXPECT_NEAR(double(run.events.slides[2].t), double(leave.t + again.t), 1e-9);
    EXPECT_NEAR(double(run.events.slides[2].x), double(again.x), 1e-9);
    EXPECT_NEAR(double(run.events.slides[2].y), double(again.y), 1e-9);
    EXPECT_EQ(run.end.reason, RunEndReason::Origin);
}

TEST(SlidingRun, APointSlidingToAVertexGoesOnAlongTheNextPiece) {
    // 0.015 x'' + 0.35 x' + x = 0.5u, the line through (1.32, -3.68), (2.02, -4.5). Under +1
    // from (-1.702, 0.834) the point meets the outer piece on the left and slides along it
    // to the vertex (-1.32, 3.68), then along the piece through the origin: every point to
    // the right of the vertex lies on y = -(3.68/1.32) x, none on the outer piece continued.
    const HandLine line = *handLineThrough({{1.32, -3.68}, {2.02, -4.5}});
    const auto above = [&](long double x, long double y) { return lineValue(line, x) - y; };
    const Switching reach = meetsUnder(0.015L, 0.35L, 1, 0.5L, +1, -1.702L, 0.834L, above);
    EXPECT_LT(reach.x, -1.32);
    EXPECT_GT(reach.x, -2.02);
    LineRun run;
    PixelPenView view = defaultView(30);
    NoEscape noEscape;
    PlantModel plant{PlantKind::TwoLags};
    plant.T1 = 0.3;
    plant.T2 = 0.05;
    plant.K = 0.5;
    long double x0 = -1.702, y0 = 0.834;
    run.end = runOptimalSystem(plant, handLineSwitching(line), x0, y0, view, noEscape, &run.events);
    EXPECT_TRUE(run.events.switchings.empty());
    ASSERT_EQ(run.events.slides.size(), 1u);
    EXPECT_NEAR(double(run.events.slides[0].t), double(reach.t), 1e-9);
    EXPECT_NEAR(double(run.events.slides[0].x), double(reach.x), 1e-9);
    const long double inner = -3.68L / 1.32L;
    int beyond = 0;
    for (const Switching& p : run.events.points) {
        if (p.x <= -1.32L) continue;
        ++beyond;
        EXPECT_NEAR(double(p.y), double(inner * p.x), 1e-9) << double(p.t);
    }
    EXPECT_GT(beyond, 10);
    EXPECT_EQ(run.end.reason, RunEndReason::Origin);
}

}  // namespace
}  // namespace phaseplane
