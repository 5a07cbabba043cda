/*
 * Checks how the numbers and lines of a time function are turned into text. One parameterised
 * suite feeds single numbers to formatTermNumber, another feeds one-term functions built by
 * oneTerm to resultLine. The last two tests cover a term that gives no line and the list made from
 * several terms.
 */
#include <gtest/gtest.h>

#include <string>

#include "invlaplace/calc/result_lines.h"
#include "platform/testing/case_name.h"
#include "platform/text/tidy_number.h"

namespace invlaplace {
namespace {

// An empty text has two meanings, and present tells them apart: 1 gives "" with present true, as a
// factor of 1 is left out, while 0.00004 gives "" with present false, as the number rounds to
// zero.
struct NumberCase {
    long double x;
    std::string text;
    bool present;
};

class FormatTermNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(FormatTermNumber, WritesFourDecimalsInSevenCharacters) {
    const TermNumber number = formatTermNumber(GetParam().x);
    EXPECT_EQ(number.text, GetParam().text);
    EXPECT_EQ(number.present, GetParam().present);
}

// Long numbers are cut to seven characters, not rounded to them: 12345.6789 gives 12345.6, where
// rounding would give 12345.7.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatTermNumber,
    testing::Values(NumberCase{2, "2", true}, NumberCase{-0.5L, "-0.5", true},
                    NumberCase{0.25L, "0.25", true}, NumberCase{1, "", true},
                    NumberCase{-1, "-", true}, NumberCase{0.00004L, "", false},
                    NumberCase{-0.00004L, "", false}, NumberCase{-5e-19L, "", false},
                    NumberCase{12345.6789L, "12345.6", true}, NumberCase{100, "100", true},
                    NumberCase{-123456.7L, "-123456", true},
                    NumberCase{1234567.8L, "1234567", true}, NumberCase{1.00004L, "", true},
                    NumberCase{0.99996L, "", true},
                    // An integer part wider than seven characters is not cut: exponent form.
                    NumberCase{12345678, "1.2E+07", true}, NumberCase{1e20L, "1.0E+20", true},
                    NumberCase{-2500000, "-2.5E+06", true}),
    [](const auto& info) {
        return platform::testing::caseName(info.index, platform::tidyFixed(info.param.x, 0, 6));
    });

TimeFunction oneTerm(long double coef, int power, long double re, long double im) {
    TimeFunction f;
    f.coef[0] = coef;
    f.power[0] = static_cast<std::int16_t>(power);
    f.re[0] = re;
    f.im[0] = im;
    return f;
}

// The sign of im selects the oscillating factor: 3 gives cos(3t), -2 gives sin(2t).
struct LineCase {
    long double coef;
    int power;
    long double re, im;
    std::string line;
};

class ResultLine : public testing::TestWithParam<LineCase> {};

TEST_P(ResultLine, ShowsEachFactorThatIsPresent) {
    const LineCase& c = GetParam();
    EXPECT_EQ(resultLine(oneTerm(c.coef, c.power, c.re, c.im), 0), c.line);
}

// Each digit of an exponent carries its own raising mark, so power 12 reads t^1^2. A bare t is
// followed by a space, even at the end of the line.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResultLine,
    testing::Values(LineCase{2, 0, -1, 0, "2exp(-t)"},
                    LineCase{-1, 1, -0.5L, 3, "-t exp(-0.5t)cos(3t)"},
                    LineCase{0.25L, 2, 0, -2, "0.25t^2sin(2t)"}, LineCase{1, 0, 0, 0, "1"},
                    LineCase{1, 0, 0, -1, "sin(t)"}, LineCase{1, 0, 0, 1, "cos(t)"},
                    LineCase{3, 0, 0, 0.00004L, "3"}, LineCase{1, 12, 0, 0, "t^1^2"},
                    LineCase{1, 1, 0, 0, "t "}, LineCase{1, 0, 1, 0, "exp(t)"},
                    // A constant −1 is written out, not left as a lone minus.
                    LineCase{-1, 0, 0, 0, "-1"}),
    [](const auto& info) { return platform::testing::caseName(info.index, info.param.line); });

TEST(ResultLine, SkipsATermThatRoundsToZero) {
    EXPECT_FALSE(resultLine(oneTerm(0.00004L, 0, -1, 0), 0));
}

// The second coefficient rounds to zero, so the third term follows the first without a gap.
TEST(ResultLines, ListOnlyTheShownTermsInOrder) {
    TimeFunction f;
    f.coef = {2, 0.00001L, -0.5L};
    f.re = {-1, -2, -3};
    EXPECT_EQ(resultLines(f, 3), (std::vector<std::string>{"2exp(-t)", "-0.5exp(-3t)"}));
}

}  // namespace
}  // namespace invlaplace
