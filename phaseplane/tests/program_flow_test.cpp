// The program's screens driven by key scripts as a student types them, with the session they
// leave behind checked.

#include "phaseplane/shell/controller_menu.h"
#include "phaseplane/shell/hand_line_editor.h"
#include "phaseplane/shell/investigation.h"
#include "phaseplane/shell/line_file.h"
#include "phaseplane/shell/line_source_menu.h"
#include "phaseplane/shell/main_menu.h"
#include "phaseplane/shell/plant_selection.h"
#include "phaseplane/shell/program.h"
#include "phaseplane/shell/relay_selection.h"
#include "platform/testing/program_run.h"
#include "platform/testing/temporary_folder.h"
#include "platform/tests/png_reading.h"
#include "platform/text/whole_file.h"

#include <gtest/gtest.h>

#include <functional>

namespace phaseplane {
namespace {

// Runs the screens of `body` on a 640x480 screen with the keys of the script; the exit status,
// 100 + the host's when the host ended the run (103: the script ran out while a screen still
// waited). The script's shots are written into `shots`.
int play(std::string_view script, const std::function<void(Session&)>& body,
         const std::filesystem::path& shots = {}) {
    platform::testing::ProgramRun run;
    run.keys(script);
    if (!shots.empty()) run.shots(shots);
    return run
        .run([&](platform::Pc& pc) {
            pc.graphics().start(platform::VideoMode::Graphics640x480x16);
            Session session(pc);
            body(session);
            return 0;
        })
        .code();
}

// The whole program from its titles, with the keys of the script; the exit status as play's.
int playProgram(std::string_view script) {
    platform::testing::ProgramRun run;
    run.keys(script);
    return run.run([](platform::Pc& pc) { return runPhaseplane(pc); }).code();
}

// A session with a chosen plant of the kind and, for the relay system, an ideal relay.
void choose(Session& session, PlantKind kind) {
    session.plant = makeChosenPlantCard(session.pc, kind);
    session.relay = ChosenRelay{makeRelayCard(session.pc, RelayKind::Ideal, 0, 0, 100, 100),
                                {RelayKind::Ideal, 0, 0}};
}

TEST(ProgramFlow, FirstRunGoesBackToThePlantWhenTheControllerMenuIsLeft) {
    // Kind 1 with T = 2, Esc on the controller menu; then kind 2 with T1 = 1, T2 = 0.5 and
    // the delay typed from its first digit; the relay system with the ideal relay.
    const char* script = R"(Enter "2" Enter Space Space  Esc
                            Right Enter "1" Enter "0.5" Enter "3" "5" Enter Space
                            Enter  Enter Space  Esc)";
    EXPECT_EQ(play(script,
                   [](Session& session) {
                       firstRun(session);
                       ASSERT_TRUE(session.plant);
                       EXPECT_EQ(session.plant->plant.kind, PlantKind::SecondOrder);
                       EXPECT_EQ(session.plant->plant.T1, 1);
                       EXPECT_EQ(session.plant->plant.T2, 0.5);
                       EXPECT_EQ(session.plant->plant.tau, 35);
                       EXPECT_EQ(session.controller, ControllerType::Relay);
                       ASSERT_TRUE(session.relay);
                       EXPECT_EQ(session.relay->relay.kind, RelayKind::Ideal);
                   }),
              0);
}

TEST(ProgramFlow, PlantFieldsRefuseOutOfRangeTimeConstants) {
    // Kind 2: a new card's T2 of 0 is refused (Enter on the empty field), so is 100.01; 100
    // and 0.00001 are accepted. Space keeps the delay.
    const char* script =
        R"(Right Enter "0.00001" Enter  Enter Space "100.01" Enter Space "100" Enter
                            Space Space)";
    EXPECT_EQ(play(script,
                   [](Session& session) {
                       const auto plant = selectPlant(session.pc);
                       ASSERT_TRUE(plant);
                       EXPECT_EQ(plant->plant.T1, 0.00001);
                       EXPECT_EQ(plant->plant.T2, 100);
                       EXPECT_EQ(plant->plant.tau, 0);
                   }),
              0);
}

