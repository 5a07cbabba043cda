/*
 * Drives the console of a fake PC and reads the result back from the cells, the cursor and the
 * recorded sounds. Window limits and cellAt use screen coordinates from 1, while gotoXY, whereX
 * and whereY count from 1 inside the current window, so expected numbers depend on the window set
 * before. The raw screen's cursor counts from 0. Each test gets a new PC, so nothing carries over
 * between them.
 */
#include "platform/console/console.h"
#include "platform/testing/fake_backend.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

class ConsoleTest : public ::testing::Test {
protected:
    // The characters of a screen row (1-based), columns first..last.
    std::string row(int number, int first = 1, int last = TextScreen::columns) const {
        std::string text;
        for (int column = first; column <= last; ++column)
            text += static_cast<char>(console.cellAt(column, number).code);
        return text;
    }

    // The two references below point into pc, so it must stay the first member.
    testing::FakePc pc;
    TextScreen& screen = pc.display.text();
    Console& console = pc.console;
};

TEST_F(ConsoleTest, WritingWrapsAndScrollsInsideTheWindowOnly) {
    for (int r = 1; r <= 6; ++r) console.writeAt(1, r, std::string(10, '.'), 0x07);
    console.window(3, 2, 6, 4);  // 4 columns, 3 rows
    // Fourteen letters for twelve cells: writing 'l' fills the window, which scrolls "abcd" away,
    // and "mn" goes on the emptied bottom row. The dots around the window show that nothing
    // outside moved.
    console.write("abcdefghijklmn");
    EXPECT_EQ(row(1, 1, 10), "..........");
    EXPECT_EQ(row(2, 1, 10), "..efgh....");
    EXPECT_EQ(row(3, 1, 10), "..ijkl....");
    EXPECT_EQ(row(4, 1, 10), "..mn  ....");
    EXPECT_EQ(row(5, 1, 10), "..........");
    // Relative to the window: after "mn" the cursor is in its column 3, which is screen column 5.
    EXPECT_EQ(console.whereX(), 3);
    EXPECT_EQ(console.whereY(), 3);
}

TEST_F(ConsoleTest, WritingTheLastCellOfTheWindowScrollsAtOnce) {
    console.window(1, 1, 3, 2);
    // Six characters fill the 3 by 2 window exactly. The scroll comes with 'f' and does not wait
    // for a seventh character, so "def" is already in the upper row and the cursor on an empty
    // one.
    console.write("abcdef");
    EXPECT_EQ(row(1, 1, 3), "def");
    EXPECT_EQ(row(2, 1, 3), "   ");
    EXPECT_EQ(console.whereX(), 1);
    EXPECT_EQ(console.whereY(), 2);
}

TEST_F(ConsoleTest, ControlCharactersActAsOnThePc) {
    console.window(5, 5, 20, 10);
    // The carriage return goes to the window's first column, screen column 5, and X replaces only
    // the 'a'.
    console.write("abc\rX");
    EXPECT_EQ(row(5, 5, 8), "Xbc ");
    console.write("\nY");  // line feed keeps the column
    EXPECT_EQ(row(6, 5, 8), " Y  ");
    // Y left the cursor in column 3, so two backspaces reach column 1 and Z takes the blank there,
    // with Y still in place.
    console.write("\b\bZ");  // backspace moves back without erasing, not past the edge
    EXPECT_EQ(row(6, 5, 8), "ZY  ");
    // The bell makes one sound and writes no cell, so the cursor stays in column 2, where Z left
    // it.
    console.write("\a");
    ASSERT_EQ(pc.backend.sounds.size(), 1u);
    EXPECT_EQ(console.whereX(), 2);
    console.writeLine("!");
    EXPECT_EQ(console.whereX(), 1);
    EXPECT_EQ(console.whereY(), 3);
}

