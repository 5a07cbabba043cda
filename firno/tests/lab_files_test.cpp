// Data, graph and weight files: exact text, round trip and the refusals.

#include <gtest/gtest.h>

#include "firno/lab/data_file.h"
#include "firno/lab/file_names.h"
#include "firno/lab/graph_file.h"
#include "firno/lab/series_files.h"
#include "firno/lab/weight_file.h"
#include "firno/tests/test_support.h"
#include "platform/testing/case_name.h"
#include "platform/testing/temporary_folder.h"
#include "platform/text/cp866.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/number_format.h"

namespace firno {
namespace {

using namespace platform::literals;
using testing::TempFolderTest;

// Adds nothing of its own to TempFolderTest, whose helpers the tests lean on: name() gives the
// text of a path in the temporary folder, file() gives the same as a path object, and read()
// returns what a file there holds.
class SeriesFilesTest : public TempFolderTest {};

// The interval and the count are set as typed text beside the numbers. The ordinates try out the
// form with three decimals in six characters: 0.12345 rounds down to 0.123, 123.4567 rounds up to
// 123.457 and needs a seventh character, and the sign of -1.5 takes the place of the leading
// blank.
LabState typedSeries() {
    LabState state = testing::seriesState(1.5, {0, 0.12345, -1.5, 123.4567});
    state.sampleIntervalText = "1.5";
    state.ordinateCountText = "4";
    return state;
}

TEST_F(SeriesFilesTest, WritesBothFilesAndTheirProtocolLines) {
    LabState state = typedSeries();
    std::ostringstream protocol;
    std::vector<platform::FileContent> files;
    const platform::Outcome written =
        writeSeriesFiles(state, protocol, files, {name("a.dat"), name("a.grf")},
                         "Экспериментальная переходная хар-ка"_cp866);
    ASSERT_TRUE(written.ok());
    // writeSeriesFiles hands the contents back in files, and this call puts them on disk, so it
    // has to come before the reads below.
    ASSERT_TRUE(platform::replaceFiles(files).ok());
    EXPECT_EQ(read("a.dat"), "1.5\r\n4\r\n 0.000\r\n 0.123\r\n-1.500\r\n123.457\r\n");
    EXPECT_EQ(read("a.grf"), std::string("0\r\n") +
                                 "Экспериментальная переходная хар-ка\r\n"_cp866 +
                                 "ВРЕМЯ\r\nY ЭКСП\r\n"_cp866 + "4\r\n 1.5000000000E+00\r\n" +
                                 " 0.000\r\n 0.123\r\n-1.500\r\n123.457\r\n" +
                                 " 0.0000000000E+00\r\n 1.5000000000E+00\r\n 3.0000000000E+00\r\n"
                                 " 4.5000000000E+00\r\n");
    EXPECT_EQ(protocol.str(), "   Файл данных                       : "_cp866 + name("a.dat") +
                                  "\r\n" + "   Файл с графиком                   : "_cp866 +
                                  name("a.grf") + "\r\n");
    EXPECT_EQ(state.dataFileName, name("a.dat"));
    EXPECT_EQ(state.experimentalGraphFileName, name("a.grf"));
}

TEST_F(SeriesFilesTest, RoundTripKeepsTextsAndOrdinatesToThreeDecimals) {
    LabState state = typedSeries();
    std::ostringstream protocol;
    std::vector<platform::FileContent> files;
    ASSERT_TRUE(writeSeriesFiles(state, protocol, files, {name("a.dat"), name("a.grf")}, "t").ok());
    ASSERT_TRUE(platform::replaceFiles(files).ok());
    LabState loaded;
    ASSERT_TRUE(readDataFile(loaded, name("a.dat")).ok());
    EXPECT_EQ(loaded.ordinateCount, 4);
    EXPECT_EQ(loaded.ordinateCountText, "4");
    EXPECT_EQ(loaded.sampleIntervalText, "1.5");
    EXPECT_DOUBLE_EQ(loaded.sampleInterval, 1.5);
    // The file keeps three decimals, so 0.12345 comes back as 0.123 and 123.4567 as 123.457.
    const double expected[] = {0, 0.123, -1.5, 123.457};
    for (int i = 0; i < 4; ++i) {
        // A load fills both arrays with the same values; later steps such as noise change
        // ordinates.
        EXPECT_DOUBLE_EQ(loaded.sourceOrdinates[i], expected[i]);
        EXPECT_DOUBLE_EQ(loaded.ordinates[i], expected[i]);
    }
    // The text is kept as it stands in the file, leading blank included.
    EXPECT_EQ(loaded.ordinateTexts[1], " 0.123");
    EXPECT_TRUE(loaded.dataReady);
    EXPECT_EQ(loaded.dataFileName, name("a.dat"));
}

TEST_F(SeriesFilesTest, NothingIsWrittenWithoutASeries) {
    LabState state = typedSeries();
    // The four ordinates stay in the state, so the refusal rests on this flag and not on an empty
    // series.
    state.dataReady = false;
    std::ostringstream protocol;
    std::vector<platform::FileContent> files;
    const platform::Outcome written =
        writeSeriesFiles(state, protocol, files, {name("a.dat"), name("a.grf")}, "t");
    EXPECT_EQ(written.message(), "Данные для записи не подготовлены."_cp866);
    EXPECT_FALSE(std::filesystem::exists(file("a.dat")));
    EXPECT_TRUE(files.empty());
    EXPECT_EQ(protocol.str(), "");
}

TEST_F(SeriesFilesTest, GraphAfterALoadTakesTheLoadedOrdinates) {
    LabState state = typedSeries();
    state.ordinates[0] = 99;  // a later noise run
    ASSERT_TRUE(writeExperimentalGraph(state, name("m.grf")).ok());
    const std::optional<GraphFile> graph = parseGraphFile(read("m.grf"));
    ASSERT_TRUE(graph);
    EXPECT_EQ(graph->title, "ЭКСПЕРИМЕНТАЛЬНАЯ ПЕРЕХОДНАЯ ХАРАКТЕРИСТИКА"_cp866);
    // The 99 was put into ordinates alone, so the 0 shows that the graph is not drawn from that
    // array.
    EXPECT_EQ(graph->ordinates.front(), 0);
    EXPECT_EQ(platform::splitLines(read("m.grf"))[5], " 1.50000000000000E+0000");
    EXPECT_EQ(state.experimentalGraphFileName, name("m.grf"));
}

// The content is written to disk as it stands. The reason only names the test case and is not
// compared with the message of the refusal.
struct RefusedData {
    const char* content;
    const char* reason;
};

class RefusedDataFileTest : public TempFolderTest,
                            public ::testing::WithParamInterface<RefusedData> {};

TEST_P(RefusedDataFileTest, LeavesTheStateAsItWas) {
    ASSERT_TRUE(platform::replaceFile(file("bad.dat"), GetParam().content).ok());
    LabState state = typedSeries();
    // Cleared first, so that a failed load that marked the data as ready would show at the end.
    state.dataReady = false;
    const LabState before = state;
    const platform::Outcome loaded = readDataFile(state, name("bad.dat"));
    EXPECT_FALSE(loaded.ok());
    EXPECT_NE(loaded.message().find(name("bad.dat")), std::string::npos);
    EXPECT_EQ(state.ordinateCount, before.ordinateCount);
    EXPECT_EQ(state.sampleIntervalText, before.sampleIntervalText);
    // This catches a reader that stores as it goes. In the case with the ordinate x, the line
    // before it holds a good 1, which would replace the 0 at index 0 if it were stored before the
    // whole file had been checked.
    EXPECT_EQ(state.ordinates, before.ordinates);
    EXPECT_FALSE(state.dataReady);
}

// Each content breaks one rule of the data file. The count 2.5 is followed by three ordinates, so
// there are enough lines whether it were cut to 2 or rounded to 3, and only the fraction can be
// the cause.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedDataFileTest,
    ::testing::Values(RefusedData{"1\r\n101\r\n", "more than 100 ordinates"},
                      RefusedData{"1\r\n0\r\n", "no ordinates"},
                      RefusedData{"1\r\n3\r\n1\r\n2\r\n", "fewer lines than N"},
                      RefusedData{"1\r\n2\r\n1\r\nx\r\n", "an ordinate that does not read"},
                      RefusedData{"0\r\n1\r\n1\r\n", "a sampling interval of 0"},
                      RefusedData{"1\r\n2.5\r\n1\r\n2\r\n3\r\n", "a fractional count"},
                      RefusedData{"", "an empty file"}),
    [](const auto& info) { return platform::testing::caseName(info.index, info.param.reason); });

// Values a series cannot have are refused on the line that holds them: beyond them the times
// i·Δt, the standardised ordinates or the sums of squares of the approximation overflow.
TEST(DataFileRangeTest, RefusesValuesOutsideTheRangeOfASeries) {
    const struct {
        const char* content;
        const char* message;
    } cases[] = {
        {"1e306\r\n2\r\n0\r\n1\r\n",
         "Строка 1: интервал дискретности должен быть числом от 0.000001 до 1000000"},
        {"1e308\r\n2\r\n0\r\n1\r\n",
         "Строка 1: интервал дискретности должен быть числом от 0.000001 до 1000000"},
        {"1e-154\r\n2\r\n-1e300\r\n1e110\r\n",
         "Строка 1: интервал дискретности должен быть числом от 0.000001 до 1000000"},
        {"0.0000009\r\n2\r\n0\r\n1\r\n",
         "Строка 1: интервал дискретности должен быть числом от 0.000001 до 1000000"},
        {"1\r\n3\r\n0\r\n-1e300\r\n1e-10\r\n",
         "Строка 4: ордината должна быть не больше 1E+100 по модулю"},
        {"1\r\n2\r\n0\r\n1.7976931348623157e308\r\n",
         "Строка 4: ордината должна быть не больше 1E+100 по модулю"},
        {"1\r\n2\r\n10e9223372036854775807\r\n1\r\n", "Строка 3: ордината не читается как число"},
    };
    for (const auto& c : cases) {
        auto parsed = parseDataFile(c.content);
        ASSERT_FALSE(parsed.ok()) << c.content;
        EXPECT_EQ(platform::cp866ToUtf8(parsed.message()), c.message);
    }
    // The edges of the range are a series; an exponent of any size reads as its value.
    auto edges = parseDataFile("1e6\r\n3\r\n-1e100\r\n1e100\r\n0.01e-9223372036854775808\r\n");
    ASSERT_TRUE(edges.ok());
    // Both limits belong to the range: 1e100 is taken with either sign, and so are the intervals
    // 1e6 here and 0.000001 below, while 0.0000009 was refused above.
    EXPECT_EQ(edges.value().ordinates, (std::vector<double>{-1e100, 1e100, 0}));
    EXPECT_TRUE(parseDataFile("0.000001\r\n1\r\n5\r\n").ok());
}

// What the program writes its own readers read back, at the edges of the range too: a value
// written with 15 digits that rounds above the largest double could not be.
TEST_F(SeriesFilesTest, FilesOfSeriesAtTheEdgesOfTheRangeReadBack) {
    for (double dt : {1e-6, 1e6}) {
        // With three decimals 1e-100 becomes 0.000 and cannot come back, so the checks below look
        // at the large ordinates.
        LabState state = testing::seriesState(dt, {-1e100, 0, 1e100, -0.0005, 1e-100});
        // Three decimals would turn an interval of 1e-6 into 0.000, so its text is made in the
        // exponent form.
        state.sampleIntervalText = platform::formatShortExponent(dt);
        state.ordinateCountText = "5";
        std::ostringstream protocol;
        std::vector<platform::FileContent> files;
        ASSERT_TRUE(
            writeSeriesFiles(state, protocol, files, {name("e.dat"), name("e.grf")}, "t").ok());
        ASSERT_TRUE(platform::replaceFiles(files).ok());
        ASSERT_TRUE(writeExperimentalGraph(state, name("x.grf")).ok());
        LabState loaded;
        ASSERT_TRUE(readDataFile(loaded, name("e.dat")).ok()) << dt;
        EXPECT_DOUBLE_EQ(loaded.sampleInterval, dt);
        EXPECT_DOUBLE_EQ(loaded.ordinates[0], -1e100);
        EXPECT_DOUBLE_EQ(loaded.ordinates[2], 1e100);
        // The two graphs come from different writers with different exponent forms, and one parser
        // has to read both.
        for (const char* graphFile : {"e.grf", "x.grf"}) {
            const std::optional<GraphFile> graph = parseGraphFile(read(graphFile));
            ASSERT_TRUE(graph) << graphFile;
            EXPECT_DOUBLE_EQ(graph->sampleInterval, dt);
            // The last of five abscissas is 4e-6 for the small interval and 4e6 for the large one.
            EXPECT_DOUBLE_EQ(graph->abscissas[4], 4 * dt);
            EXPECT_DOUBLE_EQ(graph->ordinates[2], 1e100);
        }
    }
}

TEST_F(SeriesFilesTest, AHundredOrdinatesFillTheIndicesUpTo99) {
    std::string content = "1\r\n100\r\n";
    // The loop runs 101 times and writes 1 to 101, so index i should receive i + 1 and the line
    // with 101 lies beyond the count.
    for (int i = 0; i <= 100; ++i) content += std::to_string(i + 1) + "\r\n";  // one line spare
    ASSERT_TRUE(platform::replaceFile(file("full.dat"), content).ok());
    LabState state;
    // A marker in the slot after the last valid index. A reader that ran on to the spare line
    // would replace it with 101.
    state.ordinates[100] = -7;
    ASSERT_TRUE(readDataFile(state, name("full.dat")).ok());
    EXPECT_EQ(state.ordinateCount, 100);
    EXPECT_EQ(state.ordinates[99], 100);
    EXPECT_EQ(state.ordinates[100], -7);
    EXPECT_EQ(state.sourceOrdinates[100], 0);
}

TEST_F(SeriesFilesTest, AMissingFileIsReported) {
    LabState state;
    const platform::Outcome loaded = readDataFile(state, name("none.dat"));
    EXPECT_EQ(loaded.message(),
              "Не удается прочитать файл "_cp866 + name("none.dat") + ": нет такого файла"_cp866);
}

// A name of any length is taken whole: cut, it would name another file.
TEST_F(SeriesFilesTest, LoadAcceptsLineFeedsAloneAndALongNameWhole) {
    const std::string longName = name(std::string(120, 'x') + ".dat");
    ASSERT_TRUE(platform::replaceFile(longName, "0.5\n2\n1\n3\n").ok());
    // A second valid file under the first 79 characters of the long name. If the name were cut
    // there, the load would still succeed, but with one ordinate, 9, instead of two.
    ASSERT_TRUE(platform::replaceFile(longName.substr(0, 79), "1\n1\n9\n").ok());
    LabState state;
    ASSERT_TRUE(readDataFile(state, longName).ok());
    EXPECT_EQ(state.dataFileName, longName);
    EXPECT_EQ(state.ordinateCount, 2);
    EXPECT_EQ(state.ordinates[1], 3);
}

// A data file typed by a student with decimal commas reads as with points; written again, it
// keeps the point.
TEST_F(SeriesFilesTest, ADecimalCommaInADataFileReadsAsThePoint) {
    ASSERT_TRUE(platform::replaceFile(file("comma.dat"), "1,5\r\n3\r\n0\r\n0,4\r\n-1,25\r\n").ok());
    LabState state;
    ASSERT_TRUE(readDataFile(state, name("comma.dat")).ok());
    EXPECT_EQ(state.sampleInterval, 1.5);
    EXPECT_EQ(state.ordinates[1], 0.4);
    EXPECT_EQ(state.ordinates[2], -1.25);
    // The interval was read from the text 1,5 and is written as 1.5, so the comma does not survive
    // in the stored text either.
    EXPECT_EQ(formatDataFile(state), "1.5\r\n3\r\n 0.000\r\n 0.400\r\n-1.250\r\n");
}

// Names of one file written otherwise, of files that are not there yet: one file each time.
TEST_F(SeriesFilesTest, NamesOfOneFileWrittenOtherwiseAreTheSameFile) {
    // Makes the temporary folder the current one, so that the bare Model.grf and the full
    // name(...) mean the same place.
    const platform::testing::CurrentFolder inside(folder_);
    std::filesystem::create_directory(file("d"));
    // The link leads back to the folder that holds it, so link/Model.grf is Model.grf itself.
    // Model.grf is never created, so the comparison has to work from the folders and the name.
    std::filesystem::create_directory_symlink(folder_, file("link"));
    const std::pair<std::string, std::string> same[] = {{"Model.grf", name("Model.grf")},
                                                        {"./Model.grf", "Model.grf"},
                                                        {"d/../Model.grf", name("Model.grf")},
                                                        {name("link/Model.grf"), "Model.grf"}};
    for (const auto& [a, b] : same) EXPECT_TRUE(sameFile(a, b)) << a << " " << b;
    // A different extension or a different folder makes another file, even where the rest of the
    // name agrees.
    const std::pair<std::string, std::string> other[] = {{"Model.grf", name("Model.dat")},
                                                         {"d/Model.grf", name("Model.grf")}};
    for (const auto& [a, b] : other) EXPECT_FALSE(sameFile(a, b)) << a << " " << b;
}

TEST(GraphFileTest, OnlyAFirstLineOfExactlyZeroMakesAGraphFile) {
    // The smallest graph: title, two axis names, count 1, interval 1, the ordinate 5 and the
    // abscissa 0. The tests put different first lines before it.
    const std::string body = "t\r\nx\r\ny\r\n1\r\n1\r\n5\r\n0\r\n";
    EXPECT_TRUE(parseGraphFile("0\r\n" + body));
    EXPECT_FALSE(parseGraphFile(" 0\r\n" + body));
    EXPECT_FALSE(parseGraphFile("0 \r\n" + body));
    // A count of 2 calls for two ordinates and two abscissas, four lines, but only 5 and 0 follow
    // the interval.
    EXPECT_FALSE(parseGraphFile("0\r\nt\r\nx\r\ny\r\n2\r\n1\r\n5\r\n0\r\n"));  // short
}

TEST(GraphFileTest, ReadsAllThreeNumberForms) {
    // The values -1.25, 2 and 0.25 are exact in binary and fit into three decimals, so even the
    // fixed form returns them unchanged and the checks can ask for equality. The temporary vector
    // lives until the end of this statement, which covers the call that reads through its pointer.
    const GraphFile graph =
        sampledGraph("t", "x", "y", 0.25, std::vector<double>{-1.25, 2}.data(), 2);
    for (NumberForm form :
         {NumberForm::Fixed6_3, NumberForm::ShortExponent, NumberForm::LongExponent}) {
        const std::optional<GraphFile> read = parseGraphFile(formatGraphFile(graph, form, form));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->ordinates, graph.ordinates);
        EXPECT_EQ(read->abscissas, (std::vector<double>{0, 0.25}));
        EXPECT_EQ(read->sampleInterval, 0.25);
    }
}

