// The lab actions run through their dialogs without a screen: keyboard entry, loading, the
// protocol's renewal, printing, the graph views' choices and a whole scripted lab compared with
// its golden protocol.

#include <cstdlib>

#include <gtest/gtest.h>

#include "firno/lab/graph_file.h"
#include "firno/shell/lab_actions.h"
#include "firno/tests/scripted_dialogs.h"
#include "firno/tests/test_support.h"
#include "platform/testing/child_run.h"
#include "platform/text/cp866.h"
#include "platform/text/text_lines.h"
#include "platform/text/whole_file.h"

namespace firno {
namespace {

using testing::ScriptedDialogs;

// These three paths are macros that the build has to define. The samples are read in place or
// copied into the test's folder, and the files the tests write go to that folder.
const std::filesystem::path weightFolder = FIRNO_WEIGHT_FOLDER;
const std::filesystem::path sampleFolder = FIRNO_SAMPLE_FOLDER;
const std::filesystem::path goldenFolder = FIRNO_GOLDEN_FOLDER;
// What the program's clock gives at the start of a key script: the whole lab played by keys
// writes the same golden protocol.
constexpr std::uint32_t clockSeed = 0;

// The width counts characters, not bytes: "═" takes three bytes in UTF-8, so a width of 76 gives
// 228 bytes. That is why the line is built by appending strings and not by repeating one char.
std::string doubleLine(int width) {
    std::string line;
    for (int i = 0; i < width; ++i) line += "═";
    return line;
}

// The actions work on the `state` and `dialogs` held here, so a test can run several actions in a
// row, script answers before each and look at the outcome afterwards.
class LabActionsTest : public testing::TempFolderTest {
protected:
    // Every call builds a new LabActions, so what one action leaves for the next must lie in
    // `state`, `dialogs` or on the disk. The clock is fixed at `clockSeed`, and a requested wait
    // is noted in `delays` instead of being slept through.
    LabActions actions() {
        return LabActions(
            state, dialogs,
            {weightFolder, [] { return clockSeed; }, [this](int ms) { delays.push_back(ms); }});
    }
    // The protocol in UTF-8 with LF line ends and the test's folder taken out of the names.
    std::string protocol() const {
        // The file is in CP866 while the expected texts in this source are UTF-8, so it is
        // converted before anything is compared.
        std::string text = platform::cp866ToUtf8(read("Otchet.txt"));
        std::erase(text, '\r');
        const std::string prefix = folder_.string() + "/";
        // The search starts again from the front after each removal and ends because the text gets
        // shorter every time. A name such as "<folder>/Model.grf" comes out as "Model.grf", so
        // expected texts do not depend on where the test's folder lies.
        for (std::size_t at; (at = text.find(prefix)) != std::string::npos;) {
            text.erase(at, prefix.size());
        }
        return text;
    }
    // Answers for one dialog with two fields go in a single string parted by "|", as in "1.5|3";
    // both names here are placed in the test's folder.
    std::string two(const std::string& first, const std::string& second) const {
        return name(first) + "|" + name(second);
    }
    // The ordinates climb from 0 in steps of top / points and stop one step short of `top`: 10
    // points with top 1 give 0, 0.1 up to 0.9. `top` is a double, so the division is not an
    // integer one.
    void writeGraph(const std::string& fileName, int points, double top = 1) {
        std::vector<double> y;
        for (int i = 0; i < points; ++i) y.push_back(top * i / points);
        const GraphFile graph = sampledGraph("G", "t", "y", 1, y.data(), points);
        // A failed ASSERT returns from this helper alone; the test that called it carries on.
        ASSERT_TRUE(platform::replaceFile(
                        file(fileName),
                        formatGraphFile(graph, NumberForm::LongExponent, NumberForm::LongExponent))
                        .ok());
    }

