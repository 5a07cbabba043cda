/*
 * Follows a number from typed characters to the text stored in its field. readNumberText gives the
 * value or the place of the first error, normaliseNumberText writes a value back as text, and
 * readField is checked for the combined result on a whole field. Error positions in a text count
 * from 1, with 0 for no error, while cell offsets in a field count from 0.
 */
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

struct NormaliseCase {
    long double value;
    std::string text;
};

class NormaliseNumberText : public testing::TestWithParam<NormaliseCase> {};

TEST_P(NormaliseNumberText, KeepsFourDecimalsWithoutRedundantZeros) {
    EXPECT_EQ(normaliseNumberText(GetParam().value), GetParam().text);
}

// Values are rounded, not cut: 1.99996 becomes "2", and 0.00001 becomes "0". Zeros are dropped
// only after the point, so 100 stays "100".
INSTANTIATE_TEST_SUITE_P(
    Cases, NormaliseNumberText,
    testing::Values(NormaliseCase{2.5L, "2.5"}, NormaliseCase{7, "7"},
                    NormaliseCase{-0.25L, "-0.25"}, NormaliseCase{0.00001L, "0"},
                    NormaliseCase{-99999, "-99999"}, NormaliseCase{100, "100"},
                    NormaliseCase{123456, "123456"}, NormaliseCase{0.12344L, "0.1234"},
                    NormaliseCase{1.99996L, "2"}, NormaliseCase{-999999, "-999999"}),
    [](const auto& info) { return platform::testing::caseName(info.index, info.param.text); });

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

TEST(ReadField, StoresATinyValueAsZero) { EXPECT_EQ(readField(".00001").storedText, "0       "); }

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
