#include "phaseplane/sim/relay_run.h"
#include "phaseplane/sim/pixel_pen.h"
#include "phaseplane/tests/headless_run.h"
#include "phaseplane/tests/marked_view.h"

#include <gtest/gtest.h>
#include <Eigen/Dense>
#include <unsupported/Eigen/MatrixFunctions>

#include <cmath>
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
    }

    std::vector<Switching> run(long double x0, long double y0, int u, long double tEnd,
                               std::size_t count) {
        std::vector<Switching> found;
        Eigen::Matrix<long double, 3, 1> z(x0, y0, 1);
        long double t = 0;
        const long double dt = 1e-3L;
        while (found.size() < count && t < tEnd) {
            const Eigen::Matrix<long double, 3, 3> M = system(u);
            long double lo = 0;
            std::optional<Crossing> crossing;
            while (!crossing && t + lo < tEnd) {
                crossing = firstCrossing(M, z, lo, lo + dt, u);
                lo += dt;
            }
            if (!crossing) break;
            z = (M * crossing->tau).exp() * z;
            t += crossing->tau;
            u = crossing->u;
            found.push_back({t, z(0), z(1), u});
        }
        return found;
    }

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
    long double K_, A_ = 1, B_ = 0, C_ = 0;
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
    {"Lead", {PlantKind::SecondOrder, 0, 0, 0, 1, 0, 1, 0.1}, {K::Lead, 0.2}, 4, 0, -1, 3},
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

TEST(RelayRun, ASwitchingAtTheFirstPointIsIgnored) {
    // Just outside the dead zone, moving in: the first point is inside, but the plant keeps
    // -1 until the far edge of the zone.
    const PlantModel plant{PlantKind::DoubleIntegrator};
    const long double a = 0.5, x0 = a + 1e-9L, y0 = -2;
    PixelPenView view = defaultView();
    NoEscape noEscape;
    Recorder recorder;
    runRelaySystem(plant, {K::DeadZone, double(a)}, x0, y0, view, noEscape, &recorder);
    ASSERT_FALSE(recorder.switchings.empty());
    const Switching first = recorder.switchings.front();
    EXPECT_EQ(first.u, +1);
    // x0 + y0 t - t^2/2 = -a
    const long double t = y0 + std::sqrt(y0 * y0 + 2 * (x0 + a));
    EXPECT_NEAR(double(first.t), double(t), 1e-12);
    EXPECT_NEAR(double(first.x), double(-a), 1e-12);
}

TEST(RelayRun, WithDelayTheSwitchingsAtTheFirstTwoPointsAreIgnored) {
    // Fast through a narrow dead zone: the first point is inside it, the second beyond it.
    // Neither switching is queued, so the plant keeps -1 to the end.
    PlantModel plant{PlantKind::DoubleIntegrator};
    plant.tau = 0.5;
    PixelPenView view = defaultView();
    NoEscape noEscape;
    Recorder recorder;
    const RunEnd end =
        runRelaySystem(plant, {K::DeadZone, 0.01}, 0.0100001L, -10, view, noEscape, &recorder);
    EXPECT_TRUE(recorder.switchings.empty());
    EXPECT_EQ(end.reason, RunEndReason::Time);
    EXPECT_NEAR(double(end.x), double(parabola(0.0100001L, -10, -1, end.t)), 1e-6);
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
