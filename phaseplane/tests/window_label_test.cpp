/*
 * Draws windows and labels through the fixture and checks them by reading pixels back. The window
 * tests depend on the order of calls: a new state or new bounds show on the screen only once a
 * draw call follows. The status-line test reads fields and looks up keys, without drawing.
 */
#include "phaseplane/kit/label.h"
#include "phaseplane/kit/status_line.h"
#include "phaseplane/kit/window.h"
#include "phaseplane/tests/kit_fixture.h"
#include "platform/keyboard/keys.h"

namespace phaseplane {
namespace {

using testing::KitTest;

using WindowTest = KitTest;

TEST_F(WindowTest, HighlightShowsAndHidesTheBorder) {
    Window window(pc, 10, 10, 60, 40);
    window.Draw();
    EXPECT_EQ(pixel(10, 10), 8);
    EXPECT_EQ(pixel(35, 25), 8);
    window.state = 1;
    window.DrawFrame();
    EXPECT_EQ(pixel(10, 25), 15);
    EXPECT_EQ(pixel(60, 40), 15);
    EXPECT_EQ(pixel(35, 25), 8);
    // Drawing the frame again with state 0 must remove the pixels of colour 15 that the highlight
    // left.
    window.state = 0;
    window.DrawFrame();
    EXPECT_EQ(count(15, 0, 0, 100, 100), 0);
}

TEST_F(WindowTest, SetBoundsMovesWithoutErasing) {
    Window window(pc, 10, 10, 60, 40);
    window.Draw();
    window.SetBounds(100, 50, 120, 90);
    EXPECT_EQ(window.width, 20);
    EXPECT_EQ(window.height, 40);
    EXPECT_EQ(pixel(110, 70), 0);
    window.Draw();
    EXPECT_EQ(pixel(110, 70), 8);
    // The old picture stays, as neither SetBounds nor Draw clears the place the window left.
    EXPECT_EQ(pixel(35, 25), 8);
}

using LabelTest = KitTest;

TEST_F(LabelTest, TextIsSizedToTheHeight) {
    for (int height : {2, 10, 20, 40, 80, 400}) {
        const Label label(pc, 0, 0, 600, height, "Text");
        const int size = label.fontSize;
        EXPECT_GE(size, 0);
        EXPECT_LE(size, 19);
        // Height 2 gives size 0, so there only the second check runs: size 1 must already be too
        // high.
        if (size > 0) {
            graphics.setTextStyle(platform::Font::Triplex, platform::TextDirection::Horizontal,
                                  size);
            EXPECT_LE(graphics.textHeight("Text"), height);
        }
        // The next size up must not fit, which shows that the chosen one is the largest.
        if (size < 19) {
            graphics.setTextStyle(platform::Font::Triplex, platform::TextDirection::Horizontal,
                                  size + 1);
            EXPECT_GT(graphics.textHeight("Text"), height) << "height " << height;
        }
    }
    EXPECT_EQ(Label(pc, 0, 0, 600, 2, "Text").fontSize, 0);
    EXPECT_EQ(Label(pc, 0, 0, 600, 400, "Text").fontSize, 19);
}

TEST_F(LabelTest, SubscriptStandsLowerThanTheText) {
    Label plain(pc, 0, 0, 300, 40, "T");
    plain.Draw();
    const int plainBottom = lowestRow(14, 0, 0, 300, 100);
    Label indexed(pc, 0, 200, 300, 240, "T~2~= ");
    indexed.Draw();
    // Taking off the 200 rows by which this label was moved makes the two bottoms comparable.
    const int indexedBottom = lowestRow(14, 0, 200, 300, 300) - 200;
    ASSERT_GT(plainBottom, 0);
    EXPECT_GT(indexedBottom, plainBottom);
    EXPECT_GT(count(14, 0, 200, 300, 300), count(14, 0, 0, 300, 100));
}

TEST_F(LabelTest, TrailingTildeGivesAnEmptySubscript) {
    Label plain(pc, 0, 0, 300, 40, "T=");
    plain.Draw();
    Label tilde(pc, 0, 100, 300, 140, "T=~");
    tilde.Draw();
    // Equal counts show that the lone tilde adds no pixels.
    EXPECT_EQ(count(14, 0, 0, 300, 60), count(14, 0, 100, 300, 160));
}

using StatusLineTest = KitTest;

TEST_F(StatusLineTest, FunctionKeysBecomeCommands) {
    StatusLine status(pc, 20, "F1-help");
    EXPECT_EQ(status.y1, 459);
    EXPECT_EQ(status.x2, 639);
    EXPECT_EQ(status.commandOf(platform::scan::F1), commandHelp);
    EXPECT_EQ(status.commandOf(platform::scan::F10), commandQuit);
    EXPECT_EQ(status.commandOf(platform::scan::AltX), 0);
    // A key and its command share one index, so both arrays must be filled.
    status.hotKeys[5] = platform::scan::F2;
    status.commands[5] = 42;
    EXPECT_EQ(status.commandOf(platform::scan::F2), 42);
}

}  // namespace
}  // namespace phaseplane
