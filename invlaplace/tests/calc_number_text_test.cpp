#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "invlaplace/calc/number_text.h"
#include "platform/testing/case_name.h"

namespace invlaplace {
namespace {

// The length leaves out trailing blanks, so "2.5     " has length 3. The value is compared only
// when errorPosition is 0.
struct ReadCase {
    std::string text;
    long double value;
    int errorPosition;
    int length;
};

class ReadNumberText : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberText, ReadsOrPointsAtTheFirstBadCharacter) {
    const ReadCase& c = GetParam();
    const NumberText reading = readNumberText(c.text);
    EXPECT_EQ(reading.errorPosition, c.errorPosition) << '"' << c.text << '"';
    EXPECT_EQ(reading.length, c.length) << '"' << c.text << '"';
    if (c.errorPosition == 0) {
        EXPECT_EQ(reading.value, c.value) << '"' << c.text << '"';
    }
}

// Blanks may only trail: in "1 2" the blank at position 2 is the error, and in " 5" the one at
// position 1. In "1.2.3" the second point, at position 4, is the error.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadNumberText,
    testing::Values(ReadCase{"", 0, 0, 0}, ReadCase{"      ", 0, 0, 0},
                    ReadCase{"2.5     ", 2.5L, 0, 3}, ReadCase{"-0.25", -0.25L, 0, 5},
                    ReadCase{"123456", 123456, 0, 6}, ReadCase{".5", 0.5L, 0, 2},
                    ReadCase{"5.", 5, 0, 2}, ReadCase{"-.5", -0.5L, 0, 3}, ReadCase{"1 2", 0, 2, 3},
                    ReadCase{"1.2.3", 0, 4, 5}, ReadCase{"--1", 0, 2, 3}, ReadCase{"5-", 0, 2, 2},
                    ReadCase{" 5", 0, 1, 2},
                    // A digit was still to come.
                    ReadCase{"-", 0, 2, 1}, ReadCase{".", 0, 2, 1}, ReadCase{"-.  ", 0, 3, 2}),
    [](const auto& info) { return platform::testing::caseName(info.index, info.param.text); });

// Minus zero compares equal to 0, so only signbit can show that the sign was kept.
TEST(ReadNumberText, KeepsTheSignOfMinusZero) {
    EXPECT_TRUE(std::signbit(readNumberText("-0").value));
}

// What a field's cells compute with (a reference from the compiler's own reading of the
// decimal) and what the field keeps and shows afterwards.
struct TypedCase {
    std::string cells;
    long double value;
    std::string shown;
};

class TypedNumber : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedNumber, ComputesAndShowsEveryTypedDigit) {
    const TypedCase& c = GetParam();
    const FieldReading field = readField(c.cells);
    ASSERT_TRUE(field.valid()) << '"' << c.cells << '"';
    EXPECT_EQ(field.number.value, c.value) << '"' << c.cells << '"';
    // The kept text is what is re-read for the computation and drawn in the field's cells.
    EXPECT_EQ(readNumberText(field.storedText).value, c.value) << '"' << c.cells << '"';
    const std::string shown =
        field.storedText.substr(0, field.storedText.find_last_not_of(' ') + 1);
    EXPECT_EQ(shown, c.shown) << '"' << c.cells << '"';
    EXPECT_LE(shown.size(), c.cells.size()) << '"' << c.cells << '"';
    EXPECT_EQ(field.storedText.size(), static_cast<std::size_t>(fieldTextWidth));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedNumber,
    testing::Values(
        // A fifth decimal, and a sixth character after a minus: too wide for "0." in front.
        TypedCase{".00031", 0.00031L, ".00031"}, TypedCase{"-.0002", -0.0002L, "-.0002"},
        TypedCase{".12345", 0.12345L, ".12345"}, TypedCase{"-.1234", -0.1234L, "-.1234"},
        TypedCase{".00001", 0.00001L, ".00001"}, TypedCase{"-.0001", -0.0001L, "-.0001"},
        TypedCase{"1.9999", 1.9999L, "1.9999"}, TypedCase{"1.2345", 1.2345L, "1.2345"},
        // Where "0." fits, or zeros can go, the number is written as before.
        TypedCase{".5    ", 0.5L, "0.5"}, TypedCase{"-.5   ", -0.5L, "-0.5"},
        TypedCase{".0003 ", 0.0003L, "0.0003"}, TypedCase{"  2.50", 2.5L, "2.5"},
        TypedCase{"5.    ", 5, "5"}, TypedCase{"007   ", 7, "7"},
        TypedCase{"-00.10", -0.1L, "-0.1"}, TypedCase{"0.0000", 0, "0"},
        TypedCase{"-0    ", 0, "-0"}, TypedCase{"-.0   ", 0, "-0"},
        TypedCase{"123456", 123456, "123456"}, TypedCase{"-99999", -99999, "-99999"},
        TypedCase{"100   ", 100, "100"}, TypedCase{"10.000", 10, "10"},
        // Degree fields have two cells.
        TypedCase{".5", 0.5L, ".5"}, TypedCase{"2.", 2, "2"}, TypedCase{"-0", 0, "-0"}),
    [](const auto& info) { return platform::testing::caseName(info.index, info.param.cells); });

