/*
 * Checks the text made from floating-point numbers in fixed and exponent form, character by
 * character. Tables pair a value with its exact output, padding included, so a change in rounding,
 * sign or width shows up at once. One test sends fixed output through readNumberLine and back,
 * which ties the writer to the reader of data files.
 */
#include "platform/text/number_format.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/text/number_reading.h"

namespace platform {
namespace {

// The width is a minimum: shorter results are padded with spaces on the left, longer ones are
// written in full.
struct FixedCase {
    long double value;
    int width;
    int decimals;
    const char* expected;
};

TEST(FormatFixed, RoundsPadsAndNeverCuts) {
    const FixedCase cases[] = {
        {1, 6, 3, " 1.000"},
        {0.5L, 6, 3, " 0.500"},
        {-0.5L, 6, 3, "-0.500"},
        {7, 5, 2, " 7.00"},
        {42, 0, 0, "42"},
        {0.0004L, 6, 3, " 0.000"},
        {0.0006L, 6, 3, " 0.001"},
        {-12345.6789L, 6, 2, "-12345.68"},  // wider than the field: written in full
        {123456.789L, 6, 3, "123456.789"},
        {999.9995L, 6, 3, "1000.000"},  // the carry makes a new digit
        {-99999, 8, 4, "-99999.0000"},
        {0.00001L, 8, 4, "  0.0000"},
        {1e20L, 0, 1, "100000000000000000000.0"},
        {1.0L / 3, 0, 20, "0.33333333333333300000"},  // digits beyond 15 significant are zeros
        {5, 3, -1, "  5"},                            // no negative decimals
    };
    for (const FixedCase& c : cases)
        EXPECT_EQ(formatFixed(c.value, c.width, c.decimals), c.expected) << c.expected;
}

// A decimal that reads as exactly halfway goes away from zero, even where its binary value lies
// just below the half (2.675, 1.0005 as doubles) or the C library would round to even.
TEST(FormatFixed, HalfwayDecimalsRoundAwayFromZero) {
    // As a double 2.675 is slightly below the half, yet at 15 significant digits it reads
    // 2.67500000000000 and goes up to 2.68. The last row guards the other side: 0.12349 is really
    // below the half and stays 0.123.
    const FixedCase cases[] = {
        {0.125L, 6, 2, "  0.13"},
        {-0.125L, 6, 2, " -0.13"},
        {2.5L, 1, 0, "3"},
        {-2.5L, 1, 0, "-3"},
        {0.5L, 1, 0, "1"},
        {static_cast<double>(2.675), 6, 2, "  2.68"},
        {static_cast<double>(1.0005), 6, 3, " 1.001"},
        {static_cast<double>(0.0625), 6, 3, " 0.063"},
        {static_cast<double>(0.00005), 8, 4, "  0.0001"},
        {static_cast<double>(0.1235), 6, 3, " 0.124"},
        {static_cast<double>(0.12349), 6, 3, " 0.123"},
    };
    for (const FixedCase& c : cases)
        EXPECT_EQ(formatFixed(c.value, c.width, c.decimals), c.expected) << c.expected;
}

TEST(FormatFixed, ValueRoundingToZeroHasNoSign) {
    EXPECT_EQ(formatFixed(-0.0004L, 6, 3), " 0.000");
    EXPECT_EQ(formatFixed(-0.0L, 6, 3), " 0.000");
    EXPECT_EQ(formatFixed(-0.4L, 3, 0), "  0");
    EXPECT_EQ(formatFixed(-0.0005L, 6, 3), "-0.001");
}

TEST(FormatFixed, NonFiniteValuesAreNamed) {
    constexpr long double inf = std::numeric_limits<long double>::infinity();
    EXPECT_EQ(formatFixed(inf, 6, 3), "   INF");
    EXPECT_EQ(formatFixed(-inf, 6, 3), "  -INF");
    // The name is longer than the field of 2 and is not cut; the number of decimals plays no part.
    EXPECT_EQ(formatFixed(std::numeric_limits<long double>::quiet_NaN(), 2, 3), "NAN");
}

// What a data file holds reads back as the value rounded to 3 decimals.
TEST(FormatFixed, DataFileLinesReadBack) {
    for (const double value : {0.0, 0.001, -0.0015, 0.9995, 1.2345678, -3.25, 12.5, 850.1234}) {
        const std::string line = formatFixed(value, 6, 3);
        // The added carriage return imitates a line from a file with CR LF endings once the line
        // feed is gone; the reader must accept it.
        const std::optional<double> read = readNumberLine(line + "\r");
        ASSERT_TRUE(read) << line;
        // Rounding to 3 decimals moves a value by at most 0.0005, and -0.0015 written as -0.002
        // moves by just that much. The small extra term absorbs binary error.
        EXPECT_NEAR(*read, value, 0.0005 + 1e-12) << line;
        // Writing the value again must give the same line, so repeated saving does not drift.
        EXPECT_EQ(formatFixed(*read, 6, 3), line);
    }
}

struct ExponentCase {
    long double value;
    const char* shortForm;
    const char* longForm;
};

TEST(ExponentForms, SignDigitPointDigitsExponent) {
    // The short form keeps 11 significant digits and the long form 15. So 9.99999999995 carries to
    // 1.0000000000E+01 in the short form but stays as it is in the long one. A positive number has
    // a space in the sign column. The exponent width is a minimum, as E-300 in the short form
    // shows.
    const ExponentCase cases[] = {
        {0, " 0.0000000000E+00", " 0.00000000000000E+0000"},
        {-0.0L, " 0.0000000000E+00", " 0.00000000000000E+0000"},
        {1, " 1.0000000000E+00", " 1.00000000000000E+0000"},
        {12.345L, " 1.2345000000E+01", " 1.23450000000000E+0001"},
        {-0.00123L, "-1.2300000000E-03", "-1.23000000000000E-0003"},
        {0.05, " 5.0000000000E-02", " 5.00000000000000E-0002"},
        {2.0L / 3, " 6.6666666667E-01", " 6.66666666666667E-0001"},
        {-123.456L, "-1.2345600000E+02", "-1.23456000000000E+0002"},
        {9.99999999995L, " 1.0000000000E+01", " 9.99999999995000E+0000"},
        {-9.999999999999995L, "-1.0000000000E+01", "-1.00000000000000E+0001"},
        {1e-300L, " 1.0000000000E-300", " 1.00000000000000E-0300"},
    };
    for (const ExponentCase& c : cases) {
        EXPECT_EQ(formatShortExponent(c.value), c.shortForm) << c.shortForm;
        EXPECT_EQ(formatLongExponent(c.value), c.longForm) << c.longForm;
    }
}

TEST(ExponentForms, HaveTheirWidths) {
    // The exponents here fit two digits, which the short width relies on: sign, digit, point, 10
    // digits and E+00 make 17. The long form has 14 digits and a four-digit exponent, making 23.
    for (const long double value : {0.0L, 1.5L, -1.5L, 1e-99L, -7.25e45L, 3.3e-7L}) {
        EXPECT_EQ(formatShortExponent(value).size(), 17u) << formatShortExponent(value);
        EXPECT_EQ(formatLongExponent(value).size(), 23u) << formatLongExponent(value);
    }
    // Needs a long double with a wider range than double, where 1e4000 would overflow.
    EXPECT_EQ(formatLongExponent(1e4000L), " 1.00000000000000E+4000");
}

TEST(ExponentForms, NonFiniteValuesFillTheWidth) {
    constexpr long double inf = std::numeric_limits<long double>::infinity();
    // The names are right-aligned to the width of a normal number: 13 + 4 = 17 here and 20 + 3 =
    // 23 below.
    EXPECT_EQ(formatShortExponent(-inf), std::string(13, ' ') + "-INF");
    EXPECT_EQ(formatLongExponent(std::numeric_limits<long double>::quiet_NaN()),
              std::string(20, ' ') + "NAN");
}

}  // namespace
}  // namespace platform