TEST(ProgramFlow, CancellingThePlantSelectionKeepsThePlant) {
    EXPECT_EQ(play("Enter Esc  Esc",
                   [](Session& session) {
                       choose(session, PlantKind::TwoLags);
                       const PlantCard* before = session.plant.get();
                       runMainMenu(session);
                       EXPECT_EQ(session.plant.get(), before);
                   }),
              0);
}

TEST(ProgramFlow, TheTimeOptimalStructureLeavesTheRelayAlone) {
    // The optimal curve, its investigation, then back to the relay system with the relay
    // selection left: the relay is the dead zone chosen before, with its threshold.
    const char* script = R"(Down Enter  Down Enter  Enter
                            PgDn Enter  Esc
                            Down Enter  Enter  Esc
                            Esc)";
    EXPECT_EQ(play(script,
                   [](Session& session) {
                       choose(session, PlantKind::DoubleIntegrator);
                       session.relay->relay = {RelayKind::DeadZone, 2, 0};
                       runMainMenu(session);
                       EXPECT_EQ(session.controller, ControllerType::Relay);
                       EXPECT_EQ(session.relay->relay.kind, RelayKind::DeadZone);
                       EXPECT_EQ(session.relay->relay.a, 2);
                   }),
              0);
}

TEST(ProgramFlow, RelayThresholdBIsNeverBelowA) {
    // Position 3 (kind 5): a = 2, then b = 1 refused and b = 3 taken.
    const char* script = R"(Right Right Enter "2" Enter "1" Enter Space "3" Enter Space)";
    EXPECT_EQ(play(script,
                   [](Session& session) {
                       const auto relay = selectRelay(session.pc);
                       ASSERT_TRUE(relay);
                       EXPECT_EQ(relay->relay.kind, RelayKind::DeadZoneHysteresis);
                       EXPECT_EQ(relay->relay.a, 2);
                       EXPECT_EQ(relay->relay.b, 3);
                   }),
              0);
    // Esc in the b field keeps the value it had, which then is raised to a.
    EXPECT_EQ(play(R"(Right Right Enter "2" Enter Esc Space)",
                   [](Session& session) {
                       const auto relay = selectRelay(session.pc);
                       ASSERT_TRUE(relay);
                       EXPECT_EQ(relay->relay.b, 2);
                   }),
              0);
}

TEST(ProgramFlow, LeadRelayRefusesAZeroTimeConstant) {
    // Up from position 1 is position 5; Up again 2; Left from 1 is 7.
    EXPECT_EQ(play(R"(Left Enter "0" Enter Space "0.5" Enter Space)",
                   [](Session& session) {
                       const auto relay = selectRelay(session.pc);
                       ASSERT_TRUE(relay);
                       EXPECT_EQ(relay->relay.kind, RelayKind::Lead);
                       EXPECT_EQ(relay->relay.a, 0.5);
                   }),
              0);
}

TEST(ProgramFlow, TheXRangeBoundsTheStartPointAndTheTimePlot) {
    // |X| < 5; then X0 = 7 is refused (error, a key) and -4 taken; Esc leaves.
    const char* script = R"(Down Enter "5" Enter  Down Down Enter "7" Enter Space "-4" Enter  Esc)";
    EXPECT_EQ(play(script,
                   [](Session& session) {
                       choose(session, PlantKind::DoubleIntegrator);
                       investigate(session);
                       EXPECT_EQ(session.frames.phase.xMin, -5);
                       EXPECT_EQ(session.frames.phase.xMax, 5);
                       EXPECT_EQ(session.frames.time.yMin, -5);
                       EXPECT_EQ(session.frames.time.yMax, 5);
                       EXPECT_EQ(session.frames.phase.yMax, 10);
                   }),
              0);
}