TEST_F(ConsoleTest, CursorMovesOnlyInsideTheWindow) {
    // Setting a window also moves the cursor to its upper left cell: column 10, row 5 of the
    // screen, which is 9 and 4 counted from 0.
    console.window(10, 5, 19, 9);
    EXPECT_EQ(screen.cursorColumn(), 9);
    EXPECT_EQ(screen.cursorRow(), 4);
    // The window is 10 columns by 5 rows, so this is its last cell and still allowed.
    console.gotoXY(10, 5);
    EXPECT_EQ(console.whereX(), 10);
    EXPECT_EQ(console.whereY(), 5);
    // Each pair is one step outside on one side. The cursor must stay at 10, 5; clamping would
    // show, since {11, 1} would give 10, 1.
    for (auto [column, row] : std::vector<std::pair<int, int>>{{0, 1}, {11, 1}, {1, 6}, {1, 0}}) {
        console.gotoXY(column, row);
        EXPECT_EQ(console.whereX(), 10) << column << "," << row;
        EXPECT_EQ(console.whereY(), 5) << column << "," << row;
    }
}

TEST_F(ConsoleTest, WindowsThatDoNotFitAreIgnored) {
    console.window(2, 2, 40, 12);
    const CellRect before = console.currentWindow();
    // One fault in each rectangle: left of the screen, right of it, below it, right before left,
    // bottom before top.
    for (const CellRect& bad : std::vector<CellRect>{
             {0, 1, 10, 10}, {1, 1, 81, 10}, {1, 1, 10, 26}, {10, 5, 9, 6}, {5, 10, 6, 9}}) {
        console.window(bad.left, bad.top, bad.right, bad.bottom);
        EXPECT_EQ(console.currentWindow(), before);
    }
}

TEST_F(ConsoleTest, ClearingUsesTheCurrentAttribute) {
    console.writeAt(1, 3, "0123456789", 0x07);
    console.window(3, 3, 8, 4);
    console.textColour(colour::Yellow);
    console.textBackground(colour::Blue);
    // Blue is 1 and yellow 14, so the attribute is 1 << 4 | 14 = 0x1E.
    EXPECT_EQ(console.textAttribute(), 0x1E);
    // Column 3 of a window that starts at column 3 is screen column 5, so the clearing covers
    // columns 5 to 8 and stops at the window's edge, before "89".
    console.gotoXY(3, 1);
    console.clearToEndOfLine();
    EXPECT_EQ(row(3, 1, 10), "0123    89");
    EXPECT_EQ(console.cellAt(4, 3).attribute, 0x07);
    EXPECT_EQ(console.cellAt(5, 3).attribute, 0x1E);
    // Clearing to the end of the line leaves the cursor alone, unlike clearScreen, which sends it
    // to 1, 1.
    EXPECT_EQ(console.whereX(), 3);
    console.clearScreen();
    EXPECT_EQ(row(3, 1, 10), "01      89");
    EXPECT_EQ(console.cellAt(3, 4), (TextCell{' ', 0x1E}));
    // Column 9 is just outside the window, so it keeps its old attribute.
    EXPECT_EQ(console.cellAt(9, 4).attribute, 0x07);
    EXPECT_EQ(console.whereX(), 1);
    EXPECT_EQ(console.whereY(), 1);
}

TEST_F(ConsoleTest, AttributesComposeAsOnThePc) {
    struct Case {
        bool blink;
        int foreground;
        int background;
        std::uint8_t attribute;
    };
    // With blink on, bit 7 means blinking and three bits are left for the background: yellow
    // blinking on blue is 0x80 | 0x10 | 0x0E = 0x9E, and background 15 is cut to 7. With blink off
    // the background has four bits, so 15 gives 0xF0.
    const Case cases[] = {
        {true, colour::White, colour::Red, 0x4F},
        {true, colour::Yellow + colour::Blink, colour::Blue, 0x9E},
        {true, colour::Black, colour::LightGray + 8, 0x70},  // no bright background with blink on
        {false, colour::Black, colour::White, 0xF0},
    };
    for (const Case& c : cases) {
        console.setBlink(c.blink);
        // Reset for each case, so that no colour or blink bit of the case before is left in the
        // attribute.
        console.setTextAttribute(0x07);
        console.textColour(c.foreground);
        console.textBackground(c.background);
        EXPECT_EQ(console.textAttribute(), c.attribute) << c.foreground << " on " << c.background;
    }
    EXPECT_EQ(makeAttribute(colour::White, colour::Red), 0x4F);
}

