// The whole program driven by keys as a student drives it, checked on the text cells, the
// graphics pixels and the files it writes.

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "firno/shell/screen_dialogs.h"
#include "firno/tests/program_test.h"
#include "firno/tests/test_support.h"
#include "platform/machine/program_exit.h"
#include "platform/testing/fake_backend.h"
#include "platform/testing/golden_screen.h"
#include "platform/testing/temporary_folder.h"
#include "platform/text/cp866.h"
#include "platform/text/file_lock.h"
#include "platform/text/whole_file.h"

namespace firno {
namespace {

using testing::ProgramTest;

const std::filesystem::path sampleFolder = FIRNO_SAMPLE_FOLDER;

constexpr const char* approximateSecondWithDelay =
    "F10 Right Right Right Down Down Right Down Enter ";
constexpr const char* approximateSecond = "F10 Right Right Right Down Down Right Enter ";

TEST_F(ProgramTest, AtStartUpTheSeriesCommandsAreGreyAndSevenOrdinatesEnableSmallWindows) {
    check([&] {
        using namespace platform::testing;
        const ScreenCells cells = cellsOf(pc.display.text());
        EXPECT_TRUE(sameLines(screenText(cells, 1, 1),
                              "  Исх. данные  Зашумление  Сглаживание  Аппроксимация  Протокол "
                              "  Теория  Выход"));
        EXPECT_TRUE(sameLines(screenText(cells, 25, 25), "  F10  Главное меню"));
        // Black on grey for what can be chosen, dark grey for the noise, smoothing and
        // approximation menus, whose commands are all disabled.
        EXPECT_TRUE(sameLines(screenAttributes(cells, {{'n', 0x70}, {'g', 0x78}}, 1, 1),
                              std::string(14, 'n') + std::string(40, 'g')));
    });
    keys("F10 Down Enter \"7\" Tab \"1\" Enter " + typingName("Otchet.txt") + "Enter");
    for (int i = 0; i < 7; ++i) keys(typing(std::to_string(i)) + "Enter ");
    keys("Esc");  // no saving
    keys("F10 Right Right Down Right");
    check([&] {
        EXPECT_EQ(inkAt("Зашумление"), inkAt("Исх. данные"));
        EXPECT_EQ(inkAt("N=5"), inkAt("N=7"));
        EXPECT_NE(inkAt("N=7"), inkAt("N=9"));
        EXPECT_EQ(inkAt("N=9"), inkAt("N=21"));
        // The whole hint, to its last letter in the row's last cell.
        using namespace platform::testing;
        EXPECT_TRUE(sameLines(screenText(cellsOf(pc.display.text()), 25, 25),
                              "  F10  Главное меню │ N -количество точек, участвующих в "
                              "сглаживании одной точки"))
            << screen();
    });
    keys("Esc Esc Esc Alt-X");
    EXPECT_EQ(run(), 0);
}

// The size dialog of keyboard entry at columns 12..67, rows 6..17 (counted from 0, the right and
// bottom edges excluded), its fields at columns 37..45 of its rows 3 and 5. What is typed first
// goes into N, the upper field.
TEST_F(ProgramTest, TheSizeDialogStandsWhereItsPlaceSaysAndTakesNFirst) {
    keys("F10 Down Enter \"7\"");
    check([&] {
        using namespace platform::testing;
        const ScreenCells cells = cellsOf(pc.display.text());
        EXPECT_TRUE(sameLines(screenText(cells, 7, 17), golden(R"(
░░░░░░░░░░░░╔═[■]═════════════════════════════════════════════════╗░░░░░░░░░░░░░
░░░░░░░░░░░░║                                                     ║░░░░░░░░░░░░░
░░░░░░░░░░░░║                                                     ║░░░░░░░░░░░░░
░░░░░░░░░░░░║  Число ординат (считая с 0)         7               ║░░░░░░░░░░░░░
░░░░░░░░░░░░║                                                     ║░░░░░░░░░░░░░
░░░░░░░░░░░░║  Интервал дискретности                              ║░░░░░░░░░░░░░
░░░░░░░░░░░░║                                                     ║░░░░░░░░░░░░░
░░░░░░░░░░░░║                    Да   ▄     Нет ▄                 ║░░░░░░░░░░░░░
░░░░░░░░░░░░║                  ▀▀▀▀▀▀▀▀     ▀▀▀▀▀                 ║░░░░░░░░░░░░░
░░░░░░░░░░░░║                                                     ║░░░░░░░░░░░░░
░░░░░░░░░░░░╚═════════════════════════════════════════════════════╝░░░░░░░░░░░░░)")));
        for (const int row : {9, 11}) {  // 0-based screen rows 6 + 3 and 6 + 5
            const std::uint8_t field = cells[row][12 + 37].background;
            EXPECT_EQ(cells[row][12 + 44].background, field) << row;
            EXPECT_NE(cells[row][12 + 36].background, field) << row;
            EXPECT_NE(cells[row][12 + 45].background, field) << row;
        }
    });
    keys("Esc Alt-X");
    EXPECT_EQ(run(), 0);
}

TEST_F(ProgramTest, KeyboardEntryOfThreeOrdinatesAsksForEachAndWritesItsLine) {
    keys("F10 Down Enter \"3\" Tab \"1.5\" Enter " + typingName("Otchet.txt") + "Enter");
    check([&] { EXPECT_TRUE(shows("Значение 0-й  ординаты")); });
    keys("\"0\" Enter");
    check([&] { EXPECT_TRUE(shows("Значение 1-й  ординаты")); });
    keys("\"0.5\" Enter");
    check([&] {
        EXPECT_TRUE(shows("Значение 2-й  ординаты"));
        EXPECT_FALSE(shows("Значение 1-й  ординаты"));
    });
    keys("\"0.9\" Enter");
    check([&] { EXPECT_TRUE(shows("Желаете записать данные в файл ?")); });
    keys("Enter Home Shift-End " + typingName("m.grf") + "Tab " + typingName("m.dat") + "Enter");
    keys("Alt-X");
    EXPECT_EQ(run(), 0);
    const std::string protocol = platform::cp866ToUtf8(read("Otchet.txt"));
    EXPECT_NE(protocol.find("   Исходные данные вводились с клавиатуры\r\n"), std::string::npos);
    EXPECT_EQ(read("m.dat"), "1.5\r\n3\r\n 0.000\r\n 0.500\r\n 0.900\r\n");
}

TEST_F(ProgramTest, CancellingAtTheSecondOrdinateLeavesNoSourceData) {
    keys("F10 Down Enter \"5\" Tab \"1\" Enter " + typingName("Otchet.txt") + "Enter");
    keys("\"0.25\" Enter Esc");
    keys(approximateSecond);
    check([&] { EXPECT_TRUE(shows("Нет исходных данных")); });
    keys("Enter Alt-X");
    EXPECT_EQ(run(), 0);
}

TEST_F(ProgramTest, TheTheoryAndTheProtocolOpenInEditorWindows) {
    const platform::testing::CurrentFolder programFolder(FIRNO_WEIGHT_FOLDER);
    ASSERT_TRUE(platform::replaceFile(file("Otchet.txt"),
                                      platform::utf8ToCp866("  ПРОТОКОЛ\r\n  строка\r\n"))
                    .ok());
    keys("F10 Right Right Right Right Right Enter");
    check([&] {
        EXPECT_TRUE(shows("ИДЕНТИФИКАЦИЯ ОБЪЕКТА ПО ЕГО ПЕРЕХОДНОЙ ХАРАКТЕРИСТИКЕ"));
        EXPECT_TRUE(shows("Teor.txt"));
    });
    // The editor's keys stand in the status line while its window is active.
    const std::string editorKeys =
        "  F10  Главное меню  F2 Сохранить  Alt-F3 Закрыть │ Ctrl-Z отмена, Ctrl-F поиск";
    check([&] {
        using namespace platform::testing;
        EXPECT_TRUE(sameLines(screenText(cellsOf(pc.display.text()), 25, 25), editorKeys));
    });
    keys("Alt-F3 F4 " + typingName("Otchet.txt") + "Enter");
    check([&] { EXPECT_TRUE(shows("  строка")); });
    // Ctrl-S saves as F2 does; the status line's Alt-F3 closes the window.
    keys("Ctrl-End \"Подпись\" Ctrl-S click 40 25 ");
    check([&] {
        using namespace platform::testing;
        EXPECT_TRUE(
            sameLines(screenText(cellsOf(pc.display.text()), 25, 25), "  F10  Главное меню"));
    });
    keys("Alt-X");
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(platform::cp866ToUtf8(read("Otchet.txt")), "  ПРОТОКОЛ\r\n  строка\r\nПодпись");
}

// Leaving the program, or the interface for a graph, does not drop a changed protocol unasked.
TEST_F(ProgramTest, AChangedProtocolIsOfferedForSavingBeforeTheInterfaceCloses) {
    ASSERT_TRUE(platform::replaceFile(file("Otchet.txt"), "P\r\n").ok());
    ASSERT_TRUE(
        platform::replaceFile(file("g.grf"), "0\r\nT\r\nt\r\ny\r\n1\r\n1\r\n1\r\n0\r\n").ok());
    keys("F4 " + typingName("Otchet.txt") + "Enter Ctrl-End \"Иванов\" ");
    // F6: the graph would close the interface; "Cancel" keeps the editor and shows no graph.
    keys("F6 " + typingName("g.grf") + "Enter Enter");
    check([&] { EXPECT_TRUE(shows("изменен. Сохранить?")); });
    keys("Esc");
    check([&] {
        EXPECT_FALSE(pc.display.inGraphics());
        EXPECT_TRUE(shows("Иванов"));
    });
    keys("Alt-X");
    check([&] { EXPECT_TRUE(shows("изменен. Сохранить?")); });
    keys("Enter");  // " Да ": saved, then the program ends
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(platform::cp866ToUtf8(read("Otchet.txt")), "P\r\nИванов");
}

// The protocol open in an editor window while an action appends to it: saving the window asks
// before it writes its older text over the new lines.
TEST_F(ProgramTest, SavingAProtocolThatAnActionAppendedToAsksFirst) {
    ASSERT_TRUE(platform::replaceFile(file("Otchet.txt"), "P\r\n").ok());
    keys("F4 " + typingName("Otchet.txt") + "Enter Ctrl-End \"Иванов\" ");
    keys("F10 Down Enter \"3\" Tab \"1.5\" Enter " + typingName("Otchet.txt") + "Enter ");
    keys("\"0\" Enter \"0.5\" Enter \"0.9\" Enter ");
    keys("Enter Home Shift-End " + typingName("m.grf") + "Tab " + typingName("m.dat") + "Enter");
    check([&] { EXPECT_TRUE(shows("Прежний протокол сохранен в файле")) << screen(); });
    keys("Enter F2");
    check([&] { EXPECT_TRUE(shows("изменен на диске после открытия.")) << screen(); });
    // Two Enters: " Нет " is the default, and the save-as form offers another name.
    keys("Enter");
    check([&] { EXPECT_TRUE(shows("Сохранить как")) << screen(); });
    keys("Home Shift-End " + typingName("Signed.txt") + "Enter Alt-X");
    EXPECT_EQ(run(), 0);
    const std::string protocol = platform::cp866ToUtf8(read("Otchet.txt"));
    EXPECT_NE(protocol.find("   Исходные данные вводились с клавиатуры\r\n"), std::string::npos);
    EXPECT_EQ(protocol.find("Иванов"), std::string::npos);
    EXPECT_EQ(platform::cp866ToUtf8(read("Signed.txt")), "P\r\nИванов");
}

// The protocol its lab keeps, edited and saved from the editor window (a new file under the old
// name), is still held for this program: another program may not start its own over it.
TEST_F(ProgramTest, AProtocolSavedFromTheEditorStaysThisProgramsProtocol) {
    keys("F10 Down Enter \"3\" Tab \"1.5\" Enter " + typingName("Otchet.txt") + "Enter ");
    keys("\"0\" Enter \"0.5\" Enter \"0.9\" Enter ");
    keys("Enter Home Shift-End " + typingName("m.grf") + "Tab " + typingName("m.dat") + "Enter");
    check([&] {
        EXPECT_TRUE(platform::heldByAnotherProgram(file("Otchet.txt"), platform::FileHold()));
    });
    keys("F4 " + typingName("Otchet.txt") + "Enter Ctrl-End \"Иванов\" F2 ");
    check([&] {
        EXPECT_NE(platform::cp866ToUtf8(read("Otchet.txt")).find("Иванов"), std::string::npos);
        EXPECT_TRUE(platform::heldByAnotherProgram(file("Otchet.txt"), platform::FileHold()));
    });
    keys("Alt-X");
    EXPECT_EQ(run(), 0);
}

// A protocol deep in the folders, its name of 79 characters: the print dialog shows it whole, on
// its row and the next.
TEST_F(ProgramTest, ThePrintDialogShowsALongNameWhole) {
    const std::size_t used = (folder_ / "Otchet.txt").string().size() + 1;
    ASSERT_LT(used, 70u);
    const std::filesystem::path deep = folder_ / std::string(79 - used, 'a');
    std::filesystem::create_directory(deep);
    const std::string protocol = (deep / "Otchet.txt").string();
    ASSERT_EQ(protocol.size(), 79u);
    ASSERT_TRUE(platform::replaceFile(protocol, "P\r\n").ok());
    keys("F5 " + typing(protocol) + "Enter");
    check([&] {
        EXPECT_TRUE(shows("Печать отчета"));
        EXPECT_TRUE(shows("Имя файла  " + protocol.substr(0, 44))) << screen();
        EXPECT_TRUE(shows(protocol.substr(44))) << screen();
    });
    keys("Esc Alt-X");
    EXPECT_EQ(run(), 0);
}

// A program folder deep enough to make "Model.grf"'s full name longer than the 50 characters of
// the graph-name box: the preset is taken whole, not cut into the name of another file.
TEST(ExperimentalGraphName, APresetLongerThanTheBoxIsKeptWhole) {
    platform::testing::FakePc pc;
    platform::tui::Application application(pc.console, pc.keyboard);
    ScreenDialogs dialogs(application);
    const std::string preset = "/home/student/lab/automatic-control/firno/bin/Model.grf";
    ASSERT_GT(preset.size(), 50u);
    pc.backend.keys("Enter");
    EXPECT_EQ(dialogs.askExperimentalGraphName(preset), preset);
    // Up to 50 characters where the preset fits: one more is refused with the length, and the
    // name cut short is not taken.
    pc.backend.keys("End \"x\" Enter");
    pc.backend.check([&] {
        EXPECT_NE(platform::testing::screenText(platform::testing::cellsOf(pc.display.text()))
                      .find("не более 50 символов"),
                  std::string::npos);
    });
    pc.backend.keys("Enter Esc");
    EXPECT_EQ(dialogs.askExperimentalGraphName(std::string(50, 'a')), std::nullopt);
}

// A preset with letters CP866 lacks shows them as ■ and, left as it is, is given back as the very
// name; a name typed instead reaches the lab as the letters typed.
TEST(NameFields, APresetThatCannotBeShownIsGivenBackWhole) {
    platform::testing::FakePc pc;
    platform::tui::Application application(pc.console, pc.keyboard);
    ScreenDialogs dialogs(application);
    const std::string preset = "/home/josé/дмитрій/Otchet.txt";
    pc.backend.check([&] {
        EXPECT_NE(platform::testing::screenText(platform::testing::cellsOf(pc.display.text()))
                      .find("/home/jos■/дмитр■й/Otchet.txt"),
                  std::string::npos);
    });
    pc.backend.keys("Enter");
    EXPECT_EQ(dialogs.askProtocolFileName(preset), preset);
    pc.backend.keys("Enter");
    EXPECT_EQ(dialogs.askExperimentalGraphName(preset), preset);
    pc.backend.keys("\"Отчет_2.txt\" Enter");  // the preset is selected: typing replaces it
    EXPECT_EQ(dialogs.askProtocolFileName(preset), "Отчет_2.txt");
    pc.backend.keys("Enter");
    const std::optional<ResultFileNames> results =
        dialogs.askResultFileNames({preset, "/tmp/é.grf"});
    ASSERT_TRUE(results);
    EXPECT_EQ(results->computedGraph, preset);
    EXPECT_EQ(results->errorGraph, "/tmp/é.grf");
}

// Run from a folder whose name CP866 cannot show, F3 opens the sample beside it by its entry.
TEST_F(ProgramTest, F3LoadsAFileInAFolderWhoseNameCannotBeShown) {
    std::filesystem::create_directory(file("café"));
    std::filesystem::copy_file(sampleFolder / "Delayed.dat", file("café") / "laté.dat");
    const platform::testing::CurrentFolder inside(file("café"));
    keys("F3");
    check([&] { EXPECT_TRUE(shows("lat■.dat")) << screen(); });
    keys("Alt-F End Enter");
    check([&] { EXPECT_TRUE(shows("Желаете создать файл графика")) << screen(); });
    keys("Esc Alt-X");
    EXPECT_EQ(run(), 0);
}

// From the desktop, from an open menu and from the theory's editor window.
TEST_F(ProgramTest, FunctionKeysOpenTheirDialogsFromAnywhere) {
    const platform::testing::CurrentFolder programFolder(FIRNO_WEIGHT_FOLDER);
    const std::pair<const char*, const char*> dialogs[] = {{"F3", "Чтение из файла"},
                                                           {"F4", "Open file"},
                                                           {"F5", "Open a file"},
                                                           {"F6", "Открытие файла"},
                                                           {"F7", "Количество графиков"}};
    const auto each = [&](const std::string& before) {
        for (const auto& [key, title] : dialogs) {
            keys(before + key);
            check([&, title = std::string(title)] { EXPECT_TRUE(shows(title)) << title; });
            keys("Esc");
        }
    };
    each("");
    each("F10 Down ");
    keys("F10 Right Right Right Right Right Enter ");
    each("");
    keys("Alt-X");
    EXPECT_EQ(run(), 0);
}

// With its current folder deleted under it the program tells what it cannot find and goes on:
// the file dialogs, the theory, a typed name, PrtSc.
TEST_F(ProgramTest, ADeletedCurrentFolderIsToldAndTheProgramGoesOn) {
    std::filesystem::create_directory(file("gone"));
    const platform::testing::CurrentFolder inside(file("gone"));
    std::filesystem::remove(file("gone"));
    const auto told = [&](const std::string& text) {
        check([&, text] { EXPECT_TRUE(shows(text)) << screen(); });
    };
    for (const char* key : {"F3", "F4", "F5", "F6"}) {
        keys(std::string(key) + " Enter");  // the folder listed, "*.dat" or the like taken
        told("Нет доступа к папке .");
        keys("Enter Esc ");
    }
    keys("F3 " + typing("data.dat") + "Enter");
    told("Нет доступа к папке .");
    keys("Enter Esc F10 Right Right Right Right Right Enter");
    told("Не удается прочитать файл ./Ves/Teor.txt");
    keys("Enter PrtSc Alt-X");
    EXPECT_EQ(run(), 0);
}

TEST_F(ProgramTest, TheMouseChoosesFromTheMenuBarAndPressesButtons) {
    const platform::testing::CurrentFolder programFolder(FIRNO_WEIGHT_FOLDER);
    keys("click 68 1");  // "Теория"
    check([&] { EXPECT_TRUE(shows("ИДЕНТИФИКАЦИЯ ОБЪЕКТА")); });
    keys("Alt-F3 click 57 1");  // "Протокол " opens its menu
    check([&] { EXPECT_TRUE(shows("Сравнение графиков")); });
    keys("Esc Esc F7");
    check([&] { EXPECT_TRUE(shows("Количество графиков")); });
    keys("click 32 14");  // " Нет " cancels
    check([&] { EXPECT_FALSE(shows("Количество графиков")); });
    keys("Alt-X");
    EXPECT_EQ(run(), 0);
}

// lpstat names no default destination, so printing goes to a file.
class TypicalRoadTest : public ProgramTest {
protected:
    void SetUp() override {
        programs.noDestination();
        std::filesystem::copy_file(sampleFolder / "Delayed.dat", file("Delayed.dat"));
    }
    testing::StandInPrograms programs{folder_};
};

TEST_F(TypicalRoadTest, LoadApproximateViewCompareAndPrint) {
    // F3, the graph of the loaded series.
    keys("F3 " + typingName("Delayed.dat") + "Enter Enter " + typingName("Model.grf") + "Enter");
    // The 2nd order with the delay: the protocol's name, the result names, the last message.
    keys(approximateSecondWithDelay + typingName("Otchet.txt") + "Enter ");
    keys(typingName("Results.grf") + "Tab " + typingName("Mistakes.grf") + "Enter");
    check([&] { EXPECT_TRUE(shows("Расчет закончен")); });
    keys("Enter");
    // F6: the computed curve in 640x200.
    keys("F6 " + typingName("Results.grf") + "Enter");
    check([&] { EXPECT_TRUE(shows("После просмотра графика нажмите")); });
    keys("Enter");
    check([&] {
        ASSERT_TRUE(pc.display.inGraphics());
        EXPECT_EQ(pc.display.graphics().height(), 200);
        EXPECT_EQ(pixel(300, 176), 15);  // the time axis
        EXPECT_EQ(pixel(50, 100), 15);   // the value axis
    });
    keys("Enter");
    // After the view the interface is new: no source data.
    keys(approximateSecond);
    check([&] { EXPECT_TRUE(shows("Нет исходных данных")); });
    keys("Enter");
    // F7: the loaded and the computed curve on common axes.
    keys("F7 \"2\" Enter " + typingName("Model.grf") + "Enter " + typingName("Results.grf") +
         "Enter Enter Enter");
    check([&] {
        ASSERT_TRUE(pc.display.inGraphics()) << screen();
        EXPECT_EQ(pc.display.graphics().height(), 480);
        EXPECT_EQ(pixel(40, 479 - 105 + 20), 9);
        EXPECT_EQ(pixel(40, 479 - 105 + 40), 10);
    });
    keys("Enter");
    check([&] { EXPECT_FALSE(pc.display.inGraphics()); });
    // F5: three sheets into Otchet.prn.
    keys("F5 " + typingName("Otchet.txt") + "Enter Enter");
    check([&] { EXPECT_TRUE(shows("Печать 1-го листа")); });
    keys("Enter Enter Enter");
    check([&] { EXPECT_TRUE(shows("Otchet.prn")); });
    keys("Enter Alt-X");
    EXPECT_EQ(run(), 0);

    const std::string protocol = platform::cp866ToUtf8(read("Otchet.txt"));
    EXPECT_NE(protocol.find("  АППРОКСИМАЦИЯ : "), std::string::npos);
    EXPECT_NE(protocol.find("  Чистое запаздывание "), std::string::npos);
    const std::string printed = platform::cp866ToUtf8(read("Otchet.prn"));
    EXPECT_NE(printed.find("                        - 3 -"), std::string::npos);
    EXPECT_NE(read("Results.grf").find(platform::utf8ToCp866("Расчетная переходная хар-ка")),
              std::string::npos);
}

// The lab of the golden protocol, played by keys: load, the 2nd order with delay, additive noise,
// smoothing by the 2nd order over 7 points, the 1st order, modelling of the 2nd order, the 3rd
// order. Every question of the protocol's renewal is answered " Нет " (Esc).
TEST_F(ProgramTest, AWholeLabPlayedByKeysWritesTheGoldenProtocol) {
    const std::filesystem::path weights = FIRNO_WEIGHT_FOLDER;
    const platform::testing::CurrentFolder weightFolder(weights);
    std::filesystem::copy_file(sampleFolder / "Delayed.dat", file("Delayed.dat"));
    const std::string results =
        typingName("Results.grf") + "Tab " + typingName("Mistakes.grf") + "Enter ";
    const auto seriesNames = [&](const std::string& base) {
        return "Enter " + typingName(base + ".grf") + "Tab " + typingName(base + ".dat") + "Enter ";
    };
    keys("F3 " + typingName("Delayed.dat") + "Enter Enter " + typingName("Model.grf") + "Enter ");
    keys(approximateSecondWithDelay + typingName("Otchet.txt") + "Enter " + results + "Enter ");
    keys("F10 Right Down Down Enter Esc \"0.0004\" Enter " + seriesNames("ZashMod"));
    keys("F10 Right Right Down Down Right Down Enter Esc " + seriesNames("SglMod"));
    keys("F10 Right Right Right Down Enter Esc " + results + "Enter ");
    keys("F10 Down Down Down Right Enter Esc Enter Enter Enter " + seriesNames("Model"));
    keys("F10 Right Right Right Down Down Down Right Enter Esc " + results + "Enter ");
    // Every key of the lab is taken by now: only Alt-X is left.
    check([&] { EXPECT_EQ(pc.backend.keysLeft(), 1); });
    keys("Alt-X");
    EXPECT_EQ(run(), 0);

    std::string protocol = read("Otchet.txt");
    const std::string prefix = folder_.string() + "/";
    for (std::size_t at; (at = protocol.find(prefix)) != std::string::npos;) {
        protocol.erase(at, prefix.size());
    }
    EXPECT_EQ(protocol,
              testing::contentOf(std::filesystem::path(FIRNO_GOLDEN_FOLDER) / "whole_lab.txt"));
}

// F8 in the comparison without an approximation of the current series says why, as the menu's
// "Модель и данные" does, and the comparison comes back; Enter still leaves it.
TEST_F(ProgramTest, F8InTheComparisonWithoutAnApproximationSaysWhy) {
    keys("F10 Down Enter \"3\" Tab \"1\" Enter " + typingName("Otchet.txt") +
         "Enter \"0\" Enter \"0.5\" Enter \"1\" Enter ");
    keys("Enter Home Shift-End " + typingName("m.grf") + "Tab " + typingName("m.dat") + "Enter");
    keys("F7 \"1\" Enter " + typingName("m.grf") + "Enter Enter Enter");
    check([&] { ASSERT_TRUE(pc.display.inGraphics()) << screen(); });
    keys("F8");
    check([&] {
        EXPECT_FALSE(pc.display.inGraphics());
        EXPECT_TRUE(shows("Сначала выполните аппроксимацию")) << screen();
        EXPECT_TRUE(shows("этой кривой разгона")) << screen();
    });
    keys("Enter");
    check([&] {
        ASSERT_TRUE(pc.display.inGraphics()) << screen();
        EXPECT_EQ(pc.display.graphics().height(), 480);
        EXPECT_EQ(pixel(40, 479 - 105 + 20), 9);  // the legend's line of the one graph
    });
    keys("Enter");
    check([&] {
        EXPECT_FALSE(pc.display.inGraphics());
        EXPECT_FALSE(shows("Сначала выполните аппроксимацию")) << screen();
    });
    keys("Alt-X");
    EXPECT_EQ(run(), 0);
}

}  // namespace
}  // namespace firno
