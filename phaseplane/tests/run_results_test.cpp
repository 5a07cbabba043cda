#include "phaseplane/shell/run_results.h"
#include "phaseplane/sim/optimal_run.h"
#include "phaseplane/sim/pixel_pen.h"
#include "phaseplane/sim/relay_run.h"
#include "phaseplane/switching/switching_source.h"
#include "platform/testing/temporary_folder.h"
#include "platform/text/cp866.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/whole_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace phaseplane {
namespace {

using namespace platform::literals;

class NoEscape final : public EscapeWatch {
public:
    bool escapePressed() override { return false; }
};

// A relay run of the program's frames (|x| < X, |y| < Y, process time T), kept as the
// screens keep it.
LastRun relayRun(PlantModel plant, RelayCharacteristic relay, double T, double X = 10) {
    LastRun run;
    run.plant = plant;
    run.relay = relay;
    run.phase = frameGeometry(20, 10, 620, 319, -X, X, -X, X);
    run.time = frameGeometry(20, 329, 620, 474, 0, T, -X, X);
    PixelPenView view(run.phase, run.time);
    NoEscape escape;
    run.x0 = 1;
    run.y0 = 0;
    run.end = runRelaySystem(plant, relay, run.x0, run.y0, view, escape, &run.record);
    return run;
}

PlantModel lagIntegrator(double tau = 0) {
    PlantModel plant;
    plant.kind = PlantKind::LagIntegrator;
    plant.T1 = 1;
    plant.tau = tau;
    return plant;
}

// A row read back: the numbers the table shows, to its 5 decimals.
struct Row {
    int n;
    double t, x, y;
    char before[3], after[3], line[16];
    double dt, detected;
    int fields;
};

Row readRow(const std::string& text) {
    Row r{};
    r.fields = std::sscanf(text.c_str(), "%d %lf %lf %lf %2s->%2s %15s %lf %lf", &r.n, &r.t, &r.x,
                           &r.y, r.before, r.after, r.line, &r.dt, &r.detected);
    return r;
}

TEST(SwitchingTable, ARowForEverySwitchingAndOneForTheEnd) {
    const LastRun run = relayRun(lagIntegrator(), {RelayKind::Hysteresis, 0.1, 0}, 10);
    const std::vector<std::string> table = switchingTable(run);
    ASSERT_EQ(table.size(), run.record.events.size() + 2);
    EXPECT_EQ(table[0].find("обнаружено"_cp866), std::string::npos);
    long double previous = 0;
    for (std::size_t i = 0; i < run.record.events.size(); ++i) {
        const SwitchEvent& e = run.record.events[i];
        const Row r = readRow(table[i + 1]);
        ASSERT_EQ(r.fields, 8) << table[i + 1];
        EXPECT_EQ(r.n, int(i) + 1);
        EXPECT_NEAR(r.t, double(e.t), 5e-6);
        EXPECT_NEAR(r.x, double(e.x), 5e-6);
        EXPECT_NEAR(r.y, double(e.y), 5e-6);
        EXPECT_NEAR(r.dt, double(e.t - previous), 5e-6);
        EXPECT_EQ(std::string(r.after), e.after > 0 ? "+1" : "-1");
        EXPECT_EQ(std::string(r.line), e.line.c > 0 ? "x=0.1" : "x=-0.1");
        EXPECT_LE(table[i + 1].size(), 79u);
        previous = e.t;
    }
    EXPECT_NE(table.back().find("конец: время вышло"_cp866), std::string::npos) << table.back();
}

TEST(SwitchingTable, WithADelayTellsWhenEachSwitchingWasFound) {
    const LastRun run = relayRun(lagIntegrator(0.2), {RelayKind::Hysteresis, 0.1, 0}, 10);
    const std::vector<std::string> table = switchingTable(run);
    EXPECT_NE(table[0].find("обнаружено"_cp866), std::string::npos);
    ASSERT_GT(table.size(), 3u);
    for (std::size_t i = 0; i < run.record.events.size(); ++i) {
        const Row r = readRow(table[i + 1]);
        ASSERT_EQ(r.fields, 9) << table[i + 1];
        EXPECT_NEAR(r.detected, double(run.record.events[i].detected), 5e-6);
        EXPECT_LT(r.detected, r.t);
    }
}

TEST(SwitchingTable, SlidingRowsStandAmongTheSwitchingsInTimeOrder) {
    LastRun run;
    run.controller = ControllerType::HandLine;
    for (long double t : {1.0L, 2.0L, 4.0L}) {
        SwitchEvent e;
        e.t = e.detected = t;
        e.before = -1;
        e.after = 1;
        run.record.switching(e);
    }
    run.record.sliding(true, 3, 0.5, -0.5);
    run.record.sliding(false, 5, 0.1, -0.1);
    run.end = {RunEndReason::Origin, 6, 0, 0};
    const std::vector<std::string> table = switchingTable(run);
    ASSERT_EQ(table.size(), 7u);
    EXPECT_NE(table[3].find("скольжение по линии"_cp866), std::string::npos) << table[3];
    EXPECT_NE(table[4].find("линия"_cp866), std::string::npos) << table[4];
    EXPECT_NE(table[5].find("сход с линии"_cp866), std::string::npos) << table[5];
    EXPECT_NE(table[6].find("конец: начало координат"_cp866), std::string::npos);
    EXPECT_EQ(run.record.switchingCount(), 3);
    EXPECT_EQ(run.record.slideCount(), 1);
}

// A run that diverges reaches values far wider than the columns' 5 decimals allow: each still
// stands in its column with a blank before it (fewer decimals, then the exponent form), the
// longest line name included, and no row passes the 80th column, so the table reads true.
TEST(SwitchingTable, WideValuesKeepToTheirColumns) {
    LastRun run;
    run.plant.tau = 0.5;  // the column of the detection times too
    struct Case {
        long double t, x, y, c;
        CrossedLine::Kind kind;
    };
    const std::vector<Case> cases = {
        {1.87294, -1633.772351, -3649.996739, 0, CrossedLine::Kind::Abscissa},
        {4.215689, 5400.959094, 11935.757125, 99.999999, CrossedLine::Kind::Lead},
        {6.580679, -17750.767096, -39098.612833, -99.99999, CrossedLine::Kind::Abscissa},
        {8.489867, 3716.183142, 101221.463805, 12.345678, CrossedLine::Kind::Lead},
        {999.999999, 1.2345678e12, -3.5e15, 0.00001, CrossedLine::Kind::Lead},
    };
    long double previous = 0;
    for (const Case& c : cases) {
        SwitchEvent e;
        e.t = c.t;
        e.x = c.x;
        e.y = c.y;
        e.detected = c.t - 0.5L;
        e.before = c.x > 0 ? 1 : -1;
        e.after = -e.before;
        e.line = {c.kind, c.c};
        run.record.switching(e);
    }
    run.end = {RunEndReason::Diverged, 1000, 50289.463897, -100370.210447};
    const std::vector<std::string> table = switchingTable(run);
    ASSERT_EQ(table.size(), cases.size() + 2);
    const auto near = [](double shown, long double value) {
        const double v = double(value);
        return std::abs(shown - v) <= std::max(5e-6, 5e-4 * std::abs(v));
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string& text = table[i + 1];
        SCOPED_TRACE(text);
        EXPECT_LE(text.size(), 80u);
        const Row r = readRow(text);
        ASSERT_EQ(r.fields, 9);
        EXPECT_TRUE(near(r.t, cases[i].t));
        EXPECT_TRUE(near(r.x, cases[i].x));
        EXPECT_TRUE(near(r.y, cases[i].y));
        EXPECT_TRUE(near(r.dt, cases[i].t - previous));
        EXPECT_TRUE(near(r.detected, cases[i].t - 0.5L));
        // t, x and y each begin with a blank, where the heading's columns begin.
        for (std::size_t at : {4u, 14u, 25u}) EXPECT_EQ(text[at], ' ');
        previous = cases[i].t;
    }
    EXPECT_NE(table[2].find(" x+100y=0 "), std::string::npos);
    EXPECT_NE(table[4].find(" x+12.34568y=0 "), std::string::npos);
    double t = 0, x = 0, y = 0;
    ASSERT_EQ(std::sscanf(table.back().c_str(), "%lf %lf %lf", &t, &x, &y), 3) << table.back();
    EXPECT_TRUE(near(t, 1000));
    EXPECT_TRUE(near(x, 50289.463897));
    EXPECT_TRUE(near(y, -100370.210447));
    EXPECT_LE(table.back().size(), 80u);
}

TEST(SwitchingTable, IsWrittenWholeInCp866WithCrLf) {
    const LastRun run = relayRun(lagIntegrator(), {RelayKind::Hysteresis, 0.1, 0}, 10);
    platform::testing::TemporaryFolder folder{"events"};
    const std::filesystem::path file = folder / eventsFileName;
    ASSERT_TRUE(saveSwitchingTable(run, file).ok());
    std::string expected;
    for (const std::string& line : switchingTable(run)) expected += line + "\r\n";
    const platform::Result<std::string> written = platform::readWholeFile(file);
    ASSERT_TRUE(written.ok());
    EXPECT_EQ(written.value(), expected);
    EXPECT_NE(written.value().find("линия"_cp866), std::string::npos);

    // A folder where the file should be: refused with the file's name, nothing written.
    std::filesystem::create_directory(folder / "taken");
    const platform::Outcome refused = saveSwitchingTable(run, folder / "taken");
    EXPECT_FALSE(refused.ok());
}

TEST(TheoryLines, TheMeasuredCycleBesideThePrediction) {
    const LastRun run = relayRun(lagIntegrator(), {RelayKind::Hysteresis, 0.1, 0}, 100);
    const std::vector<std::string> lines = theoryLines(run);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "предельный цикл: амплитуда 0.23445, период 2.84725"_cp866);
    EXPECT_EQ(lines[1], "прогноз: амплитуда 0.24098, период 2.86573, устойчивый"_cp866);
    // (0.240981 - 0.234453) / 0.234453 and (2.865727 - 2.847246) / 2.847246.
    EXPECT_EQ(lines[2], "расхождение: амплитуда +2.8%, период +0.6%"_cp866);
}

