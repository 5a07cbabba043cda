/*
 * Runs showTitles on a fake PC and checks the box it draws cell by cell. The fixture first fills
 * the screen with dots, so that untouched cells can be told from drawn ones. show() writes the
 * title file, queues the key and returns a copy of the screen taken during the wait, because the
 * old screen is back once showTitles returns. Note that cell() counts columns and rows from 0,
 * while rowText and attributeAt count from 1.
 */
#include "phaseplane/shell/title_screen.h"

#include "phaseplane/tests/kit_fixture.h"
#include "platform/testing/temporary_folder.h"
#include "platform/text/cp866_literal.h"

#include <gtest/gtest.h>

#include <fstream>

namespace phaseplane {
namespace {

using namespace platform::literals;
using namespace phaseplane::testing;

class TitleScreenTest : public ::testing::Test {
protected:
    TitleScreenTest() {
        for (int row = 1; row <= 25; ++row) {
            pc.console.writeAt(1, row, std::string(80, '.'), 0x1F);
        }
    }
    // Shows the title of the file (none: no file) and keeps the screen it waited on.
    const platform::TextScreen& show(const char* fileText) {
        if (fileText) std::ofstream(folder.path() / "linesys.zas", std::ios::binary) << fileText;
        pc.backend.onWait = [this] { shown = pc.display.text(); };
        pc.backend.keys({charKey(' ')});
        showTitles(pc.console, pc.keyboard);
        return shown;
    }

    // Declared before current, which is built from its path.
    platform::testing::TemporaryFolder folder{"phaseplane"};
    platform::testing::CurrentFolder current{folder.path()};
    platform::testing::FakePc pc;
    platform::TextScreen shown;  // when the title waited for its key
};

TEST_F(TitleScreenTest, OneLineGivesASevenRowBox) {
    const platform::TextScreen& shown = show("#04Title\r\n");
    // M = 8, L = 1: left = 37, top = 12; the frame from column 34 to 46, rows 10 to 16.
    EXPECT_EQ(shown.cell(33, 9).code, 201);
    EXPECT_EQ(shown.cell(45, 9).code, 187);
    EXPECT_EQ(shown.cell(33, 15).code, 200);
    EXPECT_EQ(shown.cell(45, 15).code, 188);
    // Five characters centred in eight leave three spaces: (8 - 5) / 2 = 1 goes to the left and
    // two to the right.
    EXPECT_EQ(rowText(shown, 12, 37, 44), " Title  ");
    EXPECT_EQ(attributeAt(shown, 39, 12), 0x74);
    EXPECT_EQ(rowText(shown, 9, 34, 46), std::string(13, '.'));
    // The dots stay although this row lies in the shadow: the shadow changes the attribute and
    // keeps the character.
    EXPECT_EQ(rowText(shown, 17, 34, 46), std::string(13, '.'));
    EXPECT_EQ(attributeAt(shown, 47, 11), 0x07);  // shadow right of the frame
    EXPECT_EQ(attributeAt(shown, 40, 17), 0x07);  // and below it
    // The button under the text: "   Ok   " on green, its shadow below.
    EXPECT_EQ(rowText(shown, 14, 37, 45), "   Ok   \xDC");
    EXPECT_EQ(attributeAt(shown, 40, 14), 0x2F);
    // The k is yellow on green, unlike the white O before it.
    EXPECT_EQ(attributeAt(shown, 41, 14), 0x2E);
    EXPECT_EQ(rowText(shown, 15, 38, 45), std::string(8, '\xDF'));
    EXPECT_EQ(shown.cursorShape(), platform::CursorShape::Hidden);
}

TEST_F(TitleScreenTest, ScreenComesBackAfterTheKey) {
    const platform::TextScreen before = pc.display.text();
    show("#04Title\r\n");
    EXPECT_TRUE(std::equal(pc.display.text().cells().begin(), pc.display.text().cells().end(),
                           before.cells().begin()));
    EXPECT_EQ(pc.display.text().cursorShape(), platform::CursorShape::Normal);
}

TEST_F(TitleScreenTest, FullWidthLinesSpanColumnsThreeToSeventySeven) {
    // With M = 70 and L = 3 the text starts at column 6, row 11; the frame starts three columns
    // and two rows before it and ends at column 6 + 70 + 1 = 77.
    std::string file;
    for (int i = 0; i < 3; ++i) file += std::string(70, 'a' + i) + "\r\n";
    const platform::TextScreen& shown = show(file.c_str());
    EXPECT_EQ(shown.cell(2, 8).code, 201);   // column 3, row 9
    EXPECT_EQ(shown.cell(76, 8).code, 187);  // column 77
    EXPECT_EQ(rowText(shown, 11, 6, 75), std::string(70, 'a'));
}

TEST_F(TitleScreenTest, ColourPrefixesAndCentring) {
    const platform::TextScreen& shown =
        show("#5x centred\r\n04Left red\r\n#10\r\nblack\r\n$\r\nno");
    // M = 11 ("#5x centred"), L = 4: left = 35, top = 10.
    EXPECT_EQ(rowText(shown, 10, 35, 44), "5x centred");
    // The # counts towards M but is not shown, so 10 characters stand in 11 columns and the spare
    // one falls on the right.
    EXPECT_EQ(attributeAt(shown, 35, 10), 0x70);
    // Not centred, so it starts at column 35; centring 8 characters in 11 would move it to 36.
    EXPECT_EQ(rowText(shown, 11, 35, 42), "Left red");
    EXPECT_EQ(attributeAt(shown, 35, 11), 0x74);
    EXPECT_EQ(rowText(shown, 12, 35, 45), std::string(11, ' '));
    EXPECT_EQ(rowText(shown, 13, 35, 39), "black");
}

TEST_F(TitleScreenTest, BuiltInTitleWithoutAFile) {
    const platform::TextScreen& shown = show(nullptr);
    const std::string second = "Исследование нелинейных систем методом"_cp866;
    bool found = false;
    for (int row = 1; row <= 25; ++row) {
        found = found || rowText(shown, row).find(second) != std::string::npos;
    }
    EXPECT_TRUE(found);
}

TEST_F(TitleScreenTest, EmptyFileShowsTheBuiltInTitle) {
    // The $ ends the reading before a line is stored, so this file counts as empty although it has
    // text after the mark.
    const platform::TextScreen& shown = show("$\r\nafter");
    bool found = false;
    for (int row = 1; row <= 25; ++row) {
        found = found || rowText(shown, row).find("Фазовой"_cp866.view()) != std::string::npos;
    }
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace phaseplane
