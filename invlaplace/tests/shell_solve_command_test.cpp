#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "invlaplace/shell/solve_command.h"
#include "platform/testing/case_name.h"
#include "platform/testing/command_run.h"

namespace invlaplace {
namespace {

using platform::testing::CommandOutput;

CommandOutput solve(std::vector<std::string_view> args) {
    return platform::testing::runCommand(runSolveCommand, args);
}

TEST(SolveCommand, WritesTermsResultLinesAndValues) {
    const CommandOutput run = solve({"1 3", "1,3,2", "--at", "0,1"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // (s+3)/((s+1)(s+2)) = 2e^(−t) − e^(−2t)
    EXPECT_EQ(run.out,
              "2 -1 0 0\n"
              "-1 -2 0 0\n"
              "f(t) =\n"
              "2exp(-t)\n"
              "-exp(-2t)\n"
              "check 0\n"
              "0 1\n"
              "1 0.60042359910627195\n");
}

TEST(SolveCommand, KeepsTheFullPrecisionOfTheCoefficients) {
    const CommandOutput run = solve({"1", "1 1.000000001"});
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "1 -1.000000001 0 0");
}

TEST(SolveCommand, WritesRaisedPowersAsOneGroupAndDropsTrailingBlanks) {
    std::string denominator = "1";
    for (int k = 0; k < 12; ++k) denominator += " 0";
    const CommandOutput run = solve({"39916800", denominator});  // 11!/s^12 = t^11
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("f(t) =\nt^11\n"), std::string::npos) << run.out;
    EXPECT_EQ(solve({"1", "1 0 0"}).out.find("t \n"), std::string::npos);
}

// The terms of 1/(s+1)^k are t^(k−1)·e^(−t)/(k−1)!: small, but every one is shown with four
// significant digits.
TEST(SolveCommand, WritesSmallCoefficientsWithFourSignificantDigits) {
    const CommandOutput tenfold = solve({"1", "1 10 45 120 210 252 210 120 45 10 1"});
    EXPECT_NE(tenfold.out.find("f(t) =\n2.756E-06t^9exp(-t)\ncheck"), std::string::npos)
        << tenfold.out;
    // 1/((s+10)(s+20)(s+30)(s+40)) = (e^(−10t) − 3e^(−20t) + 3e^(−30t) − e^(−40t))/6000
    const CommandOutput four = solve({"1", "1 100 3500 50000 240000"});
    EXPECT_NE(four.out.find("f(t) =\n1.667E-04exp(-10t)\n-0.0005exp(-20t)\n0.0005exp(-30t)\n"
                            "-1.667E-04exp(-40t)\n"),
              std::string::npos)
        << four.out;
}

// Poles below a magnitude of 1 are merged only when they are that close relative to their size:
// 1/((s+1e-5)(s+5e-5)) = 25000·(e^(−1e-5·t) − e^(−5e-5·t)).
TEST(SolveCommand, KeepsSmallDistinctPolesApart) {
    const CommandOutput run = solve({"1", "1 0.00006 5e-10"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("f(t) =\n25000exp(-1.000E-05t)\n-25000exp(-5.000E-05t)\n"),
              std::string::npos)
        << run.out;
}

struct BadInput {
    // The parameters are stored until the cases run, so these views must point at lasting text
    // such as string literals.
    std::vector<std::string_view> args;
    std::string message;  // part of what standard error says
};

class RefusedInput : public testing::TestWithParam<BadInput> {};

TEST_P(RefusedInput, SaysWhatIsWrongWithStatusTwo) {
    const CommandOutput run = solve(GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

// The numerator's degree must be below the denominator's, so "1 1" over "1 1" is refused, as is a
// constant denominator. A leading coefficient of 0.000009 gets the same message as a leading zero.
// The time 1e5000 fails on reading, while 1e4900 gets through to the calculation in the overflow
// test below.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedInput,
    testing::Values(BadInput{{}, "использование"}, BadInput{{"1"}, "использование"},
                    BadInput{{"1", "1 1", "--when", "1"}, "использование"},
                    BadInput{{"1 x", "1 1"}, "\"x\""}, BadInput{{"1", "1 nan"}, "\"nan\""},
                    BadInput{{"1", "1 1", "--at", "1,y"}, "\"y\""},
                    BadInput{{"1", "1 1", "--at", " "}, "--at"},
                    BadInput{{"1", "1 1", "--at", "1e5000"}, "\"1e5000\""},
                    BadInput{{"1", "1 1", "--at", "1,-0.5"}, "меньше нуля"},
                    BadInput{{"", "1 1"}, "В числителе"}, BadInput{{"1", "5"}, "Степени"},
                    BadInput{{"1 1", "1 1"}, "Степени"},
                    BadInput{{"1", "1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"}, "Степени"},
                    BadInput{{"0.000009", "1 1"}, "a0 и b0"}, BadInput{{"1", "0 1 1"}, "a0 и b0"}),
    [](const auto& info) {
        // GoogleTest does not accept blanks, commas or minus signs in a case name, so the raw
        // arguments go through caseName together with the index.
        std::string words;
        for (std::string_view arg : info.param.args) words += std::string(arg) + " ";
        return platform::testing::caseName(info.index, words);
    });

// A bad word is quoted on one short line of valid UTF-8, whatever bytes it holds.
TEST(SolveCommand, QuotesABadWordSafelyAndShortly) {
    const std::string longWord(40, 'x');
    const struct {
        std::vector<std::string_view> args;
        std::string err;
    } cases[] = {
        {{"1", "1 2\nrm"}, "В знаменателе не число: \"2\\nrm\"\n"},
        {{"1\xff\xfe", "1 1"}, "В числителе не число: \"1\\xFF\\xFE\"\n"},
        {{"1", "1 1", "--at", "\x1b[2J"}, "В списке моментов времени не число: \"\\x1B[2J\"\n"},
        {{longWord, "1 1"}, "В числителе не число: \"" + std::string(24, 'x') + "…\"\n"},
    };
    for (const auto& c : cases) {
        const CommandOutput run = solve(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, c.err);
    }
}

TEST(SolveCommand, PolesOverNineDecadesAreSolved) {
    // Poles −10^k, k = −4..5.
    const CommandOutput run =
        solve({"1",
               "1 111111.1111 1122334454.433221 1123457901110.9875 112357014577977.55 "
               "1123580258012210.0 1123570145779775.6 112345790111098.77 "
               "1122334454433.2212 1111111111.0000002 100000.00000000003"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("\ncheck "), std::string::npos);
}

TEST(SolveCommand, SaysWhenTheResultFailsItsCheck) {
    // (s + 0.5)(s + 50)(s + 51)…(s + 68): over the graph's window (0..6) the crowd's terms are
    // some 1e23 times f, and ρ·t there is far beyond the Markov series that checks the result
    // computed again in quadruple precision: flagged.
    const CommandOutput run =
        solve({"1",
               "1 1121.5 595526.5 199023879 46931363820 8296782456093 1140371755937563 "
               "124708539544190368 11011575245536083439 792021796395609331909.5 "
               "46598862334506136856194.5 2242850663260952628321477 87958101551488827578942008 "
               "2786597313813726565302462016 70300716295016086480684697416 "
               "1380933772157429986116923989776 20390179596171601267483876055232 "
               "213564194948504940661719920943360 1426315932003264641888302841932800 "
               "4739347242880908114268568300544000 2038557853746168724267012915200000"});
    ASSERT_EQ(run.status, 1) << run.out;
    EXPECT_NE(run.out.find("\ncheck "), std::string::npos);
    EXPECT_NE(run.err.find("Результат неточен"), std::string::npos) << run.err;
}

// (s + 50)(s + 51)…(s + 69): over the graph's window the terms are some 1e30 times f, which no
// sum in extended precision gives; computed again in quadruple precision, the values come from
// the Markov series there (f(0.06) = e^(−3)·(1 − e^(−0.06))^19/19! = 1.4144e-42).
TEST(SolveCommand, ShowsACrowdRightFromItsQuadruplePrecisionResult) {
    const CommandOutput run =
        solve({"1",
               "1 1190 672315 239779050 60544121946 11504774498700 1707097358158630 "
               "202540642024802900 19515194153072817381 1542062891261062680510 "
               "100477334840172649417695 5407933496921789746690050 240010830568033664059778896 "
               "8735700905582438836219571120 258208080495372000068444790960 "
               "6102579156265853953249945716000 112623320296901343332926658491776 "
               "1564174926935894756451644039508480 15380157919982158169321155367270400 "
               "95465067591115089319900886710272000 281320983816971283948847782297600000",
               "--at", "0.06"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\n0.06 1.41444328372"), std::string::npos) << run.out;
    // The formula's rounded coefficients do not give these values, and the run says so.
    EXPECT_EQ(run.err,
              "Формула неточна: слагаемые сокращаются; значения вычислены с учетверенной "
              "точностью.\n");
}

// (s − 10)(s − 11)…(s − 29): extended precision finds the roots of a polynomial a few ulps away
// only; the check's failure has them found again in quadruple precision, and the result passes.
TEST(SolveCommand, ComputesAFlaggedResultAgainInQuadruplePrecision) {
    const CommandOutput run = solve(
        {"1",
         "1 -390 71915 -8336250 681239946 -41715973260 1985992570630 -75265604930100 "
         "2306019931037381 -57677884640577630 1184060451084626895 -19984214668276012050 "
         "276794684442263000896 -3128862994300382804400 28581208236988918618160 "
         "-207718619026451654253600 1172843208231701432731776 -4958084882949516037624320 "
         "14761917938739882771302400 -27598478809598579570688000 24365525776399090483200000"});
    EXPECT_EQ(run.status, 0) << run.err;
}

TEST(SolveCommand, WritesValuesBeyondThePlotsCutOffAsTheyAre) {
    const CommandOutput run = solve({"1", "1 -1", "--at", "200"});  // e^t
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("\n200 7.2259737681257"), std::string::npos) << run.out;
}

TEST(SolveCommand, ReportsAnOverflowingValue) {
    const CommandOutput run = solve({"1", "1 0 0 0", "--at", "1,1e4900"});  // t²/2
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("Ошибка счета 205"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace invlaplace