    LabState state;
    ScriptedDialogs dialogs;
    std::vector<int> delays;
};

TEST_F(LabActionsTest, KeyboardEntryOfThreeOrdinatesWritesItsLineAndSavesTheSeries) {
    // Answers are used in the order the dialogs appear: interval and count, protocol name, three
    // ordinates, the consent to save, then the two file names.
    dialogs.answer(
        {"1.5|3", name("Otchet.txt"), "0", "0.5", "0.9", "Да", two("Model.grf", "Model.dat")});
    actions().keyboardEntry();
    // An answer left over would mean that an expected dialog did not come up.
    EXPECT_EQ(dialogs.answersLeft(), 0u);
    EXPECT_EQ(dialogs.log(),
              (std::vector<std::string>{"series size", "protocol name", "ordinate 0", "ordinate 1",
                                        "ordinate 2", "save series", "series names"}));
    EXPECT_TRUE(state.dataReady);
    EXPECT_EQ(state.ordinateCount, 3);
    EXPECT_EQ(state.ordinates[1], 0.5);
    EXPECT_EQ(protocol(),
              "            ПРОТОКОЛ ЛАБОРАТОРНОЙ РАБОТЫ \n"
              "   Исходные данные вводились с клавиатуры\n"
              "   Файл данных                       : Model.dat\n"
              "   Файл с графиком                   : Model.grf\n" +
                  doubleLine(76) + "\n");
    // The data file holds the interval, the count and then one ordinate a line with three
    // decimals, with CR LF line ends.
    EXPECT_EQ(read("Model.dat"), "1.5\r\n3\r\n 0.000\r\n 0.500\r\n 0.900\r\n");
}

TEST_F(LabActionsTest, CancellingAtTheSecondOrdinateLeavesNoDataButKeepsOrdinateZero) {
    // Here "Нет" answers the dialog of ordinate 1, not a question about saving: it breaks the
    // entry off after one of the five ordinates.
    dialogs.answer({"1|5", name("Otchet.txt"), "0.25", "Нет"});
    actions().keyboardEntry();
    EXPECT_FALSE(state.dataReady);
    EXPECT_EQ(state.ordinates[0], 0.25);
    EXPECT_EQ(platform::cp866ToUtf8(state.ordinateTexts[0]), "0.25");
    // No answers are scripted for this call, because the missing series has to be reported before
    // a protocol or file name is asked for.
    actions().approximation(ModelKind::SecondOrder);
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"warning:         Нет исходных данных"});
    // The title was written when the protocol was opened; neither the entry broken off nor the
    // refused approximation adds a section.
    EXPECT_EQ(protocol(), "            ПРОТОКОЛ ЛАБОРАТОРНОЙ РАБОТЫ \n");
}

TEST_F(LabActionsTest, EnteringAgainPresetsEachOrdinateWithTheTextTypedBefore) {
    dialogs.answer({"1|2", name("Otchet.txt"), "0.1", "0.2", "Нет"});
    actions().keyboardEntry();
    // "=" accepts a dialog's preset as it stands. The first "Нет" declines to renew the protocol,
    // the last one declines to save the series.
    dialogs.answer({"=", "Нет", "=", "=", "Нет"});
    actions().keyboardEntry();
    EXPECT_EQ(platform::cp866ToUtf8(state.ordinateTexts[1]), "0.2");
    EXPECT_EQ(state.ordinates[1], 0.2);
    EXPECT_TRUE(state.dataReady);
}

TEST_F(LabActionsTest, BadNumbersAreAskedAgainAndNeverReachTheSeries) {
    // Two size answers are refused before "1|2" passes, then "-" and "1e200" are refused for
    // ordinate 0 before "1" passes. That makes four messages, and the accepted values are an
    // interval of 1 and ordinates 1 and 2.
    dialogs.answer(
        {".|3", "0.0000001|3", "1|2", name("Otchet.txt"), "-", "1e200", "1", "2", "Нет"});
    actions().keyboardEntry();
    const std::vector<std::string> shown = dialogs.messages();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0], "error: Интервал дискретности должен быть числом");
    EXPECT_NE(shown[1].find("Интервал"), std::string::npos);  // below the range
    EXPECT_EQ(shown[2], "error: Ордината должна быть числом");
    EXPECT_NE(shown[3].find("0"), std::string::npos);  // names the ordinate out of range
    EXPECT_EQ(state.sampleInterval, 1);
    EXPECT_EQ(state.ordinates[0], 1);
}

