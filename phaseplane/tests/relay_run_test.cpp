#include "phaseplane/sim/relay_run.h"
#include "phaseplane/sim/pixel_pen.h"
#include "phaseplane/tests/headless_run.h"
#include "phaseplane/tests/marked_view.h"

#include <gtest/gtest.h>
#include <Eigen/Dense>
#include <unsupported/Eigen/MatrixFunctions>

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace phaseplane {
namespace {

using K = RelayKind;

// An event-driven reference that shares nothing with the run: the motion by the matrix
// exponential of the plant as its card shows it, A x'' + B x' + C x = K u, the relay by its
// characteristic (which line crossed in which direction gives which output), crossings found on a
// fine grid and bisected to 1e-14.
class ReferenceRelay {
public:
    ReferenceRelay(const PlantModel& plant, const RelayCharacteristic& relay)
        : relay_(relay), K_(plant.K) {
        PlantModel p = plant;
        p.computeCoefficients();
        A_ = p.A;
        B_ = p.B;
        C_ = p.C;
        delay_ = p.tau;
    }

    // The switchings that reach the plant up to tEnd (at most count of them); the state at
    // tEnd is left in `last` when the run got there. With a delay each crossing seen by the
    // relay reaches the plant exactly tau later.
    std::vector<Switching> run(long double x0, long double y0, int u, long double tEnd,
                               std::size_t count) {
        std::vector<Switching> found;
        std::deque<std::pair<long double, int>> pending;  // application time, output
        Eigen::Matrix<long double, 3, 1> z(x0, y0, 1);
        long double t = 0;
        int relay = u, applied = u;
        const long double dt = 1e-3L;
        while (found.size() < count && t < tEnd) {
            const Eigen::Matrix<long double, 3, 3> M = system(applied);
            const long double until = pending.empty() ? tEnd : pending.front().first;
            long double lo = 0;
            std::optional<Crossing> crossing;
            while (!crossing && t + lo < until) {
                crossing = firstCrossing(M, z, lo, std::min(lo + dt, until - t), relay);
                lo += dt;
            }
            if (crossing && t + crossing->tau <= until) {
                z = (M * crossing->tau).exp() * z;
                t += crossing->tau;
                relay = crossing->u;
                if (delay_ == 0) {
                    applied = relay;
                    found.push_back({t, z(0), z(1), applied});
                } else {
                    pending.emplace_back(t + delay_, relay);
                }
                continue;
            }
            z = (M * (until - t)).exp() * z;
            t = until;
            if (pending.empty()) break;
            if (pending.front().second != applied) {
                applied = pending.front().second;
                found.push_back({t, z(0), z(1), applied});
            }
            pending.pop_front();
        }
        if (t == tEnd) last = {t, z(0), z(1), applied};
        return found;
    }
    Switching last{-1, 0, 0, 0};

private:
    struct Crossing {
        long double tau;
        int u;
    };

    Eigen::Matrix<long double, 3, 3> system(int u) const {
        Eigen::Matrix<long double, 3, 3> M;
        M << 0, 1, 0, -C_ / A_, -B_ / A_, K_ * u / A_, 0, 0, 0;
        return M;
    }

    // The lines of the characteristic: value whose sign change is a crossing, and the
    // output after crossing it in each direction (0 for "no change").
    struct Line {
        long double c;   // x = c, or the lead line when lead is set
        int rightwards;  // output after crossing with growing value
        int leftwards;
    };
    std::vector<Line> lines() const {
        const long double a = relay_.a, b = relay_.b;
        switch (relay_.kind) {
            case K::Ideal: return {{0, -1, +1}};
            case K::DeadZone: return {{a, -1, 2}, {-a, 2, +1}};  // 2 stands for output 0
            case K::Hysteresis: return {{a, -1, 0}, {-a, 0, +1}};
            case K::NegativeHysteresis: return {{a, -1, +1}, {-a, -1, +1}};
            case K::DeadZoneHysteresis: return {{b, -1, 0}, {a, 0, 2}, {-a, 2, 0}, {-b, 0, +1}};
            case K::DeadZoneNegativeHysteresis:
                return {{b, -1, 2}, {a, -1, 2}, {-a, 2, +1}, {-b, 2, +1}};
            case K::Lead: return {{0, -1, +1}};
        }
        return {};
    }
    long double value(const Eigen::Matrix<long double, 3, 1>& z, const Line& line) const {
        if (relay_.kind == K::Lead) return z(0) + relay_.a * z(1);
        return z(0) - line.c;
    }

    std::optional<Crossing> firstCrossing(const Eigen::Matrix<long double, 3, 3>& M,
                                          const Eigen::Matrix<long double, 3, 1>& z, long double lo,
                                          long double hi, int u) const {
        std::optional<Crossing> first;
        const auto at = [&](long double tau) -> Eigen::Matrix<long double, 3, 1> {
            return (M * tau).exp() * z;
        };
        for (const Line& line : lines()) {
            const long double vLo = value(at(lo), line), vHi = value(at(hi), line);
            if ((vLo > 0) == (vHi > 0)) continue;
            const int after = vHi > 0 ? line.rightwards : line.leftwards;
            const int output = after == 2 ? 0 : after;
            if (after == 0 || output == u) continue;
            long double l = lo, h = hi;
            while (h - l > 1e-14L) {
                const long double m = (l + h) / 2;
                ((value(at(m), line) > 0) == (vLo > 0) ? l : h) = m;
            }
            if (!first || h < first->tau) first = Crossing{h, output};
        }
        return first;
    }

    RelayCharacteristic relay_;
    long double K_, A_ = 1, B_ = 0, C_ = 0, delay_ = 0;
};

struct RelayCase {
    const char* name;
    PlantModel plant;
    RelayCharacteristic relay;
    long double x0, y0;
    int u0;  // the output at the start
    std::size_t count;
};

const RelayCase relayCases[] = {
    {"IdealOnTwoLags", {PlantKind::TwoLags, 0, 0, 0, 1, 0, 1, 0.5}, {K::Ideal}, 3, 1, -1, 4},
    {"DeadZone", {PlantKind::SecondOrder, 0, 0, 0, 1, 0, 1, 0.5}, {K::DeadZone, 0.5}, 3, 1, -1, 4},
    {"Hysteresis", {PlantKind::TwoLags, 0, 0, 0, 1, 0, 1, 0.5}, {K::Hysteresis, 0.3}, 3, 1, -1, 5},
    {"NegativeHysteresis",
     {PlantKind::SecondOrder, 0, 0, 0, 2, 0, 1, 0.2},
     {K::NegativeHysteresis, 0.3},
     3,
     1,
     -1,
     5},
    {"DeadZoneHysteresis",
     {PlantKind::SecondOrder, 0, 0, 0, 1, 0, 1, 0.3},
     {K::DeadZoneHysteresis, 0.3, 0.8},
     3,
     1,
     -1,
     5},
    {"DeadZoneNegativeHysteresis",
     {PlantKind::SecondOrder, 0, 0, 0, 1, 0, 1, 0.3},
     {K::DeadZoneNegativeHysteresis, 0.3, 0.8},
     3,
     1,
     -1,
     5},
    // K/(4p^2 + p + 1): the slow oscillator the card shows, not 4K/(4p^2 + p + 1).
    {"DeadZoneOnSlowOscillator",
     {PlantKind::SecondOrder, 0, 0, 0, 1, 0, 4, 1},
     {K::DeadZone, 0.1},
     2,
     0,
     -1,
     3},
    // The start lies just left of the line and moves right: the first point is past it.
    {"IdealSwitchingAtTheFirstPoint", {PlantKind::DoubleIntegrator}, {K::Ideal}, -0.1, 5, 1, 3},
    // Each switching reaches the plant exactly a delay after the relay saw it.
    {"IdealWithDelay", {PlantKind::DoubleIntegrator, 0, 0, 0, 1, 0.2}, {K::Ideal}, 1, 0, -1, 3},
    {"DeadZoneOnTwoLagsWithDelay",
     {PlantKind::TwoLags, 0, 0, 0, 1, 0.3, 1, 0.5},
     {K::DeadZone, 0.2},
     3,
     1,
     -1,
     3},
    // The delay makes the oscillation grow out of the frame: outside it the steps must not
    // stay as small as the last pixel's.
    {"IdealOnALightlyDampedOscillatorWithDelay",
     {PlantKind::SecondOrder, 0, 0, 0, 1, 0.5, 1, 0.01},
     {K::Ideal},
     1,
     1,
     -1,
     30},
    {"Lead", {PlantKind::SecondOrder, 0, 0, 0, 1, 0, 1, 0.1}, {K::Lead, 0.2}, 4, 0, -1, 3},
    // 100/((p + 1)(0.01p + 1)) cycles between the lines x = +-50 far outside the frame (|x| < 10),
    // where the steps grow past a tenth of the fast lag to half a time pixel: every switching
    // is still found where the reference has it, none stepped over.
    {"HysteresisFarOutsideTheFrame",
     {PlantKind::TwoLags, 0, 0, 0, 100, 0, 1, 0.01},
     {K::Hysteresis, 50},
     60,
     0,
     -1,
     5},
    // Lines at x = 60 and 30 on the way down from 80: a long step never crosses both, and the
    // output goes off at the right one before the point comes to rest in the dead zone.
    {"DeadZoneHysteresisFarOutsideTheFrame",
     {PlantKind::TwoLags, 0, 0, 0, 100, 0, 1, 0.01},
     {K::DeadZoneHysteresis, 30, 60},
     80,
     0,
     -1,
     1},
    {"IdealOnUnstableIntegrator",
     {PlantKind::UnstableIntegrator, 0, 0, 0, 1, 0, 0.5, 0},
     {K::Ideal},
     0.2,
     -0.1L,
     -1,
     1},
};

class RelayRunTest : public ::testing::TestWithParam<RelayCase> {};

TEST_P(RelayRunTest, SwitchesWhereTheReferenceDoes) {
    const RelayCase& c = GetParam();
    PixelPenView view = defaultView();
    NoEscape noEscape;
    Recorder recorder;
    runRelaySystem(c.plant, c.relay, c.x0, c.y0, view, noEscape, &recorder);
    const std::vector<Switching> expected =
        ReferenceRelay(c.plant, c.relay).run(c.x0, c.y0, c.u0, 100, c.count);
    ASSERT_EQ(expected.size(), c.count);
    ASSERT_GE(recorder.switchings.size(), c.count);
    for (std::size_t i = 0; i < c.count; ++i) {
        const Switching& got = recorder.switchings[i];
        const Switching& want = expected[i];
        // The first instant is found from the exact start; later ones carry what came before.
        const double tolerance = i == 0 ? 1e-12 : 1e-9;
        EXPECT_NEAR(double(got.t), double(want.t), tolerance) << "switching " << i;
        EXPECT_NEAR(double(got.x), double(want.x), tolerance) << "switching " << i;
        EXPECT_EQ(got.u, want.u) << "switching " << i;
        if (i > 0) {
            EXPECT_GT(want.t - expected[i - 1].t, 1e-3) << "too close to compare";
        }
    }
}

TEST(RelayRun, UnstablePlantRunsAwayAndStops) {
    PixelPenView view = defaultView();
    NoEscape noEscape;
    const RunEnd end = runRelaySystem({PlantKind::UnstableIntegrator, 0, 0, 0, 1, 0, 0.5, 0},
                                      {K::Ideal}, 0.2, -0.1L, view, noEscape);
    EXPECT_EQ(end.reason, RunEndReason::Diverged);
    EXPECT_LT(end.t, 100);
}

// The double integrator x'' = u from (x0, y0) under u: x at time t.
long double parabola(long double x0, long double y0, int u, long double t) {
    return x0 + y0 * t + u * t * t / 2;
}

TEST(RelayRun, ASwitchingAtTheFirstPointIsApplied) {
    // Just outside the dead zone, moving in: the first point is inside, so the relay goes off
    // at x = a at once, and the plant runs free (y stays -2) to the far edge of the zone.
    const PlantModel plant{PlantKind::DoubleIntegrator};
    const long double a = 0.5, x0 = a + 1e-9L, y0 = -2;
    PixelPenView view = defaultView();
    NoEscape noEscape;
    Recorder recorder;
    runRelaySystem(plant, {K::DeadZone, double(a)}, x0, y0, view, noEscape, &recorder);
    ASSERT_GE(recorder.switchings.size(), 2u);
    const Switching off = recorder.switchings[0], on = recorder.switchings[1];
    EXPECT_EQ(off.u, 0);
    EXPECT_NEAR(double(off.x), double(a), 1e-12);
    EXPECT_EQ(on.u, +1);
    // x0 + y0 t - t^2/2 = a, then free at the speed y0 - t1 across the zone.
    const long double t1 = y0 + std::sqrt(y0 * y0 + 2 * (x0 - a));
    EXPECT_NEAR(double(off.t), double(t1), 1e-12);
    EXPECT_NEAR(double(on.t), double(t1 + 2 * a / (t1 - y0)), 1e-12);
    EXPECT_NEAR(double(on.x), double(-a), 1e-12);
}

TEST(RelayRun, WithDelayTheSwitchingsAtTheFirstPointsReachThePlant) {
    // Fast through a narrow dead zone: off at x = a, on at x = -a, each a delay later.
    PlantModel plant{PlantKind::DoubleIntegrator};
    plant.tau = 0.5;
    const long double a = 0.01, x0 = 0.0100001L, y0 = -10;
    PixelPenView view = defaultView();
    NoEscape noEscape;
    Recorder recorder;
    runRelaySystem(plant, {K::DeadZone, double(a)}, x0, y0, view, noEscape, &recorder);
    ASSERT_GE(recorder.switchings.size(), 2u);
    const auto crossing = [&](long double c) {  // x0 + y0 t - t^2/2 = c
        return y0 + std::sqrt(y0 * y0 + 2 * (x0 - c));
    };
    EXPECT_NEAR(double(recorder.switchings[0].t), double(crossing(a) + 0.5L), 1e-12);
    EXPECT_NEAR(double(recorder.switchings[1].t), double(crossing(-a) + 0.5L), 1e-12);
    EXPECT_EQ(recorder.switchings[0].u, 0);
    EXPECT_EQ(recorder.switchings[1].u, +1);
}

TEST(RelayRun, ASwitchingInTheLastStepBeforeTheEndIsApplied) {
    // The negative hysteresis switches at 9.986381, 0.014 before T = 10: the run ends where
    // the reference does.
    PlantModel plant{PlantKind::SecondOrder};
    plant.T1 = 1;
    plant.T2 = 0.5;
    const RelayCharacteristic relay{K::NegativeHysteresis, 0.3};
    PixelPenView view = defaultView(10);
    NoEscape noEscape;
    Recorder recorder;
    const RunEnd end = runRelaySystem(plant, relay, 1, 1, view, noEscape, &recorder);
    ReferenceRelay reference(plant, relay);
    const std::vector<Switching> expected = reference.run(1, 1, -1, 10, 1000);
    ASSERT_FALSE(expected.empty());
    EXPECT_GT(expected.back().t, 9.98);
    ASSERT_EQ(recorder.switchings.size(), expected.size());
    EXPECT_NEAR(double(recorder.switchings.back().t), double(expected.back().t), 1e-9);
    EXPECT_EQ(end.reason, RunEndReason::Time);
    ASSERT_EQ(reference.last.t, 10);
    EXPECT_NEAR(double(end.x), double(reference.last.x), 1e-9);
    EXPECT_NEAR(double(end.y), double(reference.last.y), 1e-9);
}

TEST(RelayRun, ARunThatComesToRestIsDrawnToTheEndOfTheProcessTime) {
    // Under -1 the two lags K/((p+1)(0.5p+1)) settle at x = -K = -1 = -a from the right: the
    // hysteresis never switches, and the steps grow while the pen stands still. The last one is cut
    // back to end on T, with and without delay.
    for (const double delay : {0.0, 0.3}) {
        PlantModel plant{PlantKind::TwoLags};
        plant.T1 = 1;
        plant.T2 = 0.5;
        plant.tau = delay;
        PixelPenView view = defaultView(30);
        NoEscape noEscape;
        const RunEnd end = runRelaySystem(plant, {K::Hysteresis, 1}, 5, 0, view, noEscape);
        EXPECT_EQ(end.reason, RunEndReason::Time) << delay;
        EXPECT_NEAR(double(end.t), 30, 1e-12) << delay;
        EXPECT_NEAR(double(end.x), -1, 1e-6) << delay;
    }
}

TEST(RelayRun, DelayedSwitchingsReachThePlantLateAndAreMarked) {
    // Double integrator, ideal relay, delay 0.5, from (1, 0): the relay switches where
    // 1 - t^2/2 = 0, the plant a delay later, at the end of the step that passes it.
    PlantModel plant{PlantKind::DoubleIntegrator};
    plant.tau = 0.5;
    PixelPenView pens = defaultView(10);
    MarkedView view(pens);
    NoEscape noEscape;
    Recorder recorder;
    runRelaySystem(plant, {K::Ideal}, 1, 0, view, noEscape, &recorder);
    ASSERT_GE(recorder.switchings.size(), 2u);
    const Switching first = recorder.switchings[0];
    const long double found = std::sqrt(2.0L);
    EXPECT_EQ(first.u, +1);
    EXPECT_GE(first.t, found + 0.5L);
    EXPECT_LE(first.t, found + 0.5L + 0.1L);  // hmax: a tenth of T1 = 1
    EXPECT_NEAR(double(first.x), double(parabola(1, 0, -1, first.t)), 1e-12);
    // The trajectory overshoots: the plant is still driven by -1 after x crossed 0.
    EXPECT_LT(first.x, -0.5);
    // Every application but the first segment's start carries a mark, at its point.
    ASSERT_GE(view.phase.marks.size(), recorder.switchings.size());
    EXPECT_NEAR(view.phase.marks[0].first, double(first.x), 1e-12);
    EXPECT_NEAR(view.phase.marks[0].second, double(first.y), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RelayRunTest, ::testing::ValuesIn(relayCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace phaseplane

namespace phaseplane {
namespace {

TEST(RelayRun, ACycleSmallerThanAPixelIsNotTheOrigin) {
    // With |X|, |Y| < 1000 half a pixel is 1.7 wide, and the hysteresis's cycle of amplitude
    // 0.75 lies inside it from its first switching on; the origin is no rest point under
    // +-1, so the run goes on to T, switching where the reference does.
    const PlantModel plant{PlantKind::LagIntegrator};
    const RelayCharacteristic relay{K::Hysteresis, 0.5};
    PixelPenView view(phaseFrame(1000, 1000), timeFrame(100, 1000));
    NoEscape noEscape;
    Recorder recorder;
    const RunEnd end = runRelaySystem(plant, relay, 1, 1, view, noEscape, &recorder);
    EXPECT_EQ(end.reason, RunEndReason::Time);
    const std::vector<Switching> expected = ReferenceRelay(plant, relay).run(1, 1, -1, 100, 1000);
    ASSERT_GT(expected.size(), 30u);
    ASSERT_EQ(recorder.switchings.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(double(recorder.switchings[i].t), double(expected[i].t), 1e-8) << i;
    }
}

}  // namespace
}  // namespace phaseplane

namespace phaseplane {
namespace {

TEST(RelayRun, NoGainRunsAsAGainOfOne) {
    // K = 0 would leave the plant free: it runs as K = 1, as the time-optimal run does.
    PlantModel plant{PlantKind::SecondOrder};
    plant.T1 = 1;
    plant.T2 = 0.5;
    const RelayCharacteristic relay{K::Ideal};
    const std::vector<Switching> expected = ReferenceRelay(plant, relay).run(3, 1, -1, 100, 4);
    ASSERT_EQ(expected.size(), 4u);
    plant.K = 0;
    PixelPenView view = defaultView();
    NoEscape noEscape;
    Recorder recorder;
    runRelaySystem(plant, relay, 3, 1, view, noEscape, &recorder);
    ASSERT_GE(recorder.switchings.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(double(recorder.switchings[i].t), double(expected[i].t), 1e-9) << i;
    }
}

}  // namespace
}  // namespace phaseplane
