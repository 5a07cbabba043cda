/*
 * Draws fills, frames and shadows on the console of a fake PC and reads the cells back. picture
 * turns the upper left corner of the screen into text, so a test can state characters or
 * backgrounds as a small drawing. Rectangles are given as left, top, right, bottom, 1-based and
 * inclusive.
 */
#include "platform/console/boxes.h"
#include "platform/testing/fake_backend.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

class BoxesTest : public ::testing::Test {
protected:
    // Rows first..last of columns 1..width: the characters, or one hex digit per cell of the
    // attribute's background when attributes is set.
    std::string picture(int width, int rows, bool attributes = false) const {
        std::string text;
        for (int row = 1; row <= rows; ++row) {
            for (int column = 1; column <= width; ++column) {
                const TextCell cell = console.cellAt(column, row);
                // An attribute of 0x70 shows as '7' and 0x08 as '0', because the ink in the low
                // four bits is shifted out.
                text += attributes ? "0123456789ABCDEF"[cell.attribute >> 4] : char(cell.code);
            }
            text += '\n';
        }
        return text;
    }

    // Declared first because screen and console refer into it, and members are built in order of
    // declaration.
    testing::FakePc pc;
    TextScreen& screen = pc.display.text();
    Console& console = pc.console;
};

TEST_F(BoxesTest, FramesAndFillsStayInsideTheirRectangle) {
    fillRect(console, {2, 1, 6, 4}, '.', 0x70);
    drawFrame(console, {2, 1, 6, 4}, FrameLine::Double, 0x70);
    // Three columns by two rows leave room for corners and one line piece between them, so no
    // vertical piece appears in the picture.
    drawFrame(console, {3, 2, 5, 3}, FrameLine::Single, 0x70);
    EXPECT_EQ(picture(7, 5),
              " \xC9\xCD\xCD\xCD\xBB \n"
              " \xBA\xDA\xC4\xBF\xBA \n"
              " \xBA\xC0\xC4\xD9\xBA \n"
              " \xC8\xCD\xCD\xCD\xBC \n"
              "       \n");
}

TEST_F(BoxesTest, ABoxCastsItsShadowTwoColumnsRightAndOneRowDown) {
    fillRect(console, {1, 1, 8, 5}, 'x', 0x70);
    // The box covers columns 1 to 4 and rows 1 to 3. Its shadow is columns 5 and 6 of rows 2 to 4,
    // and columns 3 to 6 of row 4.
    castShadow(console, {1, 1, 4, 3}, 0x08);
    EXPECT_EQ(picture(8, 5, true),
              "77777777\n"
              "77770077\n"
              "77770077\n"
              "77000077\n"
              "77777777\n");
    // A shadow changes the attribute alone; the character under it stays readable.
    EXPECT_EQ(console.cellAt(5, 2).code, 'x');
}

TEST_F(BoxesTest, AShadowOffTheScreenIsCutOff) {
    // The right strip would be columns 80 and 81, and the lower one row 26. Only column 80 is on
    // the screen, and column 81 of row 21 must not land in column 1 of row 22.
    castShadow(console, {70, 20, 79, 25}, 0x08);
    EXPECT_EQ(console.cellAt(80, 21).attribute, 0x08);
    EXPECT_EQ(console.cellAt(79, 21).attribute, 0x07);
    EXPECT_EQ(console.cellAt(1, 22).attribute, 0x07);  // nothing wrapped round
}

}  // namespace
}  // namespace platform
