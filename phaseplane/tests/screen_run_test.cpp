// Runs drawn on the screen from the investigation: the switching lines of every relay kind in
// the program's phase frame, and a phase portrait built by clicks.

#include "phaseplane/shell/screen_run.h"
#include "phaseplane/shell/plant_selection.h"
#include "phaseplane/shell/run_command.h"
#include "platform/host/shot.h"
#include "platform/testing/program_run.h"
#include "platform/testing/temporary_folder.h"
#include "platform/text/whole_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>

namespace phaseplane {
namespace {

// The program's phase frame at 640x480: (20, 10)-(620, 319), x and y from -10 to 10.
constexpr int originColumn = 320, originRow = 164;
constexpr int top = 11, bottom = 318;  // inside the border
int column(double x) { return originColumn + int(x * 30); }

struct Screen {
    std::function<int(int, int)> pixel;
    // How many pixels of the colour the column has from row `from` to row `to`.
    int countInColumn(int colour, int x, int from, int to) const {
        int n = 0;
        for (int y = from; y <= to; ++y) n += pixel(x, y) == colour;
        return n;
    }
    // How many runs of other colours lie between pixels of the colour in the column.
    int gapsInColumn(int colour, int x, int from, int to) const {
        int n = 0;
        for (int y = from + 1; y <= to; ++y)
            n += pixel(x, y - 1) == colour && pixel(x, y) != colour;
        return n;
    }
};

// The session's relay run from the start point, then `afterRun` (keys and clicks of the
// script); `check` looks at the screen as the run left it.
// Also for the time-optimal types: `control` other than Relay takes the curve or the line.
struct Investigated {
    PlantKind kind = PlantKind::TwoLags;
    RelayCharacteristic relay;
    double delay = 0;
    ControllerType control = ControllerType::Relay;
    double x0 = 1, y0 = 1;
    HandLine line = {};
};

void runAndLook(const Investigated& system, std::string_view afterRun,
                const std::function<void(const Screen&, double x0, double y0)>& check,
                const std::function<void(const platform::Display&)>& picture = {}) {
    platform::testing::ProgramRun run;
    run.keys(afterRun);
    const platform::testing::ProgramEnd end = run.run([&](platform::Pc& pc) {
        pc.graphics().start(platform::VideoMode::Graphics640x480x16);
        Session session(pc);
        session.plant = makeChosenPlantCard(pc, system.kind);
        session.plant->plant.T1 = 1;
        session.plant->plant.T2 = 0.5;
        session.plant->plant.tau = system.delay;
        session.relay =
            ChosenRelay{makeRelayCard(pc, system.relay.kind, 0, 0, 100, 100), system.relay};
        session.controller = system.control;
        session.handLine = system.line;
        double x0 = system.x0, y0 = system.y0;
        runOnScreen(session, x0, y0);
        const platform::Display& display = pc.display();
        check(Screen{[&display](int x, int y) { return display.graphics().pixel(x, y); }}, x0, y0);
        if (picture) picture(display);
        return 0;
    });
    EXPECT_EQ(end.code(), 0);
}

// A switching line in one column: its rows, and whether it is dashed.
struct ColumnLine {
    double x;
    int from, to;
    bool dashed;
};

TEST(ScreenRun, EveryRelayKindDrawsItsSwitchingLinesInRed) {
    const int upper = originRow - 1, lower = originRow + 1;
    const struct {
        RelayKind kind;
        std::vector<ColumnLine> lines;
    } cases[] = {
        {RelayKind::Ideal, {{0, top, bottom, false}}},
        {RelayKind::DeadZone, {{-2, top, bottom, false}, {2, top, bottom, false}}},
        {RelayKind::Hysteresis, {{-2, lower, bottom, false}, {2, top, upper, false}}},
        {RelayKind::NegativeHysteresis, {{-2, top, bottom, true}, {2, top, bottom, true}}},
        {RelayKind::DeadZoneHysteresis,
         {{-4, lower, bottom, false},
          {2, lower, bottom, false},
          {-2, top, upper, false},
          {4, top, upper, false}}},
        {RelayKind::DeadZoneNegativeHysteresis,
         {{-4, top, bottom, true},
          {-2, top, bottom, true},
          {2, top, bottom, true},
          {4, top, bottom, true}}},
    };
    for (const auto& c : cases) {
        runAndLook({PlantKind::TwoLags, {c.kind, 2, 4}}, "Space",
                   [&](const Screen& screen, double, double) {
                       for (const ColumnLine& line : c.lines) {
                           const int rows = line.to - line.from + 1;
                           const int red =
                               screen.countInColumn(4, column(line.x), line.from, line.to);
                           if (line.dashed) {
                               EXPECT_GT(red, rows * 3 / 10) << int(c.kind) << " x " << line.x;
                               EXPECT_LT(red, rows * 85 / 100) << int(c.kind) << " x " << line.x;
                               // Dashes all the way: a gap at least every 20 rows.
                               EXPECT_GE(screen.gapsInColumn(4, column(line.x), line.from, line.to),
                                         rows / 20)
                                   << int(c.kind) << " x " << line.x;
                           } else {
                               EXPECT_GT(red, rows * 9 / 10) << int(c.kind) << " x " << line.x;
                           }
                       }
                   });
    }
}

TEST(ScreenRun, HalfLinesLeaveTheOtherHalfFree) {
    runAndLook({PlantKind::TwoLags, {RelayKind::Hysteresis, 2, 0}}, "Space",
               [](const Screen& screen, double, double) {
                   EXPECT_LE(screen.countInColumn(4, column(-2), top, originRow - 2), 2);
                   EXPECT_LE(screen.countInColumn(4, column(2), originRow + 2, bottom), 2);
               });
}

TEST(ScreenRun, LeadRelayDrawsItsLineAcrossTheFrame) {
    // y = -x/T with T = 1: through (-8, 8) and (8, -8).
    runAndLook({PlantKind::TwoLags, {RelayKind::Lead, 1, 0}}, "Space",
               [](const Screen& screen, double, double) {
                   for (const double x : {-8.0, -5.0, 5.0, 8.0}) {
                       const int row = originRow - int(std::nearbyint(-x * 15.45));
                       int red = 0;
                       for (int dx = -2; dx <= 2; ++dx) {
                           red += screen.countInColumn(4, column(x) + dx, row - 2, row + 2);
                       }
                       EXPECT_GT(red, 2) << x;
                   }
               });
}

TEST(ScreenRun, ClicksInThePhaseFrameAddRunsToThePicture) {
    // After the run from (1, 1): clicks at (6, 6.73) and (-6, -3.5), a click outside the
    // frame that starts nothing, then a key.
    const int x1 = column(6), y1 = 60, x2 = column(-6), y2 = 218;
    const std::string script = "click " + std::to_string(x1) + " " + std::to_string(y1) +
                               " click " + std::to_string(x2) + " " + std::to_string(y2) +
                               " click 630 470 Space";
    runAndLook({PlantKind::TwoLags, {RelayKind::Ideal, 0, 0}}, script,
               [&](const Screen& screen, double x0, double y0) {
                   const auto whiteNear = [&](int x, int y) {
                       int n = 0;
                       for (int dx = -1; dx <= 1; ++dx) {
                           n += screen.countInColumn(15, x + dx, y - 1, y + 1);
                       }
                       return n;
                   };
                   EXPECT_GT(whiteNear(column(1), originRow - 15), 0) << "the first run stays";
                   EXPECT_GT(whiteNear(x1, y1), 0) << "the second run starts at its click";
                   EXPECT_GT(whiteNear(x2, y2), 0) << "the third run starts at its click";
                   EXPECT_DOUBLE_EQ(x0, -6);
                   EXPECT_DOUBLE_EQ(y0, (originRow - y2) / (309.0 / 20));
               });
}

// Red pixels in the phase frame off the ideal relay's switching line (x = 0): the marks of
// a delayed run, a disc of radius 3 each.
int redOffTheLine(const Screen& screen) {
    int n = 0;
    for (int x = 21; x <= 619; ++x) {
        if (x != originColumn) n += screen.countInColumn(4, x, top, bottom);
    }
    return n;
}

TEST(ScreenRun, ADelayedRunMarksWhereTheSwitchingsReachThePlant) {
    runAndLook({PlantKind::TwoLags, {RelayKind::Ideal, 0, 0}, 0.5}, "Space",
               [](const Screen& screen, double, double) { EXPECT_GE(redOffTheLine(screen), 6); });
    runAndLook({PlantKind::TwoLags, {RelayKind::Ideal, 0, 0}}, "Space",
               [](const Screen& screen, double, double) { EXPECT_EQ(redOffTheLine(screen), 0); });
}

// Whether a pixel of the colour lies within two pixels of the world point.
bool near(const Screen& screen, int colour, double x, double y) {
    const int row = originRow - int(std::nearbyint(y * 309.0 / 20));
    int n = 0;
    for (int dx = -2; dx <= 2; ++dx)
        n += screen.countInColumn(colour, column(x) + dx, row - 2, row + 2);
    return n > 0;
}

TEST(ScreenRun, DoubleIntegratorSwitchesOnTheDrawnOptimalCurve) {
    // From (1, 0) under -1: x = 1 - t^2/2, y = -t, to the curve x = y^2/2 at (0.5, -1), then
    // along it to the origin under +1.
    Investigated system{PlantKind::DoubleIntegrator, {}, 0, ControllerType::OptimalCurve, 1, 0};
    runAndLook(system, "Space", [](const Screen& screen, double x0, double y0) {
        EXPECT_TRUE(near(screen, 4, 0.5, -1)) << "the curve passes the switching point";
        EXPECT_TRUE(near(screen, 4, -0.5, 1)) << "and its mirror image";
        EXPECT_TRUE(near(screen, 14, 0.5, -1)) << "the trajectory reaches it";
        EXPECT_TRUE(near(screen, 14, 0.875, -0.5)) << "on the first arc";
        EXPECT_TRUE(near(screen, 14, 0.125, -0.5)) << "on the curve after the switching";
        EXPECT_FALSE(near(screen, 14, 0.5, 1)) << "nowhere off its way";
        EXPECT_EQ(x0, 1);
        EXPECT_EQ(y0, 0);
    });
}

// Points of the optimal curve's branch in the fourth quadrant: the plant's trajectory that
// reaches the origin under +K, followed backwards in time from the origin by Runge-Kutta
// steps on x'' + a1 x' + a2 x = g (g = K/A, the plant K/(A p^2 + B p + C) the card shows; with
// a root at zero the plant is x'' + a1 x' = |a1| K). Its first arc only: it ends where y comes back
// to 0.
std::vector<std::pair<double, double>> curveBranch(double a1, double a2, double g) {
    const auto rate = [&](double x, double y) { return std::pair{y, g - a1 * y - a2 * x}; };
    std::vector<std::pair<double, double>> points;
    double x = 0, y = 0;
    const double h = -1e-4;
    for (int i = 1; i <= 60000; ++i) {
        const auto [k1x, k1y] = rate(x, y);
        const auto [k2x, k2y] = rate(x + h / 2 * k1x, y + h / 2 * k1y);
        const auto [k3x, k3y] = rate(x + h / 2 * k2x, y + h / 2 * k2y);
        const auto [k4x, k4y] = rate(x + h * k3x, y + h * k3y);
        x += h / 6 * (k1x + 2 * k2x + 2 * k3x + k4x);
        y += h / 6 * (k1y + 2 * k2y + 2 * k3y + k4y);
        if (y >= 0 || std::fabs(x) > 9.5 || std::fabs(y) > 9.5) break;
        if (i % 2500 == 0 && std::hypot(x, y / 2) > 0.3) points.emplace_back(x, y);
    }
    return points;
}

TEST(ScreenRun, EveryOptimalCurveIsDrawnWhereThePlantReachesTheOrigin) {
    // T1 = 1, T2 = 0.5 (T = 1), K = 1; a1 = B/A, a2 = C/A, g = K/A.
    const struct {
        PlantKind kind;
        double a1, a2, g;
    } cases[] = {
        {PlantKind::DoubleIntegrator, 0, 0, 1},     // D
        {PlantKind::LagIntegrator, 1, 0, 1},        // I
        {PlantKind::UnstableIntegrator, -1, 0, 1},  // N
        {PlantKind::SecondOrder, 0.5, 1, 1},        // C, stable
        {PlantKind::NegativeDamping, -0.5, 1, 1},   // C, unstable
        {PlantKind::TwoLags, 3, 2, 2},              // S0
        {PlantKind::UnstableAndLag, 1, -2, 2},      // S
        {PlantKind::TwoUnstable, -3, 2, 2},         // U
    };
    for (const auto& c : cases) {
        const auto branch = curveBranch(c.a1, c.a2, c.g);
        ASSERT_GE(branch.size(), 3u) << int(c.kind);
        Investigated system{c.kind, {}, 0, ControllerType::OptimalCurve, 1, 1};
        runAndLook(system, "Space", [&](const Screen& screen, double, double) {
            for (const auto& [x, y] : branch) {
                EXPECT_TRUE(near(screen, 4, x, y)) << int(c.kind) << ": " << x << " " << y;
                EXPECT_TRUE(near(screen, 4, -x, -y)) << int(c.kind) << ": " << -x << " " << -y;
            }
        });
    }
}

TEST(ScreenRun, AHandBuiltLineOfThreePointsIsDrawnAndRunOn) {
    Investigated system{PlantKind::DoubleIntegrator, {}, 0, ControllerType::HandLine, 5, 0};
    system.line = *handLineThrough({{1, -1}, {3, -2}, {6, -2.5}});
    runAndLook(system, "Space", [](const Screen& screen, double, double) {
        // The line in red through its vertices and their mirror images.
        for (const auto& [x, y] : {std::pair{1.0, -1.0}, {3.0, -2.0}, {-3.0, 2.0}, {6.0, -2.5}}) {
            EXPECT_TRUE(near(screen, 4, x, y)) << x << " " << y;
        }
        // The run from (5, 0) under -1 (right of the line) in yellow.
        EXPECT_TRUE(near(screen, 14, 5, 0));
        EXPECT_TRUE(near(screen, 14, 4.5, -1));  // x = 5 - t^2/2, y = -t at t = 1
    });
}

TEST(ScreenRun, AStartOutsideTheRangesIsMovedInsideAndShown) {
    Investigated system{PlantKind::DoubleIntegrator, {}, 0, ControllerType::OptimalCurve, 50, -50};
    runAndLook(system, "Space", [](const Screen&, double x0, double y0) {
        EXPECT_EQ(x0, 10 / 1.6);
        EXPECT_EQ(y0, 10 / 1.2);
    });
}

// The picture the batch mode writes with --png for the description.
std::string batchPicture(const std::string& description) {
    platform::testing::TemporaryFolder folder{"phaseplane"};
    const std::filesystem::path file = folder.path() / "run.png";
    const std::string fileName = file.string();
    const std::string_view args[] = {description, "--png", fileName};
    std::ostringstream out, err;
    EXPECT_EQ(runRunCommand(args, out, err), 0) << err.str();
    const platform::Result<std::string> content = platform::readWholeFile(file);
    return content.ok() ? content.value() : "";
}

TEST(ScreenRun, TheScreenShowsWhatTheBatchModeDraws) {
    const struct {
        Investigated system;
        const char* description;
    } cases[] = {
        {{PlantKind::DoubleIntegrator, {}, 0, ControllerType::OptimalCurve, 1, 0},
         "plant=5 control=optimal x0=1 y0=0"},
        {{PlantKind::TwoLags, {RelayKind::DeadZone, 2, 0}},
         "plant=6 T1=1 T2=0.5 control=relay relay=2 a=2"},
        {{PlantKind::TwoLags, {RelayKind::Ideal, 0, 0}, 0.3},
         "plant=6 T1=1 T2=0.5 tau=0.3 control=relay relay=1"},
        {{PlantKind::DoubleIntegrator, {}, 0.2, ControllerType::OptimalCurve, 1, 0},
         "plant=5 tau=0.2 control=optimal x0=1 y0=0"},
    };
    for (const auto& c : cases) {
        const std::string batch = batchPicture(c.description);
        ASSERT_FALSE(batch.empty()) << c.description;
        runAndLook(
            c.system, "Space", [](const Screen&, double, double) {},
            [&](const platform::Display& display) {
                EXPECT_EQ(platform::encodePng(display.render()), batch) << c.description;
            });
    }
}

// The switching table is one of the program's screens: Alt-X and F10 end the program there
// too, with status 0, and the run's screen is not come back to.
TEST(ScreenRun, TheSwitchingTableEndsTheProgramOnAltXAndF10) {
    for (const char* script : {"F2 Alt-X", "F2 PgDn F10"}) {
        bool back = false;
        runAndLook({}, script, [&](const Screen&, double, double) { back = true; });
        EXPECT_FALSE(back) << script;
    }
}

}  // namespace
}  // namespace phaseplane
