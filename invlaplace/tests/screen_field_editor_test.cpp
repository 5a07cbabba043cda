// The field editor's moves and the coefficient layouts, driven through the program's screens.

#include "invlaplace/screen/input_screens.h"
#include "invlaplace/tests/program_harness.h"

#include <gtest/gtest.h>

#include "platform/text/cp866_literal.h"

namespace invlaplace {
namespace {

using testing::Check;
using testing::ProgramHarness;
using namespace platform::literals;

// The cell under the editor's cursor: the one cell mostly in the highlight background.
std::pair<int, int> cursorCell(const ProgramHarness& h) {
    // Rows and columns count from 1, so cell (2, 28) starts at x = 216. The result stays (0, 0)
    // when no cell qualifies, which matches no expected position.
    const std::uint8_t highlightBackground = h.settings().highlightBackground();
    const int ch = h.geometry().cellHeight;
    std::pair<int, int> found{0, 0};
    for (int row = 2; row <= 23; ++row) {
        for (int column = 2; column <= 79; ++column) {
            int count = 0;
            for (int y = (row - 1) * ch; y < row * ch; ++y) {
                for (int x = (column - 1) * 8; x < column * 8; ++x) {
                    count += h.pixel(x, y) == highlightBackground;
                }
            }
            // More than half of the cell must have the colour, since the character in it covers
            // some pixels. With cells 14 rows high that is at least 57 of 112.
            if (2 * count > 8 * ch) {
                EXPECT_EQ(found, std::make_pair(0, 0)) << "two cursors";
                found = {row, column};
            }
        }
    }
    return found;
}

// The position is checked when the program next waits, after the keys queued before it.
Check cursorAt(int row, int column) {
    return
        [row, column](ProgramHarness& h) { EXPECT_EQ(cursorCell(h), std::make_pair(row, column)); };
}

// Two fields of two cells start at columns 28 and 49, so two steps right reach the second and four
// come back to the first. Up and Left stop at the start, but Down wraps.
TEST(FieldEditor, DegreeScreenMoves) {
    ProgramHarness h;
    h.keys("Enter").check(cursorAt(2, 28));
    h.keys("Up").check(cursorAt(2, 28));
    h.keys("Right Right").check(cursorAt(2, 49));
    h.keys("Down").check(cursorAt(2, 28));
    h.keys("Left").check(cursorAt(2, 28));
    h.keys("Right Right Right Right").check(cursorAt(2, 28));  // past the last cell: wraps
    h.keys("F10");
    EXPECT_EQ(h.run(), 0);
}

TEST(FieldEditor, TypingRunsOnIntoTheNextFieldAndBackspaceGoesBack) {
    ProgramHarness h;
    h.keys(R"(Enter "1 2" End)").check(cursorAt(3, 26));
    // The sixth character fills a0, cells 26 to 31, and the cursor runs on to a1. Backspace from
    // there returns to cell 31.
    h.keys(R"("123456")").check(cursorAt(3, 41));  // a1
    h.keys("Backspace").check(cursorAt(3, 31));
    h.check([](ProgramHarness& h) { EXPECT_TRUE(h.shows(3, 26, "12345")); });
    h.keys(R"("9")").check(cursorAt(3, 41));
    // Moves between rows land on the first field of the row, so going back up from b0 reaches a0,
    // not a1.
    h.keys("Down").check(cursorAt(8, 26));
    h.keys("Up").check(cursorAt(3, 26));
    h.keys("Up").check(cursorAt(3, 26));
    h.keys("Down Down").check(cursorAt(3, 26));  // b0, then back round to a0
    h.keys("F10");
    EXPECT_EQ(h.run(), 0);
}

TEST(FieldEditor, ADecimalCommaIsTypedAsThePoint) {
    ProgramHarness h;
    // b0 is typed to its end, so the typing runs on into b1.
    h.keys(R"(Enter "0 1" End "2,5" Down "1     0,5")");
    h.check([](ProgramHarness& h) {
        EXPECT_TRUE(h.shows(3, 26, "2.5   "));
        EXPECT_TRUE(h.shows(8, 26, "1     "));
        EXPECT_TRUE(h.shows(8, 41, "0.5"));
    });
    // 2.5/(s + 0.5)
    h.keys("End Down Down Enter");
    h.check([](ProgramHarness& h) { EXPECT_TRUE(h.shows(14, 3, "2.5exp(-0.5t)")); });
    h.keys("F10");
    EXPECT_EQ(h.run(), 0);
}

// Six cells hold a fifth decimal (".00031") or a minus with four decimals ("-.0002"), but not
// with a "0" in front of the point: the field keeps the number as typed, so that it computes
// with, and shows, every digit, here, back on the input screen and on the formula screen.
TEST(FieldEditor, EveryTypedDigitIsComputedAndShown) {
    struct Field {
        int row;
        int column;
        std::string text;
    };
    // 0.00031s^2 - 0.0002s + 0.12345 over s^3 - 0.1234s^2 + 1.2345s - 12.34
    const std::vector<Field> fields = {
        {3, 26, ".00031"}, {3, 41, "-.0002"}, {3, 56, ".12345"}, {8, 26, "1     "},
        {8, 41, "-.1234"}, {8, 56, "1.2345"}, {8, 71, "-12.34"},
    };
    std::string typed;
    for (const Field& field : fields) typed += field.text;
    // On the input screen the cursor stands on a0's first cell.
    auto showsFields = [fields](bool cursorOnA0) {
        return [fields, cursorOnA0](ProgramHarness& h) {
            for (const Field& field : fields) {
                const bool underCursor = cursorOnA0 && &field == &fields.front();
                EXPECT_TRUE(underCursor
                                ? h.shows(field.row, field.column, h.attributes().highlight,
                                          field.text.substr(0, 1)) &&
                                      h.shows(field.row, field.column + 1, field.text.substr(1))
                                : h.shows(field.row, field.column, field.text))
                    << field.row << ", " << field.column << ": " << field.text;
            }
        };
    };
    ProgramHarness h;
    h.keys(R"(Enter "2 3" End ")" + typed + R"(")").check(showsFields(true));
    h.keys("End Down Down Enter").check(showsFields(false));
    // f(0+) = a0/b0, f'(0+) = a1/b0 - a0 b1/b0^2: the fifth decimals are in both.
    h.check([](ProgramHarness& h) {
        EXPECT_TRUE(h.shows(18, 43, "f(0+):    по теореме: 3.100E-04,"_cp866));
        EXPECT_TRUE(h.shows(20, 43, "f'(0+):   по теореме: -1.617E-04,"_cp866));
    });
    h.keys("Esc Esc End").check(showsFields(true));
    h.keys("F10");
    EXPECT_EQ(h.run(), 0);
}

// The smallest magnitude six cells can hold is not zero: a0 = 0.00001 is taken.
TEST(FieldEditor, TheSmallestTypableLeadingCoefficientIsTaken) {
    ProgramHarness h;
    h.keys(R"(Enter "0 1" End ".00001" "1     1" End Down Down Enter)");
    h.check([](ProgramHarness& h) {
        EXPECT_TRUE(h.shows(3, 26, ".00001"));
        EXPECT_TRUE(h.shows(14, 3, "1.000E-05exp(-t)"));
    });
    h.keys("F10");
    EXPECT_EQ(h.run(), 0);
}

TEST(FieldEditor, UpAfterABadFieldLowDownStillReachesTheTop) {
    ProgramHarness h;
    // m = 0, n = 6: b4 is the first field of row 9.
    h.keys(R"(Enter "0 6" End "1" Down "1" Down "1-")");
    // End does not accept "1-" and leaves the cursor on cell 12, where the minus stands. The field
    // starts at 11.
    h.keys("End").check(cursorAt(9, 12));
    h.keys("Up").check(cursorAt(8, 26));
    h.keys("Up").check(cursorAt(3, 26));
    h.keys("F10");
    EXPECT_EQ(h.run(), 0);
}

// Degrees 19 and 20 give 20 a and 21 b coefficients. The first row of each group holds four and
// later rows five, so a19 stands alone in row 7 and b20 is second in row 12.
TEST(FieldEditor, LargestLayoutHoldsFortyOneFields) {
    ProgramHarness h;
    h.keys(R"(Enter "1920" End)");
    h.check([](ProgramHarness& h) {
        EXPECT_TRUE(h.shows(3, 65, "a~3  ="));
        EXPECT_TRUE(h.shows(4, 5, "a~4  ="));
        EXPECT_TRUE(h.shows(5, 65, "a~1~3 ="));
        EXPECT_TRUE(h.shows(7, 5, "a~1~9 ="));
        EXPECT_TRUE(h.cellBlank(7, 20));
        EXPECT_TRUE(h.shows(12, 5, "b~1~9 ="));
        EXPECT_TRUE(h.shows(12, 20, "b~2~0 ="));
        EXPECT_TRUE(h.cellBlank(12, 35));
    });
    h.keys("Up").check(cursorAt(3, 26));
    // Nine rows down from row 3 is row 12, whose first field is b19. Six steps right cross a
    // field, and six more wrap from b20 to a0.
    h.keys("Down Down Down Down Down Down Down Down Down").check(cursorAt(12, 11));
    h.keys("Right Right Right Right Right Right").check(cursorAt(12, 26));
    h.keys("Right Right Right Right Right Right").check(cursorAt(3, 26));
    h.keys("F10");
    EXPECT_EQ(h.run(), 0);
}

TEST(CoefficientLayout, SlotsAndLabels) {
    // Six slots from row 3: four at columns 20, 35, 50 and 65, then two in row 4 from column 5. A
    // slot's column is that of its label; the input field begins six cells further on.
    std::vector<CoefficientSlot> slots = coefficientSlots(3, 6);
    ASSERT_EQ(slots.size(), 6u);
    EXPECT_EQ(slots[0].row, 3);
    EXPECT_EQ(slots[0].column, 20);
    EXPECT_EQ(slots[3].column, 65);
    EXPECT_EQ(slots[4].row, 4);
    EXPECT_EQ(slots[4].column, 5);
    EXPECT_EQ(slots[5].column, 20);
    // A one-digit index gets a second space, so without the markers both labels are five
    // characters long and the equals signs line up.
    EXPECT_EQ(coefficientLabel('a', 7), "a~7  =");
    EXPECT_EQ(coefficientLabel('b', 12), "b~1~2 =");
}

}  // namespace
}  // namespace invlaplace