TEST_F(LabActionsTest, AFolderThatCannotBeWrittenLeavesTheLabAndTheDiskAsTheyWere) {
    // The protocol's own folder is fine; the failure comes at the last step, when the series is to
    // be saved into a folder that does not exist. By then all the values have been typed, so this
    // checks that they are not kept in part.
    dialogs.answer({"1|2", name("Otchet.txt"), "0", "1", "Да",
                    name("missing/m.grf") + "|" + name("missing/m.dat")});
    actions().keyboardEntry();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_TRUE(dialogs.messages()[0].starts_with("error: Не удается записать файл"));
    // Nothing of the action is written, and the lab is as it was before it.
    EXPECT_EQ(read("Otchet.txt"), "<missing>");
    EXPECT_TRUE(state.dataFileName.empty());
    EXPECT_FALSE(state.dataReady);
    EXPECT_EQ(state.ordinateCount, 0);
    EXPECT_FALSE(state.protocolStarted);
}

// Another program's lab keeps Otchet.txt: the first action says so and asks another name, and
// the other lab's protocol stays as it is.
TEST_F(LabActionsTest, AProtocolKeptByAnotherProgramIsNotReplacedAndAnotherNameAsked) {
    // The other program opens the protocol with a LabState of its own, so its hold on the file has
    // nothing to do with the fixture's `state`.
    platform::testing::OtherProgram other([&] {
        LabState theirs;
        ProtocolSession session = openProtocol(theirs, false, name("Otchet.txt"));
        return closeProtocol(theirs, session).ok();
    });
    ASSERT_TRUE(other.started());
    // The content is taken before our action runs, to be compared with what the file holds after
    // it.
    const std::string theirs = read("Otchet.txt");
    // The first name is refused and the same question comes again, so two names stand before the
    // ordinate's answer.
    dialogs.answer({"1|1", name("Otchet.txt"), name("Mine.txt"), "0", "Нет"});
    actions().keyboardEntry();
    // The other program is ended after the action and not before it, so that the file is still
    // held when its name is given.
    other.end();
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"error: Протокол " + name("Otchet.txt") +
                                                           " ведет другая программа"});
    EXPECT_EQ(read("Otchet.txt"), theirs);
    EXPECT_NE(platform::cp866ToUtf8(read("Mine.txt")).find("клавиатуры"), std::string::npos);
    EXPECT_EQ(state.protocolFileName, name("Mine.txt"));
}

TEST_F(LabActionsTest, CancellingTheModellingSizeDialogKeepsItsPresetTextsOnly) {
    // A count of 5 and an ordinate of 0.25 differ from the dialog's presets of 30 and 1.5, so a
    // series overwritten by mistake would show.
    state.ordinateCount = 5;
    state.ordinates[1] = 0.25;
    // The two "=" pass the dialogs before the size dialog, and "Нет" cancels that one.
    dialogs.answer({name("Otchet.txt"), "=", "=", "Нет"});
    actions().modelling(3);
    EXPECT_EQ(state.ordinateCountText, "30");
    EXPECT_EQ(state.sampleIntervalText, "1.5");
    EXPECT_EQ(state.ordinateCount, 5);
    EXPECT_EQ(state.ordinates[1], 0.25);
    EXPECT_EQ(protocol(), "            ПРОТОКОЛ ЛАБОРАТОРНОЙ РАБОТЫ \n");
}

TEST_F(LabActionsTest, ALaterActionAsksToRenewAndNoAppendsToTheSameFile) {
    dialogs.answer({"1|1", name("Otchet.txt"), "0", "Нет"});
    actions().keyboardEntry();
    dialogs.answer({"=", "Нет", "=", "Нет"});
    actions().keyboardEntry();
    // The log runs on across actions: the first entry fills places 0 to 3, the second asks the
    // series size at 4 and the renewal at 5.
    EXPECT_EQ(dialogs.log()[5], "renew protocol");
    const std::string text = protocol();
    // The first and the last find agree when the title stands once; on the next line they must
    // differ, which takes two keyboard sections in the same file.
    EXPECT_EQ(text.find("ПРОТОКОЛ"), text.rfind("ПРОТОКОЛ"));
    EXPECT_NE(text.find("клавиатуры"), text.rfind("клавиатуры"));
}

