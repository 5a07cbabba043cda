/*
 * Runs the relay and optimal-control simulations headless, with a listener that keeps every
 * switching they report, and checks those records against the control law. The relay test takes
 * its plant, delay and relay from a table and walks the events in order, carrying the last output
 * and time from one to the next. The optimal test runs a single start whose one switching can be
 * worked out by hand.
 */
#include "phaseplane/sim/optimal_run.h"
#include "phaseplane/sim/relay_run.h"
#include "phaseplane/switching/switching_source.h"
#include "phaseplane/tests/headless_run.h"
#include "platform/testing/case_name.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace phaseplane {
namespace {

class Events final : public RunListener {
public:
    void switching(const SwitchEvent& e) override { events.push_back(e); }
    std::vector<SwitchEvent> events;
};

struct RelayCase {
    std::string text;
    PlantKind plant;
    // A tau of zero also picks the branch of the test that wants detection and switching to
    // coincide exactly.
    double T1, T2, tau;
    RelayKind kind;
    // Thresholds on x, except for the Lead relay, where a is the factor of y in x + a y = 0; b
    // stays 0 where the relay has no second threshold.
    double a, b;
};

class SwitchEventsTest : public testing::TestWithParam<RelayCase> {};

// The record tells what the controller did: each switching lies on the line it names, the
// line is one of the relay's, and the outputs chain from one switching to the next.
TEST_P(SwitchEventsTest, EverySwitchingLiesOnTheLineItNames) {
    const RelayCase& c = GetParam();
    PlantModel plant;
    plant.kind = c.plant;
    plant.T1 = c.T1;
    plant.T2 = c.T2;
    plant.tau = c.tau;
    RelayCharacteristic relay{c.kind, c.a, c.b};
    PixelPenView view = defaultView(30);
    NoEscape escape;
    Events events;
    runRelaySystem(plant, relay, 2, 0.5, view, escape, &events);
    // Fatal, because front() below needs an event and a loop over none would pass without checking
    // anything.
    ASSERT_GE(events.events.size(), 3u);

    // Compared exactly further down, so a named line must be the very threshold and not merely
    // near it.
    const std::vector<double> lines = {0, c.a, -c.a, c.b, -c.b};
    // Seeded from the first event itself, so the chain is really tested from the second event on.
    int previous = events.events.front().before;
    long double previousTime = 0;
    for (const SwitchEvent& e : events.events) {
        EXPECT_EQ(e.before, previous);
        EXPECT_NE(e.before, e.after);
        previous = e.after;
        EXPECT_GT(e.t, previousTime);
        previousTime = e.t;
        if (c.kind == RelayKind::Lead) {
            EXPECT_EQ(e.line.kind, CrossedLine::Kind::Lead);
            EXPECT_NEAR(double(e.detectedX + c.a * e.detectedY), 0, 1e-12);
        } else {
            EXPECT_EQ(e.line.kind, CrossedLine::Kind::Abscissa);
            EXPECT_NE(std::find(lines.begin(), lines.end(), double(e.line.c)), lines.end());
            EXPECT_NEAR(double(e.detectedX), double(e.line.c), 1e-12);
        }
        if (c.tau == 0) {
            EXPECT_EQ(e.detected, e.t);
            EXPECT_EQ(e.detectedX, e.x);
            EXPECT_EQ(e.detectedY, e.y);
        } else {
            // With a delay the output changes after the line was met, and by then x has moved off
            // it.
            EXPECT_LT(e.detected, e.t);
            EXPECT_NE(e.detectedX, e.x);
        }
    }
}

const RelayCase relayCases[] = {
    {"ideal on a lag integrator with delay", PlantKind::LagIntegrator, 1, 0, 0.3, RelayKind::Ideal,
     0, 0},
    {"dead zone", PlantKind::LagIntegrator, 1, 0, 0, RelayKind::DeadZone, 0.2, 0},
    {"hysteresis", PlantKind::LagIntegrator, 1, 0, 0, RelayKind::Hysteresis, 0.1, 0},
    {"hysteresis with delay", PlantKind::LagIntegrator, 1, 0, 0.2, RelayKind::Hysteresis, 0.1, 0},
    {"negative hysteresis on an oscillator", PlantKind::SecondOrder, 1, 0.1, 0,
     RelayKind::NegativeHysteresis, 0.2, 0},
    {"dead zone with hysteresis", PlantKind::DoubleIntegrator, 1, 0, 0,
     RelayKind::DeadZoneHysteresis, 0.1, 0.3},
    {"dead zone with negative hysteresis", PlantKind::SecondOrder, 1, 0.5, 0,
     RelayKind::DeadZoneNegativeHysteresis, 0.1, 0.3},
    {"relay on x + T y with delay", PlantKind::LagIntegrator, 1, 0, 0.3, RelayKind::Lead, 0.3, 0},
};

INSTANTIATE_TEST_SUITE_P(Relays, SwitchEventsTest, testing::ValuesIn(relayCases),
                         [](const testing::TestParamInfo<RelayCase>& info) {
                             // The texts hold spaces and a plus sign, which GoogleTest doesn't
                             // accept in a test name.
                             return platform::testing::caseName(info.index, info.param.text);
                         });

TEST(SwitchEventsOptimal, TheOptimalCurveIsTheLineCrossed) {
    PlantModel plant;
    plant.kind = PlantKind::DoubleIntegrator;
    PixelPenView view = defaultView(10);
    NoEscape escape;
    Events events;
    // Under -1 from (1, 0), y = -t and x = 1 - t^2/2; at t = 1 that is (0.5, -1), on the curve x =
    // y^2/2, where the control turns to +1.
    long double x0 = 1, y0 = 0;
    runOptimalSystem(plant, optimalCurveSwitching(), x0, y0, view, escape, &events);
    ASSERT_EQ(events.events.size(), 1u);
    const SwitchEvent& e = events.events.front();
    EXPECT_EQ(e.line.kind, CrossedLine::Kind::Curve);
    EXPECT_EQ(e.before, -1);
    EXPECT_EQ(e.after, 1);
    EXPECT_NEAR(double(e.t), 1, 1e-9);
    EXPECT_EQ(e.detected, e.t);
}

}  // namespace
}  // namespace phaseplane
