#include "phaseplane/sim/optimal_run.h"
#include "phaseplane/sim/relay_run.h"
#include "phaseplane/switching/switching_source.h"
#include "phaseplane/tests/headless_run.h"
#include "phaseplane/theory/hand_line_score.h"
#include "phaseplane/theory/limit_cycle.h"
#include "phaseplane/theory/run_record.h"

#include <gtest/gtest.h>

#include <cmath>

namespace phaseplane {
namespace {

PlantModel lagIntegrator() {
    PlantModel plant;
    plant.kind = PlantKind::LagIntegrator;
    plant.T1 = 1;
    return plant;
}

std::optional<MeasuredCycle> cycleOf(const PlantModel& plant, const RelayCharacteristic& relay,
                                     long double x0, long double y0, RunRecord& record) {
    PixelPenView view = defaultView();
    NoEscape escape;
    runRelaySystem(plant, relay, x0, y0, view, escape, &record);
    return measureCycle(record, plant, view.phaseFrame().geometry());
}

// The exact cycles of a hysteresis relay on 1/(p(p+1)), from an event-driven high-precision
// solver.
TEST(MeasuredCycle, HysteresisOnALagIntegratorIsTheExactCycle) {
    struct Case {
        double a, A, period;
    };
    for (const Case& c : {Case{0.1, 0.234453, 2.847246}, Case{0.05, 0.145226, 2.208280},
                          Case{0.3, 0.512559, 4.403114}}) {
        RunRecord record;
        const std::optional<MeasuredCycle> cycle =
            cycleOf(lagIntegrator(), {RelayKind::Hysteresis, c.a, 0}, 1, 0, record);
        ASSERT_TRUE(cycle) << c.a;
        EXPECT_NEAR(double(cycle->A), c.A, 1e-4) << c.a;
        EXPECT_NEAR(double(cycle->period), c.period, 1e-4) << c.a;
        // One turn: two switchings, the same one at both ends.
        EXPECT_EQ(cycle->last - cycle->first, 2u);
        EXPECT_EQ(cycle->last, record.events.size() - 1);
    }
}

TEST(MeasuredCycle, NoneWhereTheRunDidNotSettle) {
    // The ideal relay drives the lag integrator to the origin.
    RunRecord toOrigin;
    EXPECT_FALSE(cycleOf(lagIntegrator(), {RelayKind::Ideal, 0, 0}, 1, 0, toOrigin));
    // Still far from its cycle when the switchings end.
    std::vector<SwitchEvent> early(
        toOrigin.events.begin(),
        toOrigin.events.begin() + std::min<std::size_t>(2, toOrigin.events.size()));
    EXPECT_FALSE(measureCycle(early, lagIntegrator(), defaultView().phaseFrame().geometry()));
    RunRecord spiral;
    PlantModel doubleIntegrator;
    doubleIntegrator.kind = PlantKind::DoubleIntegrator;
    EXPECT_FALSE(cycleOf(doubleIntegrator, {RelayKind::Hysteresis, 0.1, 0}, 0.5, 0, spiral));
    EXPECT_GT(spiral.events.size(), 4u);
}

// A chattering on one line returns to the same point within a pixel: no cycle to speak of.
TEST(MeasuredCycle, AChatteringOnALineIsNoCycle) {
    std::vector<SwitchEvent> events;
    for (int i = 0; i < 6; ++i) {
        SwitchEvent e;
        e.t = 1 + i * 1e-4L;
        e.x = -0.3L + (i % 2) * 1e-5L;
        e.y = 0.1L;
        e.before = i % 2 ? 1 : -1;
        e.after = -e.before;
        e.line = {CrossedLine::Kind::Abscissa, -0.3L};
        events.push_back(e);
    }
    EXPECT_FALSE(measureCycle(events, lagIntegrator(), defaultView().phaseFrame().geometry()));
}

// A cycle that slides along a line on its way has no closed form between its switchings.
TEST(MeasuredCycle, NoneAcrossASlidingSegment) {
    RunRecord record;
    for (int i = 0; i < 6; ++i) {
        SwitchEvent e;
        e.t = 1 + i;
        e.x = i % 2 ? 0.1L : -0.1L;
        e.y = i % 2 ? 0.6L : -0.6L;
        e.before = i % 2 ? 1 : -1;
        e.after = -e.before;
        e.line = {CrossedLine::Kind::Abscissa, e.x};
        record.switching(e);
    }
    const FrameGeometry phase = defaultView().phaseFrame().geometry();
    EXPECT_TRUE(measureCycle(record, lagIntegrator(), phase));
    record.sliding(true, 5.5, 0.2, 0.1);
    record.sliding(false, 5.7, 0.3, 0.1);
    EXPECT_FALSE(measureCycle(record, lagIntegrator(), phase));
}

struct LineRun {
    RunRecord record;
    RunEnd end;
    std::optional<LineScore> score;
};

LineRun handLineRun(std::vector<LinePoint> points, long double x0, long double y0, double tEnd) {
    PlantModel plant;
    plant.kind = PlantKind::DoubleIntegrator;
    LineRun run;
    PixelPenView view = defaultView(tEnd);
    NoEscape escape;
    const std::optional<HandLine> line = handLineThrough(points);
    EXPECT_TRUE(line);
    run.end = runOptimalSystem(plant, handLineSwitching(*line), x0, y0, view, escape, &run.record);
    run.score = scoreHandLine(plant, x0, y0, run.end, run.record, view.phaseFrame().geometry(),
                              view.timeFrame().geometry());
    return run;
}

// x + 0.5 y = 0 is the optimal curve's tangent at the switching from (1, 0): one switching
// at t = 1 and the origin at t = 2, as the optimal run.
TEST(HandLineScore, TheOptimalLineScoresNoPenalty) {
    LineRun run = handLineRun({{1, -2}}, 1, 0, 10);
    ASSERT_TRUE(run.score);
    ASSERT_EQ(run.record.events.size(), 1u);
    EXPECT_NEAR(double(run.record.events[0].t), 1, 1e-12);
    // The run ends within half a pixel of the origin (y = 1/60 apart, as long before t = 2).
    EXPECT_NEAR(double(run.score->lineTime), 2, 0.05);
    EXPECT_NEAR(double(run.score->penalty), 0, 1e-12);
    EXPECT_EQ(run.score->switchings, 1);
    EXPECT_EQ(run.score->slides, 0);
}

// A line flatter than the curve: the trajectory meets it early and slides along it, slower
// than the optimal control.
TEST(HandLineScore, AFlatterLineSlidesAndLosesTime) {
    LineRun run = handLineRun({{1, -1}}, 2, 0, 20);
    ASSERT_TRUE(run.score);
    EXPECT_GT(run.score->penalty, 1);
    EXPECT_EQ(run.score->slides, 1);
    EXPECT_GE(run.score->switchings, 1);
    EXPECT_NEAR(double(run.score->optimalTime), 2 * std::sqrt(2.0), 0.05);
}

TEST(HandLineScore, NoneWhenTheRunMissesTheOrigin) {
    LineRun run = handLineRun({{1, -2}}, 1, 0, 1.5);
    EXPECT_EQ(run.end.reason, RunEndReason::Time);
    EXPECT_FALSE(run.score);
}

}  // namespace
}  // namespace phaseplane
