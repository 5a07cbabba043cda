// The test helpers every program's tests rely on: a fault here would hide faults there.

#include "platform/machine/program_exit.h"
#include "platform/testing/case_name.h"
#include "platform/testing/fake_backend.h"
#include "platform/testing/golden_screen.h"
#include "platform/testing/program_run.h"
#include "platform/testing/temporary_folder.h"
#include "platform/tests/png_reading.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <fstream>

namespace platform::testing {
namespace {

TEST(GoldenScreen, TextAndAttributesRowByRowWithTheirEndsDropped) {
    TextScreen screen;
    screen.clear(0x17);
    screen.setCell(2, 0, {'A', 0x70});
    screen.setCell(3, 0, {0xA0, 0x17});  // CP866 а
    screen.setCell(0, 2, {'x', 0x4F});
    const ScreenCells cells = cellsOf(screen);
    EXPECT_EQ(screenText(cells, 1, 3), "  Aа\n\nx");
    // In the first row the letters run d, d, b and then d to the end. That last run is dropped,
    // column 3 with its letter included. 0x4F is not in the list and shows as a question mark.
    EXPECT_EQ(screenAttributes(cells, {{'d', 0x17}, {'b', 0x70}}, 1, 3), "ddb\n\n?");
}

TEST(GoldenScreen, ABlankCellTakesTheFirstLetterOfItsBackground) {
    // A blank has no visible foreground, so it is matched by background alone: background 3 fits
    // both 0x3E and 0x3F, and the first listed, g, wins. The x has 3 and 14, which is 0x3E
    // exactly. The n of the last blank is dropped as the row's end.
    const ScreenCells cells{{{" ", 3, std::nullopt}, {"x", 3, 14}, {" ", 1, std::nullopt}}};
    EXPECT_EQ(screenAttributes(cells, {{'n', 0x1E}, {'g', 0x3E}, {'h', 0x3F}}), "gg");
}

TEST(GoldenScreen, SameLinesNamesEveryLineThatDiffers) {
    // golden() drops the line break after the opening quote, so an expected screen can start on a
    // line of its own.
    EXPECT_TRUE(sameLines("a\nb", golden("\na\nb")));
    const ::testing::AssertionResult differs = sameLines("a\nb\nc", "a\nB");
    ASSERT_FALSE(differs);
    const std::string message = differs.message();
    EXPECT_NE(message.find("line 2:\n  is        |b|\n  should be |B|"), std::string::npos)
        << message;
    EXPECT_NE(message.find("line 3:\n  is        |c|\n  should be |<none>|"), std::string::npos)
        << message;
    EXPECT_EQ(message.find("line 1"), std::string::npos) << message;
}

// GoogleTest wants names of letters, digits and underscores. A run of other characters becomes one
// underscore, signs become words, and the index keeps cases with equal words apart.
TEST(CaseName, IndexAndWordsWithSignsSpeltOut) {
    EXPECT_EQ(caseName(3, "two poles, 1e-4 apart"), "3_two_poles_1e_minus_4_apart");
    EXPECT_EQ(caseName(0, "-.5"), "0_minus_point_5");
    EXPECT_EQ(caseName(1, ""), "1_empty");
    EXPECT_EQ(caseName(2, "   "), "2_blank");
}

TEST(FakeBackend, ChecksRunOnceTheKeysBeforeThemAreTaken) {
    FakePc pc;
    std::vector<int> seen;
    // The -1 marks when the check ran: after "a" was taken and before Enter was handed over.
    pc.backend.keys("\"a\"").check([&] { seen.push_back(-1); }).keys("Enter");
    while (true) {
        const int key = pc.keyboard.readKey();
        seen.push_back(key);
        if (key == 13) break;
    }
    EXPECT_EQ(seen, (std::vector<int>{'a', -1, 13}));
    EXPECT_EQ(pc.backend.keysLeft(), 0);
}

TEST(FakeBackend, APollingProgramGetsTheKeyOnlyAfterAPause) {
    FakePc pc;
    pc.backend.keys("Esc");
    EXPECT_FALSE(pc.keyboard.keyPressed());  // asked once: not yet
    // The pause is what releases the key: a loop that polls without one would be told no each
    // time.
    pc.pc.delay(10);
    EXPECT_TRUE(pc.keyboard.keyPressed());
    EXPECT_EQ(pc.keyboard.readKey(), 27);
    pc.pc.beep(440, 100);
    EXPECT_EQ(pc.backend.sounds, (std::vector<std::pair<int, int>>{{440, 100}}));
    // Virtual time adds up the delay of 10 and the beep of 100; reading the key costs nothing.
    EXPECT_EQ(pc.backend.elapsedMilliseconds(), 110);
}

// A program that returns gives its own status; one the used-up script ends gives the host's,
// told apart, after the checks between its keys have run.
TEST(ProgramRun, TellsTheProgramsStatusFromTheHosts) {
    ProgramRun returning;
    returning.keys("Enter");
    // The 7 comes back only if the scripted Enter really reached the program.
    EXPECT_EQ(returning.run([](Pc& pc) { return pc.keyboard().readKey() == 13 ? 7 : 1; }).status,
              7);
    EXPECT_FALSE(returning.run([](Pc&) { return 0; }).byHost);

    ProgramRun endless;
    bool checked = false;
    endless.keys("\"a\"").check([&] { checked = true; });
    // This program never returns by itself, so only the end of the script can stop it.
    const ProgramEnd end = endless.run([](Pc& pc) {
        while (true) pc.keyboard().readKey();
        return 0;
    });
    EXPECT_TRUE(end.byHost);
    EXPECT_EQ(end.status, 3);
    EXPECT_TRUE(checked);

    // A program that ends itself from inside a screen, as by Alt-X, gives its own status.
    ProgramRun ending;
    ending.keys("Enter");
    const ProgramEnd own = ending.run([](Pc& pc) -> int {
        pc.keyboard().readKey();
        throw ProgramExit{0};
    });
    EXPECT_FALSE(own.byHost);
    EXPECT_EQ(own.code(), 0);
    // code() keeps the two kinds of ending apart in one number: the host's 3 becomes 103, while
    // the program's own 0 above stays 0.
    EXPECT_EQ(end.code(), 103);
}

// The script's shots are the screen when the program next waits, written where the test says,
// between checks that still run in their places.
TEST(ProgramRun, WritesTheScriptsShotsIntoTheFolderItIsGiven) {
    const TemporaryFolder folder("testing");
    ProgramRun run;
    std::vector<int> seen;
    // The shot is asked for after the first Enter, so it is taken at the second read, when the
    // pixel already has colour 12.
    run.shots(folder.path()).keys("Enter shot first").check([&] { seen.push_back(1); });
    run.keys("Enter shot second");
    const auto program = [&](Pc& pc) {
        pc.graphics().start(VideoMode::Graphics640x480x16);
        pc.keyboard().readKey();
        pc.display().graphics().setPixel(5, 7, 12);
        pc.keyboard().readKey();  // "first" and the check, here
        pc.display().graphics().setPixel(5, 7, 9);
        pc.keyboard().readKey();  // "second", then the script is used up
        return 0;
    };
    EXPECT_EQ(run.run(program).code(), 103);
    EXPECT_EQ(seen, std::vector<int>{1});
    const auto colourAt = [&](const char* shot) {
        ReadPicture picture;
        EXPECT_TRUE(readPng(folder / shot, picture)) << shot;
        EXPECT_EQ(picture.width, 640);
        EXPECT_EQ(picture.height, 480);
        // A picture that could not be read gives 0 instead of an index into an empty list. The
        // pixels lie row by row, so (5, 7) is at 7 * 640 + 5.
        return picture.argb.empty() ? 0u : picture.argb[std::size_t(7) * 640 + 5];
    };
    EXPECT_EQ(colourAt("first.png"), 0xFFFF5555u);   // light red
    EXPECT_EQ(colourAt("second.png"), 0xFF5555FFu);  // light blue

    ProgramRun nowhere;
    nowhere.keys("shot lost Enter");
    // The macro catches the failure the run reports and passes only if its message contains this
    // text.
    EXPECT_NONFATAL_FAILURE(
        nowhere.run([](Pc& pc) { return pc.keyboard().readKey() == 13 ? 0 : 1; }),
        "shot lost: no folder for the shots");
}

TEST(TemporaryFolder, IsEmptyAndGoneAfterwards) {
    std::filesystem::path kept;
    {
        TemporaryFolder folder("testing");
        kept = folder.path();
        EXPECT_TRUE(std::filesystem::is_empty(kept));
        std::ofstream(folder / "file.txt") << "text";
        {
            // An inner scope, so that the current folder is put back before the temporary one is
            // removed.
            const CurrentFolder current(kept);
            EXPECT_TRUE(std::filesystem::exists("file.txt"));
        }
        EXPECT_NE(std::filesystem::current_path(), kept);
    }
    // Checked outside the scope, once the destructor has removed the folder along with the file in
    // it.
    EXPECT_FALSE(std::filesystem::exists(kept));
}

}  // namespace
}  // namespace platform::testing