TEST_F(LabActionsTest, AFileThatIsNoDataFileLeavesTheSeriesAsItWas) {
    state.ordinateCount = 7;
    ASSERT_TRUE(platform::replaceFile(file("bad.dat"), "not a series\r\n").ok());
    // The count and the number of lines agree at 101, so nothing but the length, one past the
    // limit of 100, can have this file refused.
    std::string tooLong = "1\r\n101\r\n";
    for (int i = 0; i < 101; ++i) tooLong += " 0.500\r\n";
    ASSERT_TRUE(platform::replaceFile(file("long.dat"), tooLong).ok());
    for (const char* refused : {"bad.dat", "missing.dat", "long.dat"}) {
        dialogs.answer({name(refused)});
        actions().readDataFile();
    }
    ASSERT_EQ(dialogs.messages().size(), 3u);
    EXPECT_EQ(state.ordinateCount, 7);
    EXPECT_FALSE(state.dataReady);
}

TEST_F(LabActionsTest, LoadingAsksForTheGraphOfTheLoadedSeries) {
    // Loading asks for no protocol name: the answers are the data file, the consent to save a
    // graph and the graph's name.
    dialogs.answer({(sampleFolder / "Delayed.dat").string(), "Да", name("Exp.grf")});
    actions().readDataFile();
    EXPECT_EQ(dialogs.log().front(), "open *.dat Чтение из файла");
    EXPECT_TRUE(state.dataReady);
    EXPECT_EQ(state.ordinateCount, 40);
    // The graph file is in CP866, so the word sought is converted to it rather than the file to
    // UTF-8.
    EXPECT_NE(read("Exp.grf").find(platform::utf8ToCp866("ЭКСПЕРИМЕНТАЛЬНАЯ")), std::string::npos);
}

TEST_F(LabActionsTest, TheSingleViewRefusesFilesItCannotShow) {
    // The two files stand on either side of the limit: 101 points are refused, 100 are shown.
    writeGraph("big.grf", 101);
    writeGraph("ok.grf", 100);
    ASSERT_TRUE(platform::replaceFile(file("one.grf"), "1\r\nT\r\n").ok());
    for (const char* refused : {"big.grf", "one.grf", "missing.grf"}) {
        dialogs.answer({name(refused)});
        EXPECT_FALSE(actions().chooseGraphToShow()) << refused;
    }
    ASSERT_EQ(dialogs.messages().size(), 3u);
    EXPECT_NE(dialogs.messages()[0].find("больше 100 точек"), std::string::npos);
    EXPECT_NE(dialogs.messages()[1].find("не файл графика"), std::string::npos);
    dialogs.answer({name("ok.grf")});
    const std::optional<GraphFile> shown = actions().chooseGraphToShow();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->ordinates.size(), 100u);
    EXPECT_EQ(dialogs.messages().back(),
              "warning:  После просмотра графика нажмите|               Enter");
}

TEST_F(LabActionsTest, TheComparisonAsksForEachFileAndBuildsTheLegends) {
    writeGraph("a.grf", 10);
    writeGraph("b.grf", 20, 2);
    writeGraph("c.grf", 30, 0.5);
    // The first answer is the number of graphs, so in the log the third file's dialog stands at
    // place 3. The graphs differ in length and height on purpose: neither bars a comparison.
    dialogs.answer({"3", name("a.grf"), name("b.grf"), name("c.grf")});
    const auto graphs = actions().chooseGraphsToCompare();
    ASSERT_TRUE(graphs);
    ASSERT_EQ(graphs->size(), 3u);
    // A legend is the graph's title followed by the file name in brackets, without its folder.
    EXPECT_EQ((*graphs)[1].legend, "G (b.grf)");
    EXPECT_EQ(dialogs.log()[3], "open *.grf Открытие файла 3-го графика");
    EXPECT_EQ(dialogs.messages().size(), 2u);

    ASSERT_TRUE(platform::replaceFile(file("x.grf"), "1\r\n").ok());
    // A bad or cancelled second file gives up the whole choice; the first graph is not returned
    // alone.
    dialogs.answer({"2", name("a.grf"), name("x.grf")});
    EXPECT_FALSE(actions().chooseGraphsToCompare());
    dialogs.answer({"2", name("a.grf"), "Cancel"});
    EXPECT_FALSE(actions().chooseGraphsToCompare());
}