TEST_F(ConsoleTest, InsertAndDeleteLineMoveTheRowsBelowTheCursor) {
    console.window(1, 1, 5, 4);
    // Fifteen letters fill three of the four rows; the last cell of the window stays unwritten, so
    // nothing scrolls.
    console.write("aaaaabbbbbccccc");
    console.gotoXY(1, 2);
    // The cursor's row becomes blank and the rows from it on move down by one; the empty fourth
    // row drops out of the window.
    console.insertLine();
    EXPECT_EQ(row(1, 1, 5), "aaaaa");
    EXPECT_EQ(row(2, 1, 5), "     ");
    EXPECT_EQ(row(3, 1, 5), "bbbbb");
    EXPECT_EQ(row(4, 1, 5), "ccccc");
    // The first call takes away the blank row and the second "bbbbb", which brings "ccccc" up to
    // row 2 with blank rows after it.
    console.deleteLine();
    console.deleteLine();
    EXPECT_EQ(row(2, 1, 5), "ccccc");
    EXPECT_EQ(row(3, 1, 5), "     ");
    EXPECT_EQ(row(5, 1, 5), "     ");
}

TEST_F(ConsoleTest, SavedRegionsComeBackExactly) {
    console.writeAt(1, 1, "abcdef", 0x1F);
    console.writeAt(1, 2, "ghijkl", 0x2E);
    // Three columns by two rows, with a different attribute in each row, so that both characters
    // and colours are seen to return.
    const SavedCells saved = console.saveRegion(CellRect{2, 1, 4, 2});
    console.window(1, 1, 80, 25);
    console.textBackground(colour::Red);
    console.clearScreen();
    console.restoreRegion(saved);
    EXPECT_EQ(row(1, 1, 6), " bcd  ");
    EXPECT_EQ(row(2, 1, 6), " hij  ");
    EXPECT_EQ(console.cellAt(3, 2), (TextCell{'i', 0x2E}));
    // Outside the saved region the cleared cell stays: red background 4 with ink 7 is 0x47.
    EXPECT_EQ(console.cellAt(1, 1).attribute, 0x47);
}

TEST_F(ConsoleTest, RegionsAndDirectWritesAreClippedToTheScreen) {
    // Column 81 does not exist, so '!' is dropped and not wrapped or scrolled.
    console.writeAt(78, 25, "xyz!", 0x07);
    EXPECT_EQ(row(25, 78, 80), "xyz");
    const SavedCells saved = console.saveRegion(CellRect{79, 24, 90, 30});
    // The saved rectangle is the clipped one, 2 by 2 cells, not the one asked for.
    EXPECT_EQ(saved.rect, (CellRect{79, 24, 80, 25}));
    ASSERT_EQ(saved.cells.size(), 4u);
    // Cells are stored row by row, so index 2 is the first cell of the second row: column 79, row
    // 25.
    EXPECT_EQ(saved.cells[2].code, 'y');
    console.setAttributeAt(81, 1, 0x70);  // off the screen: nothing happens
    console.setAttributeAt(80, 25, 0x70);
    EXPECT_EQ(console.cellAt(80, 25), (TextCell{'z', 0x70}));
    // Reading off the screen gives a default cell.
    EXPECT_EQ(console.cellAt(0, 0), TextCell{});
}

TEST_F(ConsoleTest, CursorShapeBlinkSoundAndDelayReachTheirPlaces) {
    console.hideCursor();
    EXPECT_EQ(screen.cursorShape(), CursorShape::Hidden);
    console.blockCursor();
    EXPECT_EQ(screen.cursorShape(), CursorShape::Block);
    console.normalCursor();
    EXPECT_EQ(screen.cursorShape(), CursorShape::Normal);
    console.setBlink(false);
    EXPECT_FALSE(screen.blinkEnabled());
    console.beep(440, 100);
    console.delay(250);
    EXPECT_EQ(pc.backend.sounds, (std::vector<std::pair<int, int>>{{440, 100}}));
    // The beep lets its 100 milliseconds pass as well, so the clock shows the sum of both calls,
    // 350.
    EXPECT_EQ(pc.backend.elapsedMilliseconds(), 100 + 250);
}

}  // namespace
}  // namespace platform
