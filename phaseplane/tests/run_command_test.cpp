/*
 * Feeds argument lists to runRunCommand and checks the exit status, the output text and the error
 * text that come back. One argument packs the whole problem as key=value words, and switches such
 * as --trace or --png follow as arguments of their own. The output is read as rows: the first word
 * names the kind of row, the numbers follow, and an "end" row closes the run, so the tests split
 * the text with lines() and parse single rows with sscanf. Expected numbers come mostly from
 * closed-form motion of simple plants. Status 0 goes with a finished or stalled run, 1 with a
 * picture that could not be written, 2 with refused arguments.
 */
#include "phaseplane/shell/run_command.h"
#include "platform/testing/command_run.h"
#include "platform/testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace phaseplane {
namespace {

using platform::testing::CommandOutput;

// The arguments are views, so the text behind them must outlive the call: literals do, and so does
// a string the test holds in a local.
CommandOutput run(std::vector<std::string_view> args) {
    return platform::testing::runCommand(runRunCommand, args);
}

// A newline at the end of the text adds no empty last row, so out.back() is the last printed row;
// empty text gives an empty vector, hence the size checks before any indexing.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> found;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) found.push_back(line);
    return found;
}

TEST(RunCommand, DoubleIntegratorSwitchesAtOneAndEndsAtTheOrigin) {
    // Under u = -1 the point follows x = 1 - t^2/2, y = -t and meets the switching curve x = y^2/2
    // at t = 1, in (0.5, -1); u = +1 then brings it to the origin.
    const CommandOutput r = run({"plant=5 control=optimal x0=1 y0=0"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> out = lines(r.out);
    ASSERT_EQ(out.size(), 2u);
    double t, x, y, u;
    // The count of 4 must be asserted before the values are used: sscanf leaves the variables it
    // did not reach unset.
    ASSERT_EQ(std::sscanf(out[0].c_str(), "switch %lf %lf %lf %lf", &t, &x, &y, &u), 4);
    EXPECT_NEAR(t, 1, 1e-12);
    EXPECT_NEAR(x, 0.5, 1e-12);
    EXPECT_EQ(u, 1);
    // rfind with position 0 can match at the start of the row alone, so this is a prefix test.
    EXPECT_EQ(out[1].rfind("end origin ", 0), 0u) << out[1];
}

// After the four columns they always had: the output before, the line crossed, the time
// since the previous switching and the time the switching was found (tau earlier).
TEST(RunCommand, SwitchRowsTellTheLineTheIntervalAndTheDetection) {
    const CommandOutput r = run({"plant=1 tau=0.2 control=relay relay=3 a=0.1 x0=1 y0=0 T=10"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> out = lines(r.out);
    ASSERT_GT(out.size(), 3u);
    double previousT = 0, previousU = 0;
    // Stops before the last row, which is the end row; i + 1 on the left avoids the wrap that
    // size() - 1 has on an empty vector.
    for (std::size_t i = 0; i + 1 < out.size(); ++i) {
        double t, x, y, u, before, c, dt, detected;
        // Eight chars hold the seven that %7s may store and the terminating zero; widen both
        // together.
        char kind[8] = {};
        ASSERT_EQ(std::sscanf(out[i].c_str(), "switch %lf %lf %lf %lf %lf %7s %lf %lf %lf", &t, &x,
                              &y, &u, &before, kind, &c, &dt, &detected),
                  9)
            << out[i];
        EXPECT_STREQ(kind, "x");
        // Compared exactly: the threshold must be printed so that it reads back as the same double
        // as the literal 0.1.
        EXPECT_EQ(std::fabs(c), 0.1);
        // The hysteresis goes to +1 on the left line and to -1 on the right one, so the sign of
        // the new output fixes the line.
        EXPECT_EQ(c, u > 0 ? -0.1 : 0.1) << out[i];
        // The first row has no row before it to give the earlier output, while its interval is
        // still checked, counted from t = 0.
        if (i > 0) {
            EXPECT_EQ(before, previousU);
        }
        EXPECT_NEAR(dt, t - previousT, 1e-15 * t);
        // A lower bound only: the application may come later than tau after the detection, but
        // never sooner, beyond rounding.
        EXPECT_GE(t - detected, 0.2 - 1e-12);
        EXPECT_LT(detected, t);
        previousT = t;
        previousU = u;
    }
}

// After the switchings and before the end: the cycle the run settled into, the cycles the
// describing function predicts, the hand-built line's score.
TEST(RunCommand, TellsTheCycleThePredictionAndTheScore) {
    const CommandOutput relay = run({"plant=1 control=relay relay=3 a=0.1 x0=1 y0=0 describing=1"});
    ASSERT_EQ(relay.status, 0) << relay.err;
    std::vector<std::string> out = lines(relay.out);
    ASSERT_GE(out.size(), 3u);
    double A = 0, P = 0;
    char word[16] = {};
    // The closing rows are addressed from the end, since the number of switch rows before them is
    // not fixed; the size check above keeps the subtraction from wrapping.
    ASSERT_EQ(std::sscanf(out[out.size() - 3].c_str(), "cycle %lf %lf", &A, &P), 2);
    EXPECT_NEAR(A, 0.234453, 1e-4);
    EXPECT_NEAR(P, 2.847246, 1e-4);
    ASSERT_EQ(std::sscanf(out[out.size() - 2].c_str(), "predicted %lf %lf %15s", &A, &P, word), 3);
    // By hand for 1/((p + 1)p) and a = 0.1: w(1 + w^2) = 4/(0.1 pi) = 12.732 gives w = 2.1925 and
    // P = 2 pi/w = 2.8657, then A = sqrt(0.1^2 + (4/(pi(1 + w^2)))^2) = 0.2410. The prediction
    // keeps the first harmonic alone, so it lies about 3% above the measured amplitude and 0.6%
    // above the measured period.
    EXPECT_NEAR(A, 0.240981, 1e-5);
    EXPECT_NEAR(P, 2.865727, 1e-5);
    EXPECT_STREQ(word, "stable");
    EXPECT_EQ(out.back().rfind("end time ", 0), 0u);

    // With the ideal relay there is nothing to predict: the phase of this plant reaches -180
    // degrees only in the limit of infinite frequency. The row is still printed, with the word
    // none.
    const CommandOutput none = run({"plant=1 control=relay relay=1 x0=1 y0=0 describing=1"});
    out = lines(none.out);
    ASSERT_GE(out.size(), 2u);
    EXPECT_EQ(out[out.size() - 2], "predicted none");
    EXPECT_EQ(none.out.find("cycle"), std::string::npos);

    // The line y = -2x passes through (0.5, -1), the very point where the optimal run from (1, 0)
    // switches. So one switching is enough, the time is close to the optimal 2, and the penalty is
    // zero.
    const CommandOutput line = run({"plant=5 control=line line=1,-2 x0=1 y0=0 T=10"});
    out = lines(line.out);
    ASSERT_EQ(out.size(), 3u) << line.out;
    double lineTime, optimal, penalty, switchings, slides;
    ASSERT_EQ(std::sscanf(out[1].c_str(), "score %lf %lf %lf %lf %lf", &lineTime, &optimal,
                          &penalty, &switchings, &slides),
              5);
    EXPECT_NEAR(lineTime, 2, 0.05);
    EXPECT_NEAR(penalty, 0, 1e-12);
    EXPECT_EQ(switchings, 1);
    EXPECT_EQ(slides, 0);

    // The origin needs 2 s and T allows 1.5, so there is no time to score. The newlines around the
    // text demand a whole row with another one before it, here the switching at t = 1.
    const CommandOutput missed = run({"plant=5 control=line line=1,-2 x0=1 y0=0 T=1.5"});
    EXPECT_NE(missed.out.find("\nscore none\n"), std::string::npos) << missed.out;
}

// Three different grounds for refusal: relay 7 switches on a mix of x and y, the optimal control
// has no relay, and 2 is not a value the key takes.
TEST(RunCommand, DescribingIsForRelaysOfXAlone) {
    for (const char* description :
         {"plant=1 control=relay relay=7 a=0.5 describing=1",
          "plant=5 control=optimal describing=1", "plant=1 control=relay relay=1 describing=2"}) {
        const CommandOutput r = run({description});
        EXPECT_EQ(r.status, 2) << description;
        EXPECT_NE(r.err.find("describing"), std::string::npos) << r.err;
    }
}

TEST(RunCommand, TraceTellsEveryPointIn17Digits) {
    const CommandOutput r =
        run({"plant=6 T1=1 T2=0.5 control=relay relay=1 x0=1 y0=1 T=5", "--trace"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> out = lines(r.out);
    ASSERT_GT(out.size(), 100u);
    EXPECT_EQ(out.front().rfind("point ", 0), 0u);
    EXPECT_EQ(out.back().rfind("end ", 0), 0u) << out.back();
    // 17 significant digits: one point written at full length.
    std::istringstream first(out.front());
    // Read as text, not as a number, because the length is what is tested; a sign, a point or an
    // exponent counts towards the 17 characters too.
    std::string word, t, x;
    first >> word >> t >> x;
    EXPECT_GE(x.size(), 17u) << x;
}

TEST(RunCommand, TheIssuesExampleRuns) {
    const CommandOutput r =
        run({"plant=6 T1=1 T2=0.5 tau=0 K=1 control=relay relay=3 a=0.5 b=0 x0=1 "
             "y0=1 T=100 X=10 Y=10"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("end "), std::string::npos);
}

TEST(RunCommand, BadArgumentsAreRefusedWithAReason) {
    // The second field is a piece of the error text that must name the culprit, not the full
    // message. Several rows sit just past a limit whose end RangeEndsAreAccepted takes: T1=100.01
    // against 100, T=0.05 against 0.1.
    const struct {
        std::vector<std::string_view> args;
        const char* says;
    } cases[] = {
        {{}, "использование"},
        {{"plant=5 control=optimal", "--bogus"}, "использование"},
        {{"control=optimal"}, "plant"},
        {{"plant=9 control=optimal"}, "plant=9"},
        {{"plant=2 T1=1 control=optimal"}, "T2"},
        {{"plant=2 T1=0 T2=1 control=optimal"}, "T1=0"},
        {{"plant=1 T1=100.01 control=optimal"}, "T1=100.01"},
        {{"plant=5 control=relay relay=5 a=0.5 b=0.2"}, "b=0.2"},
        {{"plant=5 control=relay relay=2"}, "a"},
        {{"plant=5 control=relay relay=7 a=0"}, "a=0"},
        {{"plant=5 control=optimal K=200000"}, "K=200000"},
        {{"plant=5 control=optimal X=5 x0=6"}, "x0=6"},
        {{"plant=5 control=optimal T=0.05"}, "T=0.05"},
        {{"plant=5 control=line line=1,1"}, "line"},
        {{"plant=5 control=line line=1,-1;1,-2"}, "line"},
        {{"plant=5 control=line"}, "line"},
        {{"plant=5 control=optimal speed=3"}, "speed"},
        {{"plant=5 plant=6 control=optimal"}, "plant"},
        {{"plant=5 control=fuzzy"}, "fuzzy"},
        {{"plant=5 control=optimal relay=2"}, "relay"},
        {{"plant=5 control=optimal K=abc"}, "K=abc"},
    };
    for (const auto& c : cases) {
        const CommandOutput r = run(c.args);
        EXPECT_EQ(r.status, 2) << (c.args.empty() ? "" : c.args[0]);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        // Nothing may be printed before the whole description is accepted, so a reader of the
        // output never sees part of a refused run.
        EXPECT_TRUE(r.out.empty());
    }
}

// The relay's words come from the table of kinds: each kind asks what its card asks.
TEST(RunCommand, EachRelayKindAsksItsThresholds) {
    // Here the whole first error line is compared, so a change of wording, range or number format
    // shows up. The same key a is called a threshold for relay 2 and a time constant for relay 7,
    // and its lower limit moves from 0 to 1e-05.
    const std::pair<std::string_view, const char*> cases[] = {
        {"plant=5 control=relay", "не задано relay (вид реле 1..7)"},
        {"plant=5 control=relay relay=8", "relay=8: вне допустимого диапазона 1 .. 7"},
        {"plant=5 control=relay relay=2", "не задано a (порог a)"},
        {"plant=5 control=relay relay=4 b=1", "не задано a (порог a)"},
        {"plant=5 control=relay relay=6 a=1", "не задано b (порог b)"},
        {"plant=5 control=relay relay=7", "не задано a (постоянная T)"},
        {"plant=5 control=relay relay=7 a=0", "a=0: вне допустимого диапазона 1e-05 .. 100"},
        {"plant=5 control=relay relay=7 a=1 describing=1",
         "describing=1: только при control=relay с реле 1..6"},
        {"plant=5 control=relay relay=2 a=-1", "a=-1: вне допустимого диапазона 0 .. 100"},
    };
    for (const auto& [args, says] : cases) {
        const CommandOutput r = run({args});
        EXPECT_EQ(r.status, 2) << args;
        ASSERT_FALSE(lines(r.err).empty()) << args;
        EXPECT_EQ(lines(r.err)[0], says) << args;
    }
    // A threshold the kind does not ask is left out, not refused.
    EXPECT_EQ(run({"plant=5 control=relay relay=1 a=5 b=7 x0=1 y0=0 T=1"}).status, 0);
    // b=-7 passes because relay 3 does not ask for b, so its value is not held to a range.
    EXPECT_EQ(run({"plant=5 control=relay relay=3 a=0.1 b=-7 x0=1 y0=0 T=1"}).status, 0);
}

TEST(RunCommand, RangeEndsAreAccepted) {
    // Limits are inclusive, K is limited in size and may be negative, and a = b is allowed for
    // relay 5 although b < a is refused.
    for (std::string_view args :
         {"plant=1 T1=100 control=optimal x0=10 y0=-10",
          "plant=1 T1=0.00001 tau=0 K=-100000 control=optimal",
          "plant=5 control=relay relay=5 a=0 b=0 T=0.1 X=0.1 Y=0.1 x0=0 y0=0",
          "plant=5 control=relay relay=7 a=0.00001 T=1000 X=1000 Y=1000"}) {
        const CommandOutput r = run({args});
        // Status 0 tells that the values were accepted, not that the run got to its end: a stalled
        // run returns 0 as well.
        EXPECT_EQ(r.status, 0) << args << ": " << r.err;
    }
}

// The headless run steps and switches exactly as the drawn one.
TEST(RunCommand, ThePictureRunIsTheSameRun) {
    // Must live until the last file_size call, as the picture is written inside it.
    platform::testing::TemporaryFolder folder;
    const std::string png = (folder.path() / "run.png").string();
    for (std::string_view args :
         {"plant=2 T1=1 T2=0.5 control=optimal x0=5 y0=0",
          "plant=6 T1=1 T2=0.5 tau=0.3 control=relay relay=5 a=0.3 b=0.8 x0=5 y0=0",
          "plant=5 control=line line=1,-0.5 x0=5 y0=0"}) {
        const CommandOutput headless = run({args, "--trace"});
        const CommandOutput drawn = run({args, "--trace", "--png", png});
        ASSERT_EQ(drawn.status, 0) << drawn.err;
        // With --trace the text holds the points as well as the switchings, so a single step of
        // different length in the drawn run makes the two texts differ.
        EXPECT_EQ(headless.out, drawn.out) << args;
        EXPECT_GT(std::filesystem::file_size(png), 1000u);
    }
}

TEST(RunCommand, APictureThatCannotBeWrittenIsTold) {
    const CommandOutput r =
        run({"plant=5 control=optimal", "--png", "/nonexistent/folder/run.png"});
    // Not 2: the arguments are in order and it is the writing that fails.
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(r.err.empty());
}

}  // namespace
}  // namespace phaseplane

namespace phaseplane {
namespace {

TEST(RunCommand, ASlidingModeIsASlideRowAndNoSwitchingsOffTheLine) {
    // The relay on x + y: at t = sqrt(3) - 1 both outputs drive the point back to the line,
    // and it slides along it, x = 0.7320508 e^(-(t - 0.7320508)), to the origin near 6.12.
    const CommandOutput r = run({"plant=5 control=relay relay=7 a=1 x0=1 y0=0 T=10 X=2 Y=2"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> out = lines(r.out);
    // One slide row and the end row: the chatter along the line must not appear as switch rows.
    ASSERT_EQ(out.size(), 2u) << r.out;
    double t, x, y;
    ASSERT_EQ(std::sscanf(out[0].c_str(), "slide %lf %lf %lf", &t, &x, &y), 3) << out[0];
    EXPECT_NEAR(t, std::sqrt(3.0) - 1, 1e-12);
    EXPECT_NEAR(x, std::sqrt(3.0) - 1, 1e-12);
    EXPECT_NEAR(y, 1 - std::sqrt(3.0), 1e-12);
    ASSERT_EQ(std::sscanf(out[1].c_str(), "end origin %lf %lf %lf", &t, &x, &y), 3) << out[1];
    // From 0.7321 the factor e^(-5.3918) brings x down to 0.00333, half a pixel when 600 pixels
    // span -2 .. 2. Reaching the origin means coming that near, so the time depends on the X and Y
    // given.
    EXPECT_NEAR(t, 6.1239, 1e-4);
}

// A run that stalls keeps its end words and numbers, and says after them what stopped it. The
// time-optimal run: K/A = 318.64/(1.5308 * 1e-5) = 2.08e7 moves the rate by a pixel of the frame
// in 9e-8 s, faster than its mode of T2 = 1e-5 s, against a time pixel of 555.75/600 s. The
// ideal relay on 1e5/((1e-5 p + 1) p) chatters about x = 0 ever faster: its switchings are what
// the work went into, a hundred thousand within a few time pixels of 0.1/600 s.
TEST(RunCommand, AStalledRunNamesWhatStoppedIt) {
    // The second text starts after the number of switchings, which leaves the exact count free.
    const struct {
        const char* description;
        const char* told;
    } cases[] = {
        {"plant=8 T1=1.530782047 T2=1e-05 K=-318.6392171 control=optimal X=0.1 Y=289.8899456 "
         "x0=-0.1 y0=141.6755309 T=555.7467236",
         " расчет остановлен: K/A: пиксель скорости за 9e-08 с, пиксель t 0.93 с"},
        {"plant=1 T1=1e-05 K=100000 control=relay relay=1 X=22.46484452 Y=0.1 x0=22.46484452 "
         "y0=0.1 T=0.1",
         " переключений за 0.00058 с, пиксель t 0.00017 с"},
    };
    for (const auto& c : cases) {
        const CommandOutput r = run({c.description});
        // A stall is an outcome of the run, not a failure of the command: the reason stands in the
        // end row of the output.
        ASSERT_EQ(r.status, 0) << r.err;
        const std::vector<std::string> out = lines(r.out);
        ASSERT_FALSE(out.empty());
        double t, x, y;
        // sscanf stops after the third number, so the words added behind it do not disturb a
        // reader of the numbers.
        ASSERT_EQ(std::sscanf(out.back().c_str(), "end stalled %lf %lf %lf", &t, &x, &y), 3)
            << out.back();
        EXPECT_NE(out.back().find(c.told), std::string::npos) << out.back();
    }
}

}  // namespace
}  // namespace phaseplane