TEST(WeightFileTest, ByteLayoutPutsTheColumnFastest) {
    WeightFile table;
    table.set(2, 3, 4, -7);
    const std::string bytes = formatWeightFile(table);
    ASSERT_EQ(bytes.size(), 4840u);
    // The indices count from 1 and an entry takes 4 bytes. A row of 11 columns is 44 bytes, a
    // block of 22 rows is 968, and five blocks make 4840. Entry (2, 3, 4) therefore lies one
    // block, two rows and three columns in: 968 + 88 + 12 = 1068.
    const std::size_t offset = 968 + 2 * 44 + 3 * 4;
    // This is -7 as a 32-bit two's complement number with the lowest byte first. The length is
    // passed so that the string takes exactly four bytes.
    EXPECT_EQ(bytes.substr(offset, 4), std::string("\xF9\xFF\xFF\xFF", 4));
    const auto parsed = parseWeightFile(bytes);
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(parsed.value().at(2, 3, 4), -7);
}

class WeightFileReadingTest : public TempFolderTest {};

TEST_F(WeightFileReadingTest, MissingShortOrZeroDivisorFilesAreReported) {
    // The 5 selects ves5.dat. The temporary folder is still empty here, so this check must come
    // before the folder is made.
    EXPECT_EQ(readWeightFile(folder_, 5, 2).message(), "Не найден файл весов ves\\ves5.dat"_cp866);

    std::filesystem::create_directories(file("VES"));  // found without regard to case
    // Too short by 840 bytes. The message gives the folder as ves although it is VES on disk.
    ASSERT_TRUE(platform::replaceFile(file("VES") / "ves5.dat", std::string(4000, '\0')).ok());
    EXPECT_EQ(readWeightFile(folder_, 5, 2).message(),
              std::string("ves\\ves5.dat: ") +
                  "Файл весов должен иметь длину 4840 байт, а имеет 4000"_cp866);

    // Now the length is right, so the refusal has to come from the zeros inside.
    ASSERT_TRUE(platform::replaceFile(file("VES") / "ves5.dat", std::string(4840, '\0')).ok());
    EXPECT_FALSE(readWeightFile(folder_, 5, 2).ok());
}

}  // namespace
}  // namespace firno
