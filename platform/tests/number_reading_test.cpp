/*
 * Feeds tables of texts to the three number readers and checks the value or the place of the first
 * error. readNumber takes leading blanks, a plus sign and an exponent, and readFieldNumber takes
 * none of these. Both report a one-based error position. readNumberLine works on a line of a file:
 * it lets trailing blanks and line ends pass and gives an empty optional where there is no usable
 * number.
 */
#include "platform/text/number_reading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace platform {
namespace {

struct AcceptedCase {
    const char* text;
    long double value;
};

TEST(ReadNumber, AcceptsFixedAndExponentForms) {
    const AcceptedCase cases[] = {
        {"1.5", 1.5L},
        {"-2", -2},
        {".5", 0.5L},
        {"5.", 5},
        {"1e-3", 1e-3L},
        {"1.2E+04", 12000},
        {"+3", 3},
        {"   7", 7},
        {"\t-0.25", -0.25L},
        {"-.5e1", -5},
        {"00012", 12},
        {"0.1", 0.1L},
        {" 1.2345678900E+01", 12.3456789L},
        {" 6.66666666666667E-0001", 0.666666666666667L},
        {"1e-5000", 0},
        {"0e99999999999999999999", 0},
    };
    for (const AcceptedCase& c : cases) {
        const NumberReading reading = readNumber(c.text);
        EXPECT_TRUE(reading.ok) << c.text;
        // The comparison is exact, with no tolerance, so a reading must round as the compiler
        // rounds the same literal.
        EXPECT_EQ(reading.value, c.value) << c.text;
        EXPECT_EQ(reading.errorPosition, 0) << c.text;
    }
}

// The text is a std::string because one case holds a zero character, which would cut a plain C
// string short. When a text ends too early, the position is one past its end: "1e" has two
// characters and fails at 3.
struct RefusedCase {
    std::string text;
    int errorPosition;
};

TEST(ReadNumber, RefusesAtTheFirstCharacterThatDoesNotFit) {
    // A number too large for long double has no single wrong character, so it is refused where the
    // number starts, after any blanks: " -1e5000" fails at 2, on its sign. Trailing blanks do not
    // fit here either, as "7 " shows.
    const RefusedCase cases[] = {
        {"", 1},
        {"   ", 4},
        {"7 ", 2},
        {"1.5\r", 4},
        {"-", 2},
        {"+", 2},
        {".", 2},
        {"-.", 3},
        {".e5", 2},
        {"e5", 1},
        {"1e", 3},
        {"1e+", 4},
        {"1ex", 3},
        {"1.2.3", 4},
        {"1,5", 2},
        {"--1", 2},
        {"1e5.0", 4},
        {"0x10", 2},
        {"inf", 1},
        {"nan", 1},
        {"  12a", 5},
        {"1 2", 2},
        {std::string("1\0", 2), 2},
        {"1e5000", 1},
        {" -1e5000", 2},  // beyond long double
        {std::string(5000, '9'), 1},
    };
    for (const RefusedCase& c : cases) {
        const NumberReading reading = readNumber(c.text);
        EXPECT_FALSE(reading.ok) << c.text;
        EXPECT_EQ(reading.errorPosition, c.errorPosition) << c.text;
    }
}

// Exponents at and beyond the limits of a 64-bit integer: the value is read as it is, too large
// (refused) or too small (zero), never wrapped round.
TEST(ReadNumber, ExponentsOfAnySizeReadAsTheirValue) {
    const std::string manyZeros(4000, '0');
    // The first case has the lowest 64-bit exponent, and the two decimals of its mantissa push the
    // value's power of ten below that. A zero mantissa stays zero however large the exponent is.
    const AcceptedCase accepted[] = {
        {"0.01e-9223372036854775808", 0},
        {"1e-9223372036854775807", 0},
        {"5e-99999999999999999999999999", 0},
        {"0e9223372036854775807", 0},
        {"0.01e+2", 1},
        {"1e4000", 1e4000L},
        {"1e-4000", 1e-4000L},
    };
    for (const AcceptedCase& c : accepted) {
        const NumberReading reading = readNumber(c.text);
        EXPECT_TRUE(reading.ok) << c.text;
        EXPECT_EQ(reading.value, c.value) << c.text;
    }
    // The mantissa's own zeros and digits count with the exponent.
    EXPECT_EQ(readNumber("0." + manyZeros + "1e4001").value, 1.0L);
    // One followed by 4000 zeros is 10 to the power 4000, and the exponent -4000 brings it back to
    // exactly 1. The line before goes the other way, from 10 to the power -4001.
    EXPECT_EQ(readNumber("1" + manyZeros + "e-4000").value, 1.0L);
    // The exponent of the first text is the largest 64-bit integer, and the extra digit of its
    // mantissa carries the value one power further. The second exponent is already one past that
    // limit.
    for (const char* text : {"10e9223372036854775807", "1e9223372036854775808",
                             "-7e99999999999999999999999999", "0.1e9223372036854775807"}) {
        const NumberReading reading = readNumber(text);
        EXPECT_FALSE(reading.ok) << text;
        EXPECT_EQ(reading.errorPosition, 1) << text;
    }
}

TEST(ReadNumber, TinyNegativeKeepsItsSign) {
    const NumberReading reading = readNumber("-1e-5000");
    ASSERT_TRUE(reading.ok);
    // Negative zero equals 0, so this check alone would pass with the sign lost; signbit tells the
    // two apart.
    EXPECT_EQ(reading.value, 0);
    EXPECT_TRUE(std::signbit(reading.value));
}

TEST(ReadFieldNumber, TakesSignDigitsAndPointOnly) {
    const AcceptedCase accepted[] = {{"2.5", 2.5L}, {"-0.25", -0.25L}, {".5", 0.5L},
                                     {"5.", 5},     {"-.5", -0.5L},    {"123456", 123456}};
    for (const AcceptedCase& c : accepted) {
        const NumberReading reading = readFieldNumber(c.text);
        EXPECT_TRUE(reading.ok) << c.text;
        EXPECT_EQ(reading.value, c.value) << c.text;
    }
    // An exponent is refused at its letter, so "1e3" fails at 2, while readNumber goes past the
    // letter and refuses "1ex" at 3. A leading blank or plus fails at 1.
    const RefusedCase refused[] = {{"", 1},    {" 5", 1}, {"+5", 1},  {"1e3", 2},
                                   {"1 2", 2}, {"5-", 2}, {"--1", 2}, {"1.2.3", 4},
                                   {"-", 2},   {".", 2},  {"-.", 3},  {"5 ", 2}};
    for (const RefusedCase& c : refused) {
        const NumberReading reading = readFieldNumber(c.text);
        EXPECT_FALSE(reading.ok) << c.text;
        EXPECT_EQ(reading.errorPosition, c.errorPosition) << c.text;
    }
}

TEST(ReadNumberLine, ToleratesTrailingBlanksAndLineEnds) {
    // An empty optional equals no number, so these checks also fail when the line is refused.
    EXPECT_EQ(readNumberLine("  0.125\r"), 0.125);
    EXPECT_EQ(readNumberLine("3 \r\n"), 3.0);
    EXPECT_EQ(readNumberLine("-7.5"), -7.5);
    EXPECT_EQ(readNumberLine(" 5.00000000000000E-0002\r"), 0.05);
}

// A Russian decimal comma reads as the point where it is asked for; it is one mark, so a point
// and a comma together, or two commas, are refused where the second one stands.
TEST(ReadNumber, ACommaStandsForThePointWhereAskedFor) {
    const AcceptedCase accepted[] = {{"0,01", 0.01L}, {"1,5", 1.5L},    {"-0,4", -0.4L},
                                     {",5", 0.5L},    {"5,", 5},        {"1,2E+04", 12000},
                                     {"1.5", 1.5L},   {"  2,25", 2.25L}};
    for (const AcceptedCase& c : accepted) {
        const NumberReading reading = readNumber(c.text, DecimalMark::PointOrComma);
        EXPECT_TRUE(reading.ok) << c.text;
        EXPECT_EQ(reading.value, c.value) << c.text;
    }
    EXPECT_EQ(readFieldNumber("0,4", DecimalMark::PointOrComma).value, 0.4L);
    EXPECT_FALSE(readFieldNumber("1,2e3", DecimalMark::PointOrComma).ok);
    // The comma changes the decimal mark and nothing else: the blank that ends "1,5 " is still
    // refused, at 4.
    const RefusedCase refused[] = {{"1,2,3", 4}, {"1.2,3", 4}, {",", 2}, {"1,5 ", 4}};
    for (const RefusedCase& c : refused) {
        const NumberReading reading = readNumber(c.text, DecimalMark::PointOrComma);
        EXPECT_FALSE(reading.ok) << c.text;
        EXPECT_EQ(reading.errorPosition, c.errorPosition) << c.text;
    }
    // Without the comma mark the point alone is the decimal mark (the readers of settings).
    EXPECT_FALSE(readNumber("1,5").ok);
    EXPECT_FALSE(readFieldNumber("1,5").ok);
    // Far beyond the range, with a comma too.
    EXPECT_FALSE(readNumber("1,0e5000", DecimalMark::PointOrComma).ok);
    // Too small is read as zero and too large is refused, just as with a point.
    EXPECT_EQ(readNumber("0,1e-5000", DecimalMark::PointOrComma).value, 0);
}

TEST(ReadNumberLine, ReadsADecimalComma) {
    // The line reader takes a comma without being asked, while the other two need
    // DecimalMark::PointOrComma.
    EXPECT_EQ(readNumberLine("1,5\r\n"), 1.5);
    EXPECT_EQ(readNumberLine("  -0,125 \r"), -0.125);
    EXPECT_EQ(readNumberLine("1,2,3"), std::nullopt);
}

TEST(ReadNumberLine, NoneForLinesWithoutANumber) {
    // 1e400 would fit a long double, but the line reader gives a double, which ends near 1.8e308,
    // so the line counts as having no number.
    for (const char* line : {"", "\r", "   \r\n", "abc", "1 2", "1e400", "-1e400", "12;"})
        EXPECT_EQ(readNumberLine(line), std::nullopt) << line;
}

}  // namespace
}  // namespace platform