TEST(TheoryLines, TheWaitingRunSaysItsCycleAtOnce) {
    const LastRun cycle = relayRun(lagIntegrator(), {RelayKind::Hysteresis, 0.1, 0}, 100);
    EXPECT_EQ(waitingHint(cycle),
              "предельный цикл: амплитуда 0.23445, период 2.84725  F2-таблица F3-теория"_cp866);
    const LastRun none = relayRun(lagIntegrator(), {RelayKind::Ideal, 0, 0}, 20);
    EXPECT_EQ(waitingHint(none), "F1-помощь F2-переключения F3-теория Enter-продолжить"_cp866);
}

TEST(TheoryLines, SayWhatIsNotThere) {
    const LastRun ideal = relayRun(lagIntegrator(), {RelayKind::Ideal, 0, 0}, 20);
    EXPECT_EQ(theoryLines(ideal), (std::vector<std::string>{"предельный цикл не установился"_cp866,
                                                            "цикл не предсказан"_cp866}));
    const LastRun lead = relayRun(lagIntegrator(), {RelayKind::Lead, 0.5, 0}, 20);
    EXPECT_EQ(theoryLines(lead)[1], "для реле на x+Ty описывающая функция не строится"_cp866);
}

TEST(TheoryLines, TheHandLineAgainstTheOptimalCurve) {
    LastRun run;
    run.controller = ControllerType::HandLine;
    run.plant.kind = PlantKind::DoubleIntegrator;
    run.phase = frameGeometry(20, 10, 620, 319, -10, 10, -10, 10);
    run.time = frameGeometry(20, 329, 620, 474, 0, 20, -10, 10);
    PixelPenView view(run.phase, run.time);
    NoEscape escape;
    run.x0 = 2;
    run.y0 = 0;
    const std::optional<HandLine> line = handLineThrough({{1, -1}});
    ASSERT_TRUE(line);
    run.end = runOptimalSystem(run.plant, handLineSwitching(*line), run.x0, run.y0, view, escape,
                               &run.record);
    const std::vector<std::string> lines = theoryLines(run);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("время до начала координат "_cp866, 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("по оптимальной кривой 2.8"_cp866), std::string::npos) << lines[0];
    // The line y = -x is too steep to hold at x = 1.236: the point slides from x = 0.764
    // and reaches the origin at 5.533, 2.729 after the optimal curve.
    EXPECT_EQ(lines[1].rfind("потеря времени 2.7"_cp866, 0), 0u) << lines[1];
    EXPECT_NE(lines[2].find("участков скольжения 1"_cp866), std::string::npos) << lines[2];
}