TEST(ProgramFlow, InvestigationNeedsALineForTheHandLineType) {
    // It does not open: the status line says why and waits for a key (the one key).
    EXPECT_EQ(play("Space",
                   [](Session& session) {
                       choose(session, PlantKind::DoubleIntegrator);
                       session.controller = ControllerType::HandLine;
                       investigate(session);
                       EXPECT_FALSE(session.pc.keyboard().keyPressed());
                   }),
              0);
}

TEST(ProgramFlow, HandBuiltLineIsSavedToLineDatAndLoadedBack) {
    platform::testing::TemporaryFolder folder{"phaseplane"};
    platform::testing::CurrentFolder current{folder.path()};
    // Ranges kept (Space); a step of 10 pixels (Space); three points marked, one refused left
    // of the origin, End, a key; then the menu's second item loads the file.
    const char* script = R"(Space
                            Space Right Right Right Right Down Down Down Down Down Enter
                            Right Right Right Down Down Down Down Down Down Enter
                            Left Left Left Left Left Left Left Left Left Left Left Enter
                            Right Right Right Right Right Right Right Right Right Right Enter
                            End Space)";
    EXPECT_EQ(play(script,
                   [](Session& session) {
                       buildHandLine(session);
                       ASSERT_EQ(session.handLine.n(), 3);
                       for (int i = 1; i <= 3; ++i) {
                           EXPECT_GT(session.handLine.X[std::size_t(i)],
                                     session.handLine.X[std::size_t(i - 1)]);
                           EXPECT_LT(session.handLine.Y[std::size_t(i)], 0);
                       }
                   }),
              0);
    ASSERT_TRUE(std::filesystem::exists(lineFileName));
    EXPECT_EQ(play("Down Enter",
                   [](Session& session) {
                       EXPECT_EQ(chooseLineSource(session), 13);
                       EXPECT_EQ(session.controller, ControllerType::HandLine);
                       EXPECT_EQ(session.handLine.n(), 3);
                   }),
              0);
}

TEST(ProgramFlow, TheEditorTakesAHundredPointsAndDeletesThePointUnderTheCursor) {
    platform::testing::TemporaryFolder folder{"phaseplane"};
    platform::testing::CurrentFolder current{folder.path()};
    // Each Enter marks the cursor's point and moves one pixel right: 101 of them mark 100,
    // and the 101st is refused on a red status line until the next key.
    std::string script = "Space ";
    for (int i = 0; i < 100; ++i) script += "Enter ";
    script += "shot hundred Enter shot refused Left shot after End Space";
    EXPECT_EQ(play(
                  script,
                  [](Session& session) {
                      buildHandLine(session);
                      EXPECT_EQ(session.handLine.n(), maxHandLinePoints);
                  },
                  folder.path()),
              0);
    const auto statusColour = [&](const char* shot) {
        platform::testing::ReadPicture picture;
        EXPECT_TRUE(platform::testing::readPng(folder.path() / shot, picture)) << shot;
        return picture.argb.empty() ? 0u : picture.argb[std::size_t(470) * picture.width + 630];
    };
    const std::uint32_t white = 0xFFFFFFFFu, red = 0xFFAA0000u;
    EXPECT_EQ(statusColour("hundred.png"), white);
    EXPECT_EQ(statusColour("refused.png"), red);
    EXPECT_EQ(statusColour("after.png"), white);
    // Two marks; back onto the second, Del; End keeps the first alone.
    EXPECT_EQ(play("Space Enter Right Right Enter Left Del End Space",
                   [](Session& session) {
                       buildHandLine(session);
                       EXPECT_EQ(session.handLine.n(), 1);
                   }),
              0);
}