// Every six-cell text of these characters that is a number: the kept text fits the cells,
// reads back to the very value typed (the sign of a zero too), and is kept as it stands when
// the field is read again, so a screen filled from it shows and computes the same.
TEST(TypedNumber, EverySixCellTextKeepsItsValueAndFits) {
    constexpr std::string_view alphabet = " -.019";
    std::string cells(6, ' ');
    int numbers = 0;
    for (int code = 0; code < 6 * 6 * 6 * 6 * 6 * 6; ++code) {
        for (int i = 0, rest = code; i < 6; ++i, rest /= 6) cells[i] = alphabet[rest % 6];
        const FieldReading field = readField(cells);
        if (!field.valid() || field.number.length == 0) continue;
        ++numbers;
        const std::string kept = field.storedText.substr(0, 6);
        ASSERT_EQ(field.storedText.substr(6), "  ") << '"' << cells << '"';
        const NumberText reread = readNumberText(kept);
        ASSERT_EQ(reread.errorPosition, 0) << '"' << cells << '"';
        ASSERT_EQ(reread.value, field.number.value) << '"' << cells << '"';
        ASSERT_EQ(std::signbit(reread.value), std::signbit(field.number.value)) << '"' << cells;
        ASSERT_EQ(readField(kept).storedText, field.storedText) << '"' << cells << '"';
    }
    EXPECT_GT(numbers, 1000);
}

TEST(TypedNumber, KeepsTheSignOfMinusZero) {
    EXPECT_TRUE(std::signbit(readNumberText(readField("-.0   ").storedText).value));
}

// Two spaces move behind, 2.50 is shortened to "2.5", and the stored text is padded to eight
// characters although the input had six.
TEST(ReadField, MovesLeadingSpacesBehindAndNormalises) {
    const FieldReading field = readField("  2.50");
    EXPECT_TRUE(field.valid());
    EXPECT_EQ(field.movedSpaces, 2);
    EXPECT_EQ(field.number.value, 2.5L);
    EXPECT_EQ(field.storedText, "2.5     ");
}

// Blank input counts as 0 but is stored as blanks, not as "0". The count stops at 5 even though
// all six cells are blank.
TEST(ReadField, MovesAtMostFiveSpacesOfAnEmptyField) {
    const FieldReading field = readField("      ");
    EXPECT_TRUE(field.valid());
    EXPECT_EQ(field.movedSpaces, 5);
    EXPECT_EQ(field.number.value, 0);
    EXPECT_EQ(field.storedText, "      ");
}

// One space is moved, so the text read is "1-2" with its error at position 2: 1 + 2 - 1 gives cell
// 2, and 1 + length 3 gives marker cell 4. An invalid field is stored just as typed, leading space
// included.
TEST(ReadField, PointsAtTheOffendingCellAndBehindTheNumber) {
    const FieldReading field = readField(" 1-2  ");
    EXPECT_FALSE(field.valid());
    EXPECT_EQ(field.errorCellOffset(), 2);   // the "-"
    EXPECT_EQ(field.markerCellOffset(), 4);  // the cell after "2"
    EXPECT_EQ(field.storedText, " 1-2  ");
}

// A point with no digit is wrong at the end of the text; with the leading spaces moved behind
// it, that end lies past the field, and the cursor stays on the field's last cell.
TEST(ReadField, KeepsTheErrorCellInsideTheField) {
    // For " ." one space moves and the error is at position 2, so 1 + 2 - 1 = 2 would pass the
    // last cell, 1, and is held there. For "    -." the sum 4 + 3 - 1 = 6 is held at 5.
    for (std::string_view cells : {" .", "     .", "    -."}) {
        const FieldReading field = readField(cells);
        EXPECT_FALSE(field.valid()) << cells;
        EXPECT_EQ(field.errorCellOffset(), static_cast<int>(cells.size()) - 1) << cells;
    }
    EXPECT_EQ(readField("  .   ").errorCellOffset(), 3);  // the cell after the point: inside
}

}  // namespace
}  // namespace invlaplace
