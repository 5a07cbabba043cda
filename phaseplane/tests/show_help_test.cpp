/*
 * Runs the help screen against a real folder made current for each test, with keys queued in
 * advance and the display inspected around the call. One test follows the trip from graphics to
 * text and back, and the other puts FIFOs where the help and title files are looked for.
 */
#include "phaseplane/shell/show_help.h"
#include "phaseplane/shell/title_lines.h"
#include "phaseplane/shell/title_screen.h"

#include "phaseplane/tests/kit_fixture.h"
#include "platform/testing/temporary_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace phaseplane {
namespace {

using namespace phaseplane::testing;

using ShowHelpTest = KitTest;

TEST_F(ShowHelpTest, LeavesForTheTextViewerAndBringsThePictureBack) {
    platform::testing::TemporaryFolder folder{"phaseplane"};
    platform::testing::CurrentFolder current{folder.path()};
    std::ofstream(folder.path() / "MAIN.HLP", std::ios::binary) << "help text\r\n";
    graphics.setFillStyle(platform::FillStyle::Solid, 3);
    graphics.bar(100, 100, 500, 400);
    graphics.setColour(12);
    graphics.line(0, 0, 639, 479);
    const auto before = display.graphics().pixels();
    // A copy of its own, so the comparison after the help does not depend on display memory that
    // has since changed.
    const std::vector<std::uint8_t> picture(before.begin(), before.end());
    // Differs from the 12 used for the line, so the final colour check shows that the colour
    // current at the call comes back.
    graphics.setColour(9);

    std::string shownText;
    bool shownInText = false;
    // The text screen is gone once showHelp returns, so it is sampled during the wait for a key; a
    // later wait would overwrite the sample.
    backend.onWait = [&] {
        shownInText = !display.inGraphics();
        shownText = rowText(display.text(), 3, 6, 14);
    };
    // Esc has to be queued first, because showHelp runs to its end within the call.
    backend.keys({charKey(27)});
    showHelp(pc);

    EXPECT_TRUE(shownInText);
    EXPECT_EQ(shownText, "help text");
    EXPECT_TRUE(display.inGraphics());
    const auto after = display.graphics().pixels();
    EXPECT_TRUE(std::equal(after.begin(), after.end(), picture.begin(), picture.end()));
    EXPECT_EQ(graphics.colour(), 9);
}

// A FIFO in place of MAIN.HLP or linesys.zas is not waited for (the alarm ends a test that
// hangs): the help has nothing to show, the title is the built-in one.
TEST_F(ShowHelpTest, AFifoInPlaceOfTheHelpOrTheTitleIsNotWaitedFor) {
    platform::testing::TemporaryFolder folder{"phaseplane"};
    platform::testing::CurrentFolder current{folder.path()};
    // Opening a FIFO for reading normally blocks until a writer opens it, and no writer ever comes
    // here.
    for (const char* name : {"MAIN.HLP", "linesys.zas"})
        ASSERT_EQ(::mkfifo((folder.path() / name).c_str(), 0600), 0);
    ::alarm(20);
    backend.keys({charKey(27)});
    showHelp(pc);
    std::vector<std::string> title, builtIn;
    for (const TitleLine& line : loadTitle()) title.push_back(line.stored);
    for (const TitleLine& line : builtInTitle()) builtIn.push_back(line.stored);
    EXPECT_EQ(title, builtIn);
    ::alarm(0);
    EXPECT_TRUE(display.inGraphics());
}

}  // namespace
}  // namespace phaseplane