// A stall names the faster of the plant's fastest mode and the control's time of a rate
// pixel, beside the time pixel, when it lies far below it; else the work the run spent. The
// modes come from their roots: (p + 1e5)(p - 0.65), and -1 +- 1000i. Every text fits the
// status line after "Расчет остановлен: " (77 characters in all).
TEST(RunResults, AStallNamesWhatLiesFarBelowTheTimePixel) {
    const long double l1 = -1e5L, l2 = 0.65L;
    const RunStall fastMode = stallOf(1'000'001, false, -(l1 + l2), l1 * l2, 1, 1, 0.0025L);
    EXPECT_NEAR(double(fastMode.fastest), 1e-5, 1e-18);
    // The rate pixel of 1 under an acceleration of 1 takes a second: the mode is named.
    EXPECT_EQ(stallText(fastMode), "постоянная времени 1e-05 с, пиксель t 0.0025 с"_cp866);

    // The complex pair turns in 1/|root|; a rate pixel of 0.01 under K/A = 1e6 takes 1e-8 s.
    const RunStall turning = stallOf(1'000'001, false, 2, 1 + 1e6L, 1e6L, 0.01L, 0.05L);
    EXPECT_NEAR(double(turning.fastest), 1 / std::sqrt(1e6 + 1), 1e-15);
    EXPECT_NEAR(double(turning.control), 1e-8, 1e-20);
    EXPECT_EQ(stallText(turning), "K/A: пиксель скорости за 1e-08 с, пиксель t 0.05 с"_cp866);

    // The double integrator has no mode; within a hundred times of the pixel nothing is named.
    const RunStall none = stallOf(200'001, true, 0, 0, 1, 0.01L, 0.5L);
    EXPECT_TRUE(std::isinf(none.fastest));
    EXPECT_EQ(stallText(none), "200001 шагов на месте, переключения не удается найти"_cp866);
    const RunStall spent = stallOf(2'000'001, false, 0, 0, 1, 0.01L, 0.5L);
    EXPECT_EQ(stallText(spent), "2000001 шагов расчета, переключения не удается найти"_cp866);

    // The longest texts: times of seven characters each.
    const RunStall widest = stallOf(1, false, 0, 0, 1, 1.23e-9L, 0.000123L);
    EXPECT_LE(("Расчет остановлен: "_cp866 + stallText(widest)).size(), 77u) << stallText(widest);
    EXPECT_LE(("Расчет остановлен: "_cp866 +
               stallText(stallOf(1, false, -(l1 + l2), l1 * l2, 1e12L, 1, 0.000123L)))
                  .size(),
              77u);
}

}  // namespace
}  // namespace phaseplane
