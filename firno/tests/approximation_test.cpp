// The approximation run: golden protocols of every model kind, the refusals, the delay search
// and the graph files.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <random>

#include "firno/ident/approximation_run.h"
#include "firno/ident/delay_search.h"
#include "firno/ident/error_statistics.h"
#include "firno/ident/model_response.h"
#include "firno/lab/file_names.h"
#include "firno/lab/graph_file.h"
#include "firno/report/result_graphs.h"
#include "firno/shell/approximate_command.h"
#include "firno/shell/approximation_messages.h"
#include "firno/shell/approximation_protocol.h"
#include "firno/tests/test_support.h"
#include "platform/testing/case_name.h"
#include "platform/testing/child_run.h"
#include "platform/text/cp866.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/number_format.h"

namespace firno {
namespace {

using namespace platform::literals;
using testing::TempFolderTest;

const std::filesystem::path goldenFolder = FIRNO_GOLDEN_FOLDER;

// The step response of (2p + 1)(4p + 1) at Δt = 1.5, to 3 decimals.
constexpr std::string_view goldenSeries =
    "1.5\r\n12\r\n 0.000\r\n 0.098\r\n 0.286\r\n 0.469\r\n 0.622\r\n 0.740\r\n 0.826\r\n"
    " 0.887\r\n 0.931\r\n 0.962\r\n 0.984\r\n 0.998\r\n";

// Calls the command's function inside the test process, with both output streams captured in
// strings and its files in the test's temporary folder.
class ApproximateCommandTest : public TempFolderTest {
protected:
    int run(std::vector<std::string_view> args) {
        // Both streams are emptied first, so that the checks after a call see the output of that
        // call alone, even when one test runs the command many times.
        out_.str("");
        err_.str("");
        return runApproximateCommand(args, out_, err_);
    }
    // The protocol with the test's folder taken out of the quoted names.
    std::string protocolWithoutFolder() const {
        std::string text = read("Otchet.txt");
        const std::string prefix = folder_.string() + "/";
        // The search starts again from the beginning after each removal and ends when no
        // occurrence is left. The folder differs from run to run, so a golden file can hold only
        // the bare names.
        for (std::size_t at; (at = text.find(prefix)) != std::string::npos;) {
            text.erase(at, prefix.size());
        }
        return text;
    }
    std::ostringstream out_, err_;
};

// The parameter is the model kind as the command line takes it, 1 to 5; it also selects the golden
// file, for example approximation_kind3.txt.
class GoldenProtocolTest : public ApproximateCommandTest,
                           public ::testing::WithParamInterface<int> {};

TEST_P(GoldenProtocolTest, MatchesByteForByte) {
    ASSERT_TRUE(platform::replaceFile(file("series.dat"), goldenSeries).ok());
    const std::string kind = std::to_string(GetParam());
    const std::string dataFile = name("series.dat"), outFolder = folder_.string();
    ASSERT_EQ(run({kind, dataFile, "--out", outFolder}), 0) << err_.str();
    const std::string golden =
        testing::contentOf(goldenFolder / ("approximation_kind" + kind + ".txt"));
    // The protocol file is compared as raw bytes, so its CP866 encoding, line ends and spacing all
    // count: a change to any of them needs new golden files.
    EXPECT_EQ(protocolWithoutFolder(), golden);
    EXPECT_EQ(err_.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, GoldenProtocolTest, ::testing::Values(1, 2, 3, 4, 5),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in a case
                             // name, and "kind 1" has a space, so the text goes through caseName.
                             return platform::testing::caseName(
                                 info.index, "kind " + std::to_string(info.param));
                         });

TEST_F(ApproximateCommandTest, PrintsTheProtocolAndWritesTheGraphFiles) {
    ASSERT_TRUE(platform::replaceFile(file("series.dat"), goldenSeries).ok());
    const std::string dataFile = name("series.dat"), outFolder = folder_.string();
    ASSERT_EQ(run({"2", dataFile, "--out", outFolder}), 0);
    // rfind from position 0 finds the title only at the very start. The literal here is UTF-8 with
    // a bare line feed, whereas Otchet.txt is searched as CP866 below: standard output gets a
    // converted copy of the protocol.
    EXPECT_EQ(out_.str().rfind("            ПРОТОКОЛ ЛАБОРАТОРНОЙ РАБОТЫ \n", 0), 0u);
    EXPECT_EQ(out_.str().find('\r'), std::string::npos);

    const std::optional<GraphFile> computed = parseGraphFile(read("Results.grf"));
    const std::optional<GraphFile> errors = parseGraphFile(read("Mistakes.grf"));
    ASSERT_TRUE(computed && errors);
    EXPECT_EQ(computed->title, "Расчетная переходная хар-ка"_cp866);
    EXPECT_EQ(computed->timeTitle, "Время"_cp866);
    EXPECT_EQ(computed->valueTitle, "Y расч."_cp866);
    EXPECT_EQ(errors->title, "Ошибки аппроксимации"_cp866);
    EXPECT_EQ(errors->valueTitle, "Ошибка"_cp866);
    ASSERT_EQ(computed->ordinates.size(), 12u);
    // The abscissas start at 0, so the twelfth is 11 · 1.5 = 16.5.
    EXPECT_EQ(computed->abscissas[11], 16.5);
    // Compares the text of the seventh line, since parsing would hide a change in the number
    // format: the leading space, the count of decimals and the four-digit exponent.
    EXPECT_EQ(platform::splitLines(read("Results.grf"))[6], " 0.00000000000000E+0000");

    // The graph of the loaded series, as the load writes it when its question is answered " Да ".
    const std::optional<GraphFile> loaded = parseGraphFile(read("Model.grf"));
    // The command asks no question, yet Model.grf must appear and the protocol must name it, just
    // as after a load in the program.
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->title, "ЭКСПЕРИМЕНТАЛЬНАЯ ПЕРЕХОДНАЯ ХАРАКТЕРИСТИКА"_cp866);
    EXPECT_EQ(loaded->ordinates[1], 0.098);
    EXPECT_NE(read("Otchet.txt").find("    кривой разгона в файле "_cp866 + name("Model.grf")),
              std::string::npos);
}

// Status 1 stands for data that was read but that the model cannot describe; arguments or files
// that cannot be used give 2.
TEST_F(ApproximateCommandTest, AnInadmissibleModelGoesToStandardErrorWithStatus1) {
    // The overshoot makes S2 negative.
    ASSERT_TRUE(
        platform::replaceFile(file("over.dat"), "1\r\n6\r\n0\r\n1.5\r\n1\r\n1\r\n0.8\r\n1\r\n")
            .ok());
    const std::string dataFile = name("over.dat"), outFolder = folder_.string();
    // The kind is paired with the order that the message must name: kinds 2 and 4 are of second
    // order, 3 and 5 of third.
    for (const auto& [kind, digit] : {std::pair{"2", "2"}, {"3", "3"}, {"4", "2"}, {"5", "3"}}) {
        EXPECT_EQ(run({kind, dataFile, "--out", outFolder}), 1) << "kind " << kind;
        EXPECT_EQ(err_.str(), std::string("Переходная характеристика не может быть "
                                          "аппроксимированна моделью инерционного звена ") +
                                  digit + "-го порядка\n")
            << "kind " << kind;
        EXPECT_EQ(out_.str(), "");
        // A refused run writes nothing: the folder holds only the data file.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1);
    }
    // The first-order model still runs.
    EXPECT_EQ(run({"1", dataFile, "--out", outFolder}), 0);
}

// In turn: no arguments, a kind outside 1 to 5, an unknown option, an output folder that does not
// exist, a folder name the system rejects and a missing data file.
TEST_F(ApproximateCommandTest, BadArgumentsAndUnreadableFilesGiveStatus2) {
    ASSERT_TRUE(platform::replaceFile(file("series.dat"), goldenSeries).ok());
    const std::string dataFile = name("series.dat");
    EXPECT_EQ(run({}), 2);
    EXPECT_EQ(run({"6", dataFile}), 2);
    EXPECT_NE(err_.str().find("1, 2, 3, 4 or 5"), std::string::npos);
    EXPECT_EQ(run({"1", dataFile, "--to", "x"}), 2);
    EXPECT_EQ(run({"1", dataFile, "--out", name("none")}), 2);
    const std::string tooLong(5000, 'x');  // beyond what the system takes as a name
    // A name this long fails with a different system error from a folder that is merely absent; it
    // too must end in a status and not in an exception that leaves the command.
    EXPECT_EQ(run({"1", dataFile, "--out", tooLong}), 2);
    EXPECT_EQ(run({"1", name("none.dat")}), 2);
    EXPECT_NE(err_.str().find("none.dat"), std::string::npos);
}

// A FIFO, a device or a file far beyond 100 ordinates is refused at once with the reason (the
// alarm ends a test that hangs), and nothing is written.
TEST_F(ApproximateCommandTest, AFifoADeviceOrAHugeDataFileIsRefusedWithoutWaiting) {
    ASSERT_EQ(::mkfifo(name("fifo.dat").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", file("zero.dat"));
    ASSERT_TRUE(platform::replaceFile(file("huge.dat"),
                                      std::string(goldenSeries) + std::string(1 << 20, ' '))
                    .ok());
    const std::pair<const char*, const char*> cases[] = {{"fifo.dat", "это не обычный файл"},
                                                         {"zero.dat", "это не обычный файл"},
                                                         {"huge.dat", "файл больше 256 КБ"}};
    const std::string out = file("out").string();
    std::filesystem::create_directory(out);
    ::alarm(20);
    for (const auto& [data, reason] : cases) {
        EXPECT_EQ(run({"2", name(data), "--out", out}), 2) << data;
        EXPECT_EQ(err_.str(), "Не удается прочитать файл " + name(data) + ": " + reason + "\n");
    }
    ::alarm(0);
    EXPECT_TRUE(std::filesystem::is_empty(out));
}

// Any letter in the names of the data file and the output folder: the files are found and
// written where named; the protocol quotes the names with '?' for what CP866 lacks and control
// characters escaped. A folder that is not there is named whole, in Russian.
TEST_F(ApproximateCommandTest, AnyNameIsFoundAndWrittenAndQuotedInTheProtocol) {
    const std::filesystem::path cafe = file("café");
    std::filesystem::create_directory(cafe);
    const struct {
        const char* data;
        const char* quoted;
    } cases[] = {
        {"laté.dat", "lat?.dat"},
        {"дані_і.dat", "дан?_?.dat"},
        {"a\r\nИсходные данные\x1B[2J.dat", "a\\r\\nИсходные данные\\x1B[2J.dat"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(platform::replaceFile(cafe / c.data, goldenSeries).ok());
        ASSERT_EQ(run({"2", (cafe / c.data).string(), "--out", cafe.string()}), 0) << err_.str();
        const std::string protocol = platform::cp866ToUtf8(testing::contentOf(cafe / "Otchet.txt"));
        EXPECT_NE(protocol.find("  Исходные данные содержатся в файле " + folder_.string() +
                                "/caf?/" + c.quoted + "\r\n"),
                  std::string::npos)
            << protocol;
        EXPECT_NE(protocol.find("кривой разгона в файле " + folder_.string() + "/caf?/Model.grf"),
                  std::string::npos);
        for (const char* written : {"Model.grf", "Results.grf", "Mistakes.grf"})
            EXPECT_TRUE(std::filesystem::is_regular_file(cafe / written)) << written;
    }
    const std::string missing = (cafe / "a folder with a long name that is not there").string();
    EXPECT_EQ(run({"2", (cafe / "laté.dat").string(), "--out", missing}), 2);
    EXPECT_EQ(err_.str(), "Нет такой папки: \"" + missing + "\"\n");
    EXPECT_EQ(run({"2", (cafe / "laté.dat").string(), "--out", missing + "\r\n"}), 2);
    EXPECT_EQ(err_.str(), "Нет такой папки: \"" + missing + "\\r\\n\"\n");
}

// The file holds the interval 1, the count 3 and the ordinates 1, 2, 1. Standardising divides by
// the last ordinate minus the first, here 0, so even the first-order model is refused.
TEST_F(ApproximateCommandTest, ASeriesThatEndsWhereItStartedIsRefused) {
    ASSERT_TRUE(platform::replaceFile(file("flat.dat"), "1\r\n3\r\n1\r\n2\r\n1\r\n").ok());
    const std::string dataFile = name("flat.dat"), outFolder = folder_.string();
    EXPECT_EQ(run({"1", dataFile, "--out", outFolder}), 1);
    EXPECT_NE(err_.str().find("стандартизировать"), std::string::npos);
}

// Series that once gave INF or NAN in the protocol, on standard output or in the graph files,
// or a protocol cut short: each is refused, nothing is written and nothing non-finite printed.
TEST_F(ApproximateCommandTest, ARefusedRunWritesNothingAndPrintsNoNonFiniteNumber) {
    const struct {
        const char* content;
        int status;
        const char* message;
    } cases[] = {
        {"1e306\r\n3\r\n0\r\n0.5\r\n1\r\n", 2, "интервал дискретности"},
        {"1e308\r\n3\r\n0\r\n0.5\r\n1\r\n", 2, "интервал дискретности"},
        {"1\r\n3\r\n0\r\n-1e300\r\n1e-10\r\n", 2, "Строка 4"},
        {"1e-154\r\n2\r\n-1e300\r\n1e110\r\n", 2, "интервал дискретности"},
        {"1\r\n3\r\n0\r\n-1e100\r\n1e-100\r\n", 1, "слишком мало отличается"},
        {"1\r\n3\r\n1\r\n2\r\n1\r\n", 1, "равна первой"},
        {"1\r\n2\r\n10e9223372036854775807\r\n1\r\n", 2, "Строка 3"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(platform::replaceFile(file("in.dat"), c.content).ok());
        // The refusal must not depend on the kind, so each series runs through all five and has to
        // give the same status and message.
        for (const char* kind : {"1", "2", "3", "4", "5"}) {
            EXPECT_EQ(run({kind, name("in.dat"), "--out", folder_.string()}), c.status)
                << c.content << " kind " << kind;
            EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
            EXPECT_EQ(out_.str(), "");
            // Looks for the words that a formatted non-finite number would show, in the error text
            // too, because a message may quote a number.
            EXPECT_EQ(err_.str().find("INF"), std::string::npos);
            EXPECT_EQ(err_.str().find("NAN"), std::string::npos);
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1);
        }
    }
}

// The four files of a run are replaced together or not at all.
class ApproximateCommandFilesTest : public ApproximateCommandTest {
protected:
    // GoogleTest calls only the overriding SetUp, so the base one is called by hand, and first,
    // before files are put in the folder. Each old file holds its own name, so that a swap between
    // files would show as well.
    void SetUp() override {
        ApproximateCommandTest::SetUp();
        ASSERT_TRUE(platform::replaceFile(file("series.dat"), goldenSeries).ok());
        for (const char* name : {"Model.grf", "Results.grf", "Mistakes.grf"}) {
            ASSERT_TRUE(platform::replaceFile(file(name), std::string("old ") + name).ok());
        }
    }
    void expectOldFilesWhole() const {
        for (const char* name : {"Model.grf", "Results.grf", "Mistakes.grf"}) {
            EXPECT_EQ(read(name), std::string("old ") + name);
        }
        // Five entries: series.dat, the three graph files and the Otchet.txt that the test puts
        // there itself. A sixth would be a temporary file left by the abandoned replacement.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 5);
    }
};

TEST_F(ApproximateCommandFilesTest, AFolderInPlaceOfTheProtocolLeavesEveryOldFileWhole) {
    // A file cannot replace a folder, so this one result fails while the three graph files could
    // be written. They must stay old all the same, or the folder would hold graphs without their
    // protocol.
    std::filesystem::create_directory(file("Otchet.txt"));
    EXPECT_EQ(run({"2", name("series.dat"), "--out", folder_.string()}), 2);
    EXPECT_EQ(err_.str(), "Не удается записать файл " + name("Otchet.txt") +
                              ": на этом месте папка, а не файл\n");
    EXPECT_EQ(out_.str(), "");
    expectOldFilesWhole();
}

// A link in the output folder that leads out of it, or to nothing, is refused, not written
// through; nothing of the run is written.
TEST_F(ApproximateCommandFilesTest, ALinkOutOfTheOutputFolderIsRefused) {
    const platform::testing::TemporaryFolder elsewhere("other");
    ASSERT_TRUE(platform::replaceFile(elsewhere / "Otchet.txt", "someone else's").ok());
    for (const std::filesystem::path& target : {elsewhere / "Otchet.txt", elsewhere / "new.txt"}) {
        std::filesystem::remove(file("Otchet.txt"));
        std::filesystem::create_symlink(target, file("Otchet.txt"));
        EXPECT_EQ(run({"2", name("series.dat"), "--out", folder_.string()}), 2);
        EXPECT_NE(err_.str().find("Не удается записать файл " + name("Otchet.txt") + ": ссылка"),
                  std::string::npos)
            << err_.str();
        EXPECT_EQ(out_.str(), "");
        expectOldFilesWhole();
    }
    EXPECT_EQ(testing::contentOf(elsewhere / "Otchet.txt"), "someone else's");
    EXPECT_FALSE(std::filesystem::exists(elsewhere / "new.txt"));
}

// A protocol of an earlier run is kept beside the new one, and standard error says where.
TEST_F(ApproximateCommandFilesTest, AnEarlierProtocolIsKeptUnderTheFirstFreeNumber) {
    ASSERT_TRUE(platform::replaceFile(file("Otchet.txt"), "old protocol").ok());
    EXPECT_EQ(run({"2", name("series.dat"), "--out", folder_.string()}), 0);
    EXPECT_EQ(read("Otchet01.txt"), "old protocol");
    EXPECT_NE(read("Otchet.txt").find(platform::utf8ToCp866("АППРОКСИМАЦИЯ")), std::string::npos);
    EXPECT_EQ(err_.str(), "Прежний протокол сохранен в файле " + name("Otchet01.txt") + "\n");
}

// With a file size limit (set in a child process) the protocol does not fit: the run says so
// and the graph files keep their old content.
TEST_F(ApproximateCommandFilesTest, AFileSizeLimitLeavesEveryOldFileWhole) {
    ASSERT_TRUE(platform::replaceFile(file("Otchet.txt"), "old protocol").ok());
    const std::optional<std::string> report = platform::testing::underFileSizeLimit(2500, [&] {
        const int status = run({"2", name("series.dat"), "--out", folder_.string()});
        return std::to_string(status) + " " + err_.str();
    });
    ASSERT_TRUE(report) << "the child was killed by a signal";
    EXPECT_EQ(*report, "2 Не удается записать файл " + name("Otchet.txt") +
                           ": файл превысил допустимый размер\n");
    EXPECT_EQ(read("Otchet.txt"), "old protocol");
    for (const char* name : {"Model.grf", "Results.grf", "Mistakes.grf"}) {
        EXPECT_EQ(read(name), std::string("old ") + name);
    }
}

// Series across the whole range, rough and smooth, rising and falling: whatever the run decides,
// no number it would write is non-finite, and its graph files read back as what it computed.
TEST(ApproximationFinitenessTest, EveryWrittenNumberIsFiniteAndReadsBack) {
    std::mt19937 generator(15);
    std::uniform_real_distribution<double> unit(-1, 1);
    std::uniform_int_distribution<int> power(-100, 100), count(2, 100);
    const double intervals[] = {1e-6, 1e-3, 1, 1e3, 1e6};
    int done = 0;
    for (int series = 0; series < 300; ++series) {
        const int n = count(generator);
        std::vector<double> ordinates(static_cast<std::size_t>(n));
        const double scale = std::pow(10.0, power(generator));
        const bool rough = series % 3 == 0;
        for (int i = 0; i < n; ++i) {
            const double smooth = 1 - std::exp(-4.0 * i / n);
            ordinates[static_cast<std::size_t>(i)] =
                scale * (rough ? unit(generator) * std::pow(10.0, power(generator) / 10)
                               : smooth + 0.05 * unit(generator));
        }
        LabState state = testing::seriesState(intervals[series % 5], ordinates);
        for (int kind = 1; kind <= 5; ++kind) {
            const ResultFileNames names{"r.grf", "m.grf"};
            const ApproximationRun run =
                computeApproximation(state, static_cast<ModelKind>(kind), names);
            SCOPED_TRACE("series " + std::to_string(series) + " kind " + std::to_string(kind));
            const std::string section = approximationSection(state, names, run);
            EXPECT_EQ(section.find("INF"), std::string::npos);
            EXPECT_EQ(section.find("NAN"), std::string::npos);
            if (run.outcome.status != ApproximationStatus::Done) continue;
            ++done;
            const std::vector<platform::FileContent> graphs = resultGraphs(run);
            ASSERT_EQ(graphs.size(), 2u);
            const std::optional<GraphFile> computed = parseGraphFile(graphs[0].content);
            const std::optional<GraphFile> errors = parseGraphFile(graphs[1].content);
            ASSERT_TRUE(computed && errors);
            for (int i = 0; i < n; ++i) {
                EXPECT_NEAR(computed->ordinates[i], run.state.computedOrdinates[i],
                            1e-13 * std::abs(run.state.computedOrdinates[i]) + 1e-300);
                EXPECT_NEAR(errors->ordinates[i], run.state.approximationErrors[i],
                            1e-13 * std::abs(run.state.approximationErrors[i]) + 1e-300);
            }
        }
    }
    EXPECT_GT(done, 300);  // the smooth series are approximated
}

class ApproximationRunTest : public TempFolderTest {
protected:
    ResultFileNames files() const { return {name("r.grf"), name("m.grf")}; }
    // The run, with the files it adds written as the protocol's closing writes them.
    ApproximationVerdict approximate(LabState& state, ModelKind kind, std::ostream& protocol) {
        std::vector<platform::FileContent> written;
        const ApproximationVerdict outcome =
            runApproximation(state, kind, files(), protocol, written);
        EXPECT_TRUE(platform::replaceFiles(written).ok());
        return outcome;
    }
};

TEST_F(ApproximationRunTest, WithoutDataNothingHappens) {
    LabState state;
    std::ostringstream protocol;
    const ApproximationVerdict outcome = approximate(state, ModelKind::SecondOrder, protocol);
    EXPECT_EQ(outcome.status, ApproximationStatus::NoData);
    EXPECT_EQ(approximationMessage(outcome), "        Нет исходных данных"_cp866);
    EXPECT_EQ(protocol.str(), "");
    EXPECT_FALSE(std::filesystem::exists(file("r.grf")));
}

// In the program the protocol keeps the header and the first two sections of a refused model,
// and no graph file is written.
TEST_F(ApproximationRunTest, AnInadmissibleModelEndsTheSectionAfterTheAreas) {
    LabState state = testing::seriesState(1.0, {0, 1.5, 1, 1, 0.8, 1});
    std::ostringstream protocol;
    const ApproximationVerdict outcome = approximate(state, ModelKind::SecondOrder, protocol);
    EXPECT_EQ(outcome.status, ApproximationStatus::Inadmissible);
    EXPECT_EQ(approximationMessage(outcome),
              "     Переходная характеристика \r  не может быть аппроксимированна  \r"
              "    моделью инерционного звена\r           2-го порядка"_cp866);
    // The header names the files of this run, which are left empty.
    EXPECT_EQ(protocol.str().rfind("  АППРОКСИМАЦИЯ : \r\n"_cp866, 0), 0u);
    EXPECT_NE(protocol.str().find("    кривой разгона в файле "_cp866 + quotedName(name("m.grf"))),
              std::string::npos);
    EXPECT_NE(protocol.str().find("  2. Расчет площадей S1,S2,S3\r\n"_cp866), std::string::npos);
    EXPECT_EQ(protocol.str().find("  3. "), std::string::npos);
    // Its graph files are left empty, not holding an earlier model.
    EXPECT_EQ(read("r.grf"), "");
    EXPECT_EQ(read("m.grf"), "");
}

// Each check that refuses a series is named, and its text is the one of that check.
TEST_F(ApproximationRunTest, ARefusedSeriesNamesTheCheckThatRefusedIt) {
    const struct {
        std::vector<double> ordinates;
        UnusableSeries check;
        std::string message;
    } cases[] = {
        {{1, 3, 1},
         UnusableSeries::EqualEnds,
         "Последняя ордината равна первой: кривую нельзя стандартизировать"_cp866},
        {{0, -1e100, 1e-100},
         UnusableSeries::SmallRise,
         "Последняя ордината слишком мало отличается от первой: кривую нельзя стандартизировать"_cp866},
    };
    for (const auto& c : cases) {
        LabState state = testing::seriesState(1.0, c.ordinates);
        std::ostringstream protocol;
        const ApproximationVerdict verdict = approximate(state, ModelKind::SecondOrder, protocol);
        EXPECT_EQ(verdict.status, ApproximationStatus::Unusable);
        EXPECT_EQ(verdict.unusable, c.check);
        EXPECT_EQ(approximationMessage(verdict), c.message);
        EXPECT_EQ(protocol.str(), "");
    }
}

TEST_F(ApproximationRunTest, TheGraphFilesAreAddedToTheActionsFiles) {
    LabState state = testing::seriesState(1.0, {0, 0.5, 0.8, 0.9, 1});
    std::ostringstream protocol;
    std::vector<platform::FileContent> written;
    ASSERT_EQ(
        runApproximation(state, ModelKind::FirstOrderWithDelay, files(), protocol, written).status,
        ApproximationStatus::Done);
    // The order is fixed: the computed response first, its errors second. Other tests rely on it
    // when they read the graphs by index.
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0].file, file("r.grf"));
    EXPECT_EQ(written[1].file, file("m.grf"));
    EXPECT_TRUE(parseGraphFile(written[0].content).has_value());
    EXPECT_FALSE(std::filesystem::exists(file("r.grf")));  // the protocol's closing writes them
    // The state takes the new name at once, before the file exists, so a caller has to write the
    // collected files for the name to be of use.
    EXPECT_EQ(state.computedGraphFileName, name("r.grf"));
}

// A first-order lag with a delay of 2 (T = 2, Δt = 0.5): the search finds a delay near 2.
TEST_F(ApproximationRunTest, TheDelaySearchFindsADelayThatFitsBetter) {
    std::vector<double> series;
    // 40 samples from t = 0 to 19.5. Up to t = 2 the curve is 0; at t = 4 it is 1 - exp(-1) ≈
    // 0.632.
    for (int i = 0; i < 40; ++i) {
        const double t = i * 0.5;
        series.push_back(t <= 2 ? 0 : 1 - std::exp(-(t - 2) / 2));
    }
    LabState state = testing::seriesState(0.5, series);
    std::ostringstream protocol;
    ASSERT_EQ(approximate(state, ModelKind::FirstOrderWithDelay, protocol).status,
              ApproximationStatus::Done);
    // The fitted time constant comes from the areas of the whole curve, so the best delay need not
    // be exactly 2 and a range is checked.
    EXPECT_GT(state.model.tau, 1);
    EXPECT_LT(state.model.tau, 3);
    // The search moves in steps of Δt/2, here 0.25, so the delay found must be a whole multiple of
    // that.
    EXPECT_DOUBLE_EQ(state.model.tau / 0.25, std::round(state.model.tau / 0.25));
    const std::string text = protocol.str();
    EXPECT_NE(
        text.find("  Чистое запаздывание "_cp866 + platform::formatFixed(state.model.tau, 6, 3)),
        std::string::npos);
    // The sentence that the delay worsens the fit must be absent, since here the delay helps.
    EXPECT_EQ(text.find("Введение"_cp866), std::string::npos);
    // In CP866 the line character is a single byte, so the closing rule is 75 bytes and the line
    // end 2, together 77.
    EXPECT_EQ(text.substr(text.size() - 77), std::string(75, "═"_cp866.view()[0]) + "\r\n");
}

TEST_F(ApproximationRunTest, ADelayThatWorsensAtOnceIsReported) {
    std::vector<double> series;
    // A plain lag with T = 2 and no delay, so the very first step of the search already fits worse
    // than no delay.
    for (int i = 0; i < 40; ++i) series.push_back(1 - std::exp(-i * 0.5 / 2));
    LabState state = testing::seriesState(0.5, series);
    std::ostringstream protocol;
    ASSERT_EQ(approximate(state, ModelKind::FirstOrderWithDelay, protocol).status,
              ApproximationStatus::Done);
    // The search ends after one step but keeps that step's delay, Δt/2 = 0.25, instead of going
    // back to 0; the protocol shows it and adds the sentence on the worse fit.
    EXPECT_EQ(state.model.tau, 0.25);
    EXPECT_NE(protocol.str().find("  Чистое запаздывание  0.250\r\n"_cp866), std::string::npos);
    EXPECT_NE(
        protocol.str().find("Введение запаздывания ухудшает качество аппроксимации\r\n"_cp866),
        std::string::npos);
    // The graph files hold the model with that delay.
    const std::optional<GraphFile> computed = parseGraphFile(read("r.grf"));
    ASSERT_TRUE(computed);
    // At t = 0 the delay has not passed yet, so the model is still 0 there.
    EXPECT_EQ(computed->ordinates[0], 0);
    EXPECT_NEAR(computed->ordinates[1], state.computedOrdinates[1], 1e-14);
}

// A deep dip at the first sample dominates the maximum error, which then only falls as the delay
// grows and stays equal once the delay passes that sample: only the bound ends the search, at the
// last sample time.
TEST(DelaySearchTest, EndsAtTheLastSampleTime) {
    LabState state = testing::seriesState(1.0, std::vector<double>(6, 0.0));
    state.standardOrdinates = {0, -5, 1, 1, 1, 1};
    state.model.rootA = 2;  // the first-order time constant
    computeModelResponse(state, 1);
    computeErrorStatistics(state);
    EXPECT_EQ(delaySearch(state, ModelKind::FirstOrderWithDelay), DelaySearchEnd::BestDelayKept);
    EXPECT_EQ(state.model.tau, 5);
    EXPECT_DOUBLE_EQ(state.errors.maxAbsError, 5);
}

// Fast roots make the model exactly 1 after the first sample; an outlier at a late sample then
// gives the same maximum error with the delay Δt/2 as without it.
LabState equalMaximumState() {
    LabState state = testing::seriesState(1.0, std::vector<double>(6, 0.0));
    for (int j = 1; j < 6; ++j) state.standardOrdinates[j] = 1;
    state.standardOrdinates[4] = 1.5;
    // exp(-50) is about 2e-22, too small to change 1 in a double. With the delay of 0.5 the model
    // at sample 4 is still 1, so the outlier of 1.5 gives the error 0.5 both times.
    state.model.rootA = -50;
    state.model.rootB = -60;
    state.model.rootC = -70;
    return state;
}

TEST(DelaySearchTest, AnEqualMaximumEndsTheThirdOrderSearchAtOnce) {
    for (ModelKind kind : {ModelKind::SecondOrderWithDelay, ModelKind::ThirdOrderWithDelay}) {
        LabState state = equalMaximumState();
        computeModelResponse(state, modelOrder(kind));
        computeErrorStatistics(state);
        ASSERT_DOUBLE_EQ(state.errors.maxAbsError, 0.5);
        EXPECT_EQ(delaySearch(state, kind), kind == ModelKind::ThirdOrderWithDelay
                                                ? DelaySearchEnd::FirstDelayWorse
                                                : DelaySearchEnd::BestDelayKept);
        EXPECT_EQ(state.model.tau, 0.5);
    }
}

}  // namespace
}  // namespace firno
