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

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatTermNumber,
    testing::Values(
        NumberCase{2, "2", true}, NumberCase{-0.5L, "-0.5", true}, NumberCase{0.25L, "0.25", true},
        NumberCase{1, "", true}, NumberCase{-1, "-", true}, NumberCase{0, "", false},
        // Four decimals would keep fewer than four significant digits.
        NumberCase{0.00004L, "4.000E-05", true}, NumberCase{-0.00004L, "-4.000E-05", true},
        NumberCase{-5e-19L, "-5.000E-19", true}, NumberCase{1.0L / 362880, "2.756E-06", true},
        NumberCase{1.0L / 6000, "1.667E-04", true}, NumberCase{-0.012345L, "-1.235E-02", true},
        // Four decimals that hold every digit of the four stay as they are.
        NumberCase{0.0005L, "0.0005", true}, NumberCase{-0.02L, "-0.02", true},
        NumberCase{0.0625L, "0.0625", true}, NumberCase{0.1234L, "0.1234", true},
        NumberCase{12345.6789L, "12345.6", true}, NumberCase{100, "100", true},
        NumberCase{-123456.7L, "-123456", true}, NumberCase{1234567.8L, "1234567", true},
        NumberCase{1.00004L, "", true}, NumberCase{0.99996L, "", true},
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
    EXPECT_EQ(resultLine(oneTerm(c.coef, c.power, c.re, c.im), 1, 0), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResultLine,
    testing::Values(LineCase{2, 0, -1, 0, "2exp(-t)"},
                    LineCase{-1, 1, -0.5L, 3, "-t exp(-0.5t)cos(3t)"},
                    LineCase{0.25L, 2, 0, -2, "0.25t^2sin(2t)"}, LineCase{1, 0, 0, 0, "1"},
                    LineCase{1, 0, 0, -1, "sin(t)"}, LineCase{1, 0, 0, 1, "cos(t)"},
                    LineCase{3, 0, 0, 0.00004L, "3cos(4.000E-05t)"}, LineCase{1, 12, 0, 0, "t^1^2"},
                    LineCase{1.0L / 362880, 9, -1, 0, "2.756E-06t^9exp(-t)"},
                    // Rounding noise on the pole's magnitude is no rate: the poles ±i.
                    LineCase{1, 0, -5e-19L, 1, "cos(t)"},
                    LineCase{2, 0, -1e-5L, 0, "2exp(-1.000E-05t)"}, LineCase{1, 1, 0, 0, "t "},
                    LineCase{1, 0, 1, 0, "exp(t)"},
                    // A constant −1 is written out, not left as a lone minus.
                    LineCase{-1, 0, 0, 0, "-1"}),
    [](const auto& info) { return platform::testing::caseName(info.index, info.param.line); });

TEST(ResultLine, SkipsAZeroTerm) { EXPECT_FALSE(resultLine(oneTerm(0, 0, -1, 0), 1, 0)); }

TEST(ResultLines, ListEveryTermThatIsNotRoundingNoiseInOrder) {
    TimeFunction f;
    // s/(s²+1): the sine term's coefficient is the poles' rounded real part.
    f.coef = {2, 0.00001L, -5e-19L, -0.5L};
    f.re = {-1, -2, -5e-19L, -3};
    f.im = {0, 0, -1, 0};
    EXPECT_EQ(resultLines(f, 4),
              (std::vector<std::string>{"2exp(-t)", "1.000E-05exp(-2t)", "-0.5exp(-3t)"}));
}

TEST(ResultLines, MeasureATermByItsPeakNotItsCoefficient) {
    // 1e-17·t^19·e^(−t) peaks near 1e-1: far from noise beside e^(−2t).
    TimeFunction f;
    f.coef = {1e-17L, 1};
    f.re = {-1, -2};
    f.power = {19, 0};
    EXPECT_EQ(resultLines(f, 2).size(), 2u);
    f.power = {0, 0};
    EXPECT_EQ(resultLines(f, 2), (std::vector<std::string>{"exp(-2t)"}));
}

// The widest lines (exponent forms for the coefficient, the rate and the frequency) broken
// between their parts, never inside a number; a raised digit takes one cell with its marker.
TEST(WrapResultLine, BreaksOnlyBetweenPartsWithinTheWidth) {
    const TimeFunction f = oneTerm(-0.0165713L, 9, -0.012345L, -0.0121378L);
    const auto parts = resultLineParts(f, 1, 0);
    ASSERT_TRUE(parts);
    EXPECT_EQ(*parts,
              (std::vector<std::string>{"-1.657E-02t^9", "exp(-1.235E-02t)", "sin(1.214E-02t)"}));
    EXPECT_EQ(lineCells("-1.657E-02t^9"), 12u);
    EXPECT_EQ(lineCells("t^1^2"), 3u);
    EXPECT_EQ(wrapResultLine(*parts, 40),
              (std::vector<std::string>{"-1.657E-02t^9exp(-1.235E-02t)", "sin(1.214E-02t)"}));
    EXPECT_EQ(wrapResultLine(*parts, 19),
              (std::vector<std::string>{"-1.657E-02t^9", "exp(-1.235E-02t)", "sin(1.214E-02t)"}));
    EXPECT_EQ(wrapResultLine(*parts, 43),
              (std::vector<std::string>{"-1.657E-02t^9exp(-1.235E-02t)sin(1.214E-02t)"}));
    // A line that fits is one row, and the parts make the line.
    const auto shortParts = resultLineParts(oneTerm(-1, 1, -0.5L, 3), 1, 0);
    ASSERT_TRUE(shortParts);
    EXPECT_EQ(wrapResultLine(*shortParts, 40), (std::vector<std::string>{"-t exp(-0.5t)cos(3t)"}));
}

}  // namespace
}  // namespace invlaplace