TEST(ProgramFlow, EscInTheEditorKeepsTheLine) {
    EXPECT_EQ(play("Esc",
                   [](Session& session) {
                       session.handLine = *handLineThrough({{1, -1}});
                       buildHandLine(session);
                       EXPECT_EQ(session.handLine.n(), 1);
                   }),
              0);
}

TEST(ProgramFlow, AltXEndsTheProgramFromAnyScreen) {
    EXPECT_EQ(play("Right Alt-X", [](Session& session) { selectPlant(session.pc); }), 0);
    EXPECT_EQ(play("F10", [](Session& session) { selectRelay(session.pc); }), 0);
}

// The whole program from its titles: Esc on the main menu and Alt-X on a first-run screen
// both end it with status 0.
TEST(ProgramFlow, TheProgramEndsWithStatusZero) {
    // Titles, structure, plant kind 5 (only the delay), relay system, ideal relay,
    // investigation left, main menu left.
    EXPECT_EQ(playProgram("Space Space  Down Enter Space Space  Enter  Enter Space  Esc  Esc"), 0);
    EXPECT_EQ(playProgram("Space Space  Alt-X"), 0);
    EXPECT_EQ(playProgram("Space Space  Enter F10"), 0);
}

// With its current folder deleted under it the program starts on its built-in titles and ends
// as usual.
TEST(ProgramFlow, ADeletedCurrentFolderDoesNotEndTheProgram) {
    const platform::testing::TemporaryFolder folder("pp");
    std::filesystem::create_directory(folder / "gone");
    const platform::testing::CurrentFolder inside(folder / "gone");
    std::filesystem::remove(folder / "gone");
    EXPECT_EQ(playProgram("Space Space  Alt-X"), 0);
}

TEST(LineFile, ReadsPairsAndSaysWhatIsWrong) {
    const struct {
        const char* text;
        int vertices;  // -1: refused
    } cases[] = {
        {"1 -1\r\n2.5 -1.5\r\n", 2},
        {"  1\t-1\n\n3 -2\n", 2},  // blanks, tabs, an empty line, LF alone
        {"1 -1\n0.5 -2\n", -1},    // x not ascending
        {"1 1\n", -1},             // y above the axis
        {"0 -1\n", -1},            // x on the axis
        {"1\n", -1},               // one number
        {"1 -1 2\n", -1},          // three
        {"a -1\n", -1},
        {"", -1},                  // no point
        {"0,5 -1\n2 -2,25\n", 2},  // decimal commas
        {"\xEF\xBB\xBF"
         "1 -1\n2 -2\n",
         2},  // an editor's byte-order mark
    };
    for (const auto& c : cases) {
        const auto line = readLineText(c.text);
        if (c.vertices < 0) {
            EXPECT_FALSE(line.ok()) << c.text;
        } else {
            ASSERT_TRUE(line.ok()) << c.text << line.message();
            EXPECT_EQ(line.value().n(), c.vertices) << c.text;
        }
    }
    std::string many;
    for (int i = 1; i <= 101; ++i) many += std::to_string(i) + " -1\n";
    EXPECT_FALSE(readLineText(many).ok());
    // A refusal names the line it found wrong.
    EXPECT_EQ(readLineText("1 -1\n2 -2\n1.5 -3\n").outcome().subject(), "3");
}

TEST(LineFile, WrittenLineReadsBackTheSame) {
    platform::testing::TemporaryFolder folder{"phaseplane"};
    platform::testing::CurrentFolder current{folder.path()};
    const HandLine line = *handLineThrough({{0.25, -0.5}, {1.5, -2}, {4, -2.125}});
    ASSERT_TRUE(saveLineFile(lineFileName, line).ok());
    const auto read = loadLineFile(lineFileName);
    ASSERT_TRUE(read.ok()) << read.message();
    EXPECT_EQ(read.value().X, line.X);
    EXPECT_EQ(read.value().Y, line.Y);
    EXPECT_FALSE(loadLineFile("missing.dat").ok());
}

}  // namespace
}  // namespace phaseplane