// Names with letters CP866 lacks, in a folder with such a name, reach the file system as they
// are; the protocol quotes them with '?' for those letters and a control character escaped.
TEST_F(LabActionsTest, AnyLetterInANameReachesTheFileSystemAndTheProtocolQuotesIt) {
    const std::filesystem::path cafe = file("café");
    std::filesystem::create_directory(cafe);
    // CP866 has neither "é" nor the Ukrainian "і", but it does have "ї". The third name carries a
    // line end and an escape sequence, which would break the protocol's line if written raw.
    for (const char* data : {"laté.dat", "дані_і.dat", "line\r\n\x1B[2J.dat"}) {
        SCOPED_TRACE(data);
        std::filesystem::copy_file(sampleFolder / "Delayed.dat", cafe / data);
        dialogs.answer({(cafe / data).string(), "Да", (cafe / "Exp_é.grf").string()});
        actions().readDataFile();
        ASSERT_TRUE(state.dataReady);
        EXPECT_EQ(state.dataFileName, (cafe / data).string());
        dialogs.answer({(cafe / "Отчёт_ї.txt").string(), (cafe / "Results_é.grf").string() + "|" +
                                                             (cafe / "Mistakes.grf").string()});
        actions().approximation(ModelKind::SecondOrderWithDelay);
        // This local text hides the fixture's protocol(): the folder and the CR are left in, since
        // the check below is on the full quoted path up to the line end.
        const std::string protocol =
            platform::cp866ToUtf8(testing::contentOf(cafe / "Отчёт_ї.txt"));
        // Letters are replaced one for one, so "дані_і.dat" gives "дан?_?.dat"; control characters
        // become visible text with a backslash.
        const std::string quoted = std::string(data) == "laté.dat"     ? "lat?.dat"
                                   : std::string(data) == "дані_і.dat" ? "дан?_?.dat"
                                                                       : "line\\r\\n\\x1B[2J.dat";
        EXPECT_NE(protocol.find("  Исходные данные содержатся в файле " + folder_.string() +
                                "/caf?/" + quoted + "\r\n"),
                  std::string::npos)
            << protocol;
        EXPECT_NE(protocol.find("кривой разгона в файле " + folder_.string() + "/caf?/Exp_?.grf"),
                  std::string::npos);
        EXPECT_TRUE(std::filesystem::is_regular_file(cafe / "Exp_é.grf"));
        EXPECT_TRUE(std::filesystem::is_regular_file(cafe / "Results_é.grf"));
        // With a fresh state the next round is asked for a protocol name again. Otherwise the
        // renewal question would come first and take an answer meant for another dialog.
        state = LabState();
    }
    EXPECT_EQ(dialogs.answersLeft(), 0u);
}

// lpstat names no default destination, so the sheets go into a file.
class PrintingActionTest : public LabActionsTest {
protected:
    void SetUp() override { programs.noDestination(); }
    testing::StandInPrograms programs{folder_};
};

