// The batch approximation's --values lines, least squares and Monte-Carlo study.

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "firno/ident/approximation_run.h"
#include "firno/ident/least_squares.h"
#include "firno/lab/data_file.h"
#include "firno/shell/approximate_command.h"
#include "firno/tests/test_support.h"
#include "platform/text/cp866.h"
#include "platform/text/cp866_literal.h"

namespace firno {
namespace {

using namespace platform::literals;
using testing::TempFolderTest;

// Each test starts with a fresh folder holding plant.dat. run() calls the command in-process and
// leaves its text in out_ and err_, and lines() parses what the latest run printed.
class StudyCommandTest : public TempFolderTest {
protected:
    // The transfer function equals 1/(2p² + 3p + 1), so the exact coefficients are S1 = 3 and S2 =
    // 2. The last sample, at t = 59 * 0.2 = 11.8, is about 0.99453, still short of the final value
    // 1. A fatal failure here keeps the test body from running.
    void SetUp() override {
        // 1/((2p+1)(p+1)) cut at 11.8 s, N = 60, Δt = 0.2.
        std::ostringstream data;
        // Δt comes first, then N, then one ordinate a line; N must match the loop below.
        data << "0.2\r\n60\r\n";
        for (int i = 0; i < 60; ++i) {
            const double t = i * 0.2;
            data.precision(17);
            data << 1 - 2 * std::exp(-t / 2) + std::exp(-t) << "\r\n";
        }
        ASSERT_TRUE(platform::replaceFile(file("plant.dat"), data.str()).ok());
    }
    // `extra` goes after the file name, because the command refuses options placed before it.
    // Returns the exit status: these tests expect 0 for a result, 1 for a refused approximation
    // and 2 for bad options.
    int run(std::vector<std::string> extra, std::string kind = "2") {
        std::vector<std::string> words = {kind, name("plant.dat"), "--out", folder_.string()};
        words.insert(words.end(), extra.begin(), extra.end());
        // The views point into `words`, so it must stay alive and unchanged until the command
        // returns.
        const std::vector<std::string_view> args(words.begin(), words.end());
        // Both streams are emptied first, so a test that needs an earlier run's output must copy
        // it before running again.
        out_.str("");
        err_.str("");
        return runApproximateCommand(args, out_, err_);
    }
    // NAME -> the rest of its line; every line must be NAME and values.
    std::map<std::string, std::string> lines() const {
        std::map<std::string, std::string> named;
        std::istringstream in(out_.str());
        for (std::string line; std::getline(in, line);) {
            // A line without a blank fails the test but doesn't stop the parsing: npos + 1 wraps
            // to 0, so the whole line becomes both name and value.
            const std::size_t blank = line.find(' ');
            EXPECT_NE(blank, std::string::npos) << line;
            std::string name = line.substr(0, blank);
            // Band lines share their first word, so the key takes the second word too: "band S1
            // 2.8 2.9 3.0" is stored as "band S1" -> "2.8 2.9 3.0".
            if (name == "band") {
                const std::size_t next = line.find(' ', blank + 1);
                name += " " + line.substr(blank + 1, next - blank - 1);
                named[name] = line.substr(next + 1);
            } else {
                named[name] = line.substr(blank + 1);
            }
        }
        return named;
    }
    std::ostringstream out_, err_;
};

TEST_F(StudyCommandTest, ValuesAreTheRunsNumbersInSeventeenDigits) {
    ASSERT_EQ(run({"--values", "--least-squares"}), 0) << err_.str();
    LabState state;
    // The reference is computed from the same file through the library, so that both sides start
    // from identical doubles.
    ASSERT_TRUE(readDataFile(state, platform::utf8ToCp866(name("plant.dat"))).ok());
    const ApproximationRun reference =
        computeApproximation(state, ModelKind::SecondOrder, ResultFileNames{});
    // The fit starts from the state that the approximation left, not from the freshly read one.
    const LeastSquaresFit fit = fitLeastSquares(reference.state, ModelKind::SecondOrder);
    const std::map<std::string, std::string> got = lines();
    std::vector<std::string> names;
    for (const auto& [key, value] : got) names.push_back(key);
    // The map yields its keys sorted, capitals before small letters, so this checks which names
    // are printed but not their order.
    EXPECT_EQ(names, (std::vector<std::string>{"S1", "S2", "area.rms", "ls.S1", "ls.S2", "ls.gain",
                                               "ls.rms", "ls.status", "maxerror", "settled"}));
    // 17 significant digits read back to the same double.
    EXPECT_EQ(std::stod(got.at("S1")), reference.state.model.S1);
    EXPECT_EQ(std::stod(got.at("S2")), reference.state.model.S2);
    EXPECT_EQ(std::stod(got.at("ls.S2")), fit.model.S2);
    // The areas miss the true 3 because the curve is cut: the integral of 1 - y/0.99453 up to 11.8
    // s is 11.8 - 8.81095/0.99453 = 2.9406. The least-squares fit below recovers 3 from the same
    // samples.
    EXPECT_NEAR(std::stod(got.at("S1")), 2.9406, 5e-5);
    EXPECT_NEAR(std::stod(got.at("ls.S1")), 3, 1e-6);
    EXPECT_EQ(got.at("settled"), "no");
    EXPECT_EQ(got.at("ls.status"), "converged");
    EXPECT_EQ(err_.str(), "");
    // The protocol holds the least-squares section after the approximation's.
    const std::string protocol = platform::cp866ToUtf8(read("Otchet.txt"));
    EXPECT_NE(protocol.find("  УСТАНОВИЛАСЬ ЛИ КРИВАЯ :"), std::string::npos);
    EXPECT_LT(protocol.find("  УСТАНОВИЛАСЬ ЛИ КРИВАЯ :"),
              protocol.find("  УТОЧНЕНИЕ МЕТОДОМ НАИМЕНЬШИХ КВАДРАТОВ :"));

    ASSERT_EQ(run({"--values"}, "5"), 1);  // S3 < 0: the third order is refused
    ASSERT_EQ(run({"--values"}, "1"), 0);
    EXPECT_EQ(lines().count("S2"), 1u);  // the areas of every kind
    EXPECT_EQ(lines().count("tau"), 1u);
}

TEST_F(StudyCommandTest, MonteCarloLinesAreTheSameBytesForTheSameSeed) {
    // The seed's value stays last so that the test can replace it through back() further down.
    const std::vector<std::string> study = {"--values", "--least-squares", "--monte-carlo",
                                            "50",       "--noise",         "0",
                                            "0.0001",   "--seed",          "12345"};
    ASSERT_EQ(run(study), 0) << err_.str();
    // Copied now, since the next run empties out_.
    const std::string first = out_.str();
    const std::map<std::string, std::string> got = lines();
    EXPECT_EQ(got.at("runs"), "50");
    EXPECT_EQ(got.at("refused"), "0");
    EXPECT_EQ(got.at("ls.refused"), "0");
    // The value holds three numbers: the 5% bound, the mean and the 95% bound. A failed read would
    // leave zeros, which the strict comparisons below reject.
    std::istringstream band(got.at("band S1"));
    double p5 = 0, mean = 0, p95 = 0;
    band >> p5 >> mean >> p95;
    EXPECT_LT(p5, mean);
    EXPECT_LT(mean, p95);
    EXPECT_EQ(got.count("band ls.S2"), 1u);
    ASSERT_EQ(run(study), 0);
    EXPECT_EQ(out_.str(), first);
    std::vector<std::string> otherSeed = study;
    otherSeed.back() = "12346";
    ASSERT_EQ(run(otherSeed), 0);
    // A different seed has to change the output; otherwise equal bytes above would not show that
    // the seed matters.
    EXPECT_NE(out_.str(), first);
    // Without --values the protocol is printed, with the study's section.
    ASSERT_EQ(run({"--monte-carlo", "5", "--noise", "2", "0.0001", "--autoregression", "0.3"}), 0);
    // Printed text is compared as UTF-8 without conversion, unlike Otchet.txt, which is read as
    // CP866.
    EXPECT_NE(out_.str().find("  СТАТИСТИЧЕСКИЕ ИСПЫТАНИЯ (МЕТОД МОНТЕ-КАРЛО) :"),
              std::string::npos);
    EXPECT_NE(out_.str().find("аддитивный шум с авторегрессией"), std::string::npos);
}

TEST_F(StudyCommandTest, BadStudyOptionsAreRefusedBeforeAnythingIsWritten) {
    // The cases cover run counts out of range, --noise and --monte-carlo without each other, an
    // unknown noise kind, a negative amplitude, missing values and a misspelt option. Decimal
    // commas are refused here, though a data file may use them. The autoregression coefficient
    // must stay strictly between -1 and 1: 0.3 is accepted above, 1 and -1 are not.
    const std::vector<std::vector<std::string>> cases = {
        {"--monte-carlo", "0", "--noise", "0", "0.1"},
        {"--monte-carlo", "1001", "--noise", "0", "0.1"},
        {"--monte-carlo", "10"},
        {"--noise", "0", "0.1"},
        {"--monte-carlo", "10", "--noise", "3", "0.1"},
        {"--monte-carlo", "10", "--noise", "0", "-1"},
        {"--monte-carlo", "10", "--noise", "0", "x"},
        {"--monte-carlo", "10", "--noise", "0", "0.1", "--seed", "-1"},
        {"--seed", "5"},
        {"--value"},
        {"--monte-carlo", "10", "--noise", "0", "0,1"},
        {"--monte-carlo", "2,5", "--noise", "0", "0.1"},
        {"--monte-carlo", "10", "--noise", "0"},
        {"--monte-carlo", "10", "--noise", "2", "0.1", "--autoregression", "0,5"},
        {"--monte-carlo", "10", "--noise", "2", "0.1", "--autoregression", "1"},
        {"--monte-carlo", "10", "--noise", "2", "0.1", "--autoregression", "-1"},
        {"--monte-carlo", "10", "--noise", "2", "0.1", "--autoregression", "1.5"},
        {"--monte-carlo", "10", "--noise", "2", "0.1", "--autoregression", "-1e9"},
        {"--monte-carlo", "10", "--noise", "0", "0.1", "--seed"},
    };
    // All cases share one folder, so a protocol written by one would fail the later ones as well.
    for (const std::vector<std::string>& c : cases) {
        SCOPED_TRACE(c.front() + " " + c.back());
        EXPECT_EQ(run(c), 2);
        EXPECT_NE(err_.str().find("usage: firno --approximate"), std::string::npos);
        EXPECT_EQ(out_.str(), "");
        EXPECT_EQ(read("Otchet.txt"), "<missing>");
    }
}

TEST_F(StudyCommandTest, AnOptionBeforeTheFileNameIsToldSo) {
    // Built by hand because run() can only put options after the file name.
    const std::vector<std::string> words = {"2", "--values", name("plant.dat")};
    const std::vector<std::string_view> args(words.begin(), words.end());
    EXPECT_EQ(runApproximateCommand(args, out_, err_), 2);
    // Only the first line of the message is compared.
    EXPECT_EQ(err_.str().substr(0, err_.str().find('\n')),
              "the options go after the file name, not before: \"--values\"");
    EXPECT_EQ(out_.str(), "");
}

// The sections of least squares and of the study, byte for byte: the approximation of the second
// order with the delay searched, refined, and 20 noisy repetitions with seed 5.
TEST_F(StudyCommandTest, TheStudySectionsMatchTheirGolden) {
    ASSERT_EQ(
        run({"--least-squares", "--monte-carlo", "20", "--noise", "0", "0.0001", "--seed", "5"},
            "4"),
        0)
        << err_.str();
    std::string protocol = read("Otchet.txt");
    // The cut starts two bytes before the heading, and the golden file must start there too. The
    // heading is a CP866 literal because read() returns the raw bytes. If it is absent, substr
    // throws.
    protocol =
        protocol.substr(protocol.find("  УТОЧНЕНИЕ МЕТОДОМ НАИМЕНЬШИХ КВАДРАТОВ :"_cp866) - 2);
    // The temporary folder's name would differ from the golden file's, so its path is stripped and
    // bare file names remain.
    const std::string prefix = platform::utf8ToCp866(folder_.string() + "/");
    for (std::size_t at; (at = protocol.find(prefix)) != std::string::npos;) {
        protocol.erase(at, prefix.size());
    }
    EXPECT_EQ(protocol, testing::contentOf(std::filesystem::path(FIRNO_GOLDEN_FOLDER) /
                                           "study_sections.txt"));
}

}  // namespace
}  // namespace firno