TEST_F(PrintingActionTest, SixtyThreeLinesWithAMarginOfFiveGoIntoThePrnFileOnTwoSheets) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 63; ++i) lines.push_back("line " + std::to_string(i));
    ASSERT_TRUE(platform::writeTextLines(file("Otchet.txt"), lines).ok());
    // "63|5|1" sets 63 lines to a sheet and a margin of 5 spaces; each "Печать" then lets one
    // sheet go.
    dialogs.answer({name("Otchet.txt"), "63|5|1", "Печать", "Печать"});
    actions().printProtocol();
    EXPECT_EQ(delays, (std::vector<int>{1000, 1000}));
    const std::vector<std::string> printed = platform::splitLines(read("Otchet.prn"));
    ASSERT_EQ(printed.size(), 130u);
    EXPECT_EQ(printed[0], "                        - 1 -");
    EXPECT_EQ(printed[2], "     line 1");
    EXPECT_EQ(printed[64], "     line 63");
    EXPECT_EQ(printed[65], "                        - 2 -");
    EXPECT_EQ(printed[129], "");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_NE(dialogs.messages()[0].find("Otchet.prn"), std::string::npos);
}

TEST_F(PrintingActionTest, CancellingBeforeTheFirstSheetPrintsNothing) {
    ASSERT_TRUE(platform::replaceFile(file("Otchet.txt"), "x\r\n").ok());
    // "=" accepts the print settings and "Cancel" answers the first sheet, so the output file must
    // not be created before a sheet is confirmed.
    dialogs.answer({name("Otchet.txt"), "=", "Cancel"});
    actions().printProtocol();
    EXPECT_FALSE(std::filesystem::exists(file("Otchet.prn")));
    EXPECT_TRUE(dialogs.messages().empty());
}

// The typical road and more: load, approximate with the delay, noise, smoothing, modelling and
// the approximations that refuse and accept it, in one protocol.
TEST_F(LabActionsTest, AWholeLabWritesTheGoldenProtocol) {
    // The sample is copied so that its name lies under the test's folder, which protocol() strips;
    // a path into the sample folder would differ from the golden text.
    std::filesystem::copy_file(sampleFolder / "Delayed.dat", file("Delayed.dat"));
    dialogs.answer({name("Delayed.dat"), "Да", name("Model.grf")});
    actions().readDataFile();
    dialogs.answer({name("Otchet.txt"), two("Results.grf", "Mistakes.grf")});
    actions().approximation(ModelKind::SecondOrderWithDelay);
    // From here on each action's first answer is "Нет" to the renewal question, which keeps all
    // sections in the one protocol that the golden file describes.
    dialogs.answer({"Нет", "0.0004", "Да", two("ZashMod.grf", "ZashMod.dat")});
    actions().noise(NoiseKind::AdditiveWhite);
    dialogs.answer({"Нет", "Да", two("SglMod.grf", "SglMod.dat")});
    actions().smoothing({2, 7});
    // No data file is loaded again: the action works on the series that the noise and the
    // smoothing left in `state`.
    dialogs.answer({"Нет", two("Results.grf", "Mistakes.grf")});
    actions().approximation(ModelKind::FirstOrderWithDelay);
    dialogs.answer({"Нет", "=", "=", "=", "Да", two("Model.grf", "Model.dat")});
    actions().modelling(2);
    dialogs.answer({"Нет", two("Results.grf", "Mistakes.grf")});
    actions().approximation(ModelKind::ThirdOrder);
    EXPECT_EQ(dialogs.answersLeft(), 0u);
    // The first two records end before they settle, and the box says so beside the protocol.
    const std::string done = "warning:           Расчет закончен    ";
    const auto unsettled = [&](const std::string& change) {
        return done + "|  Кривая не установилась: за последние|  10 % записи она изменилась на " +
               change + " %|  приращения; площади смещены (протокол)";
    };
    // Three approximations give three boxes; loading, noise, smoothing and modelling add none.
    EXPECT_EQ(dialogs.messages(),
              (std::vector<std::string>{unsettled("0.50"), unsettled("-1.67"), done}));
    const std::string golden =
        platform::cp866ToUtf8(testing::contentOf(goldenFolder / "whole_lab.txt"));
    std::string expected = golden;
    // protocol() drops the CR characters, so the golden text has to lose them too before the two
    // are compared.
    std::erase(expected, '\r');
    EXPECT_EQ(protocol(), expected);
}

}  // namespace
}  // namespace firno
