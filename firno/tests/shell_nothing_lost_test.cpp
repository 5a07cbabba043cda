// What a student does never loses a protocol or a file, and the numbers typed the Russian way
// are read as typed: each case played by keys as the student met it.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "firno/tests/program_test.h"
#include "platform/testing/temporary_folder.h"
#include "platform/text/cp866.h"
#include "platform/text/whole_file.h"

namespace firno {
namespace {

using testing::ProgramTest;

const std::string modelSecondOrder = "F10 Down Down Down Right Enter ";
const std::string additiveNoise = "F10 Right Down Down Enter ";

std::string lines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "line " + std::to_string(i) + "\r\n";
    return text;
}

// An earlier lab's protocol is kept under the first free numbered name, and the student is told
// where; renewing within one run keeps the protocol of this run the same way.
TEST_F(ProgramTest, ANewProtocolKeepsTheOldOneUnderTheFirstFreeNumber) {
    const std::string earlier = lines(178);
    ASSERT_TRUE(platform::replaceFile(file("Otchet.txt"), earlier).ok());
    ASSERT_TRUE(platform::replaceFile(file("Otchet01.txt"), "older\r\n").ok());
    // Modelling, its protocol named, then Esc at its first dialog: the new protocol has its
    // title line only.
    keys(modelSecondOrder + typingName("Otchet.txt") + "Enter Esc");
    check([&] {
        EXPECT_TRUE(shows("Прежний протокол сохранен в файле")) << screen();
        EXPECT_TRUE(shows(name("Otchet02.txt"))) << screen();
    });
    keys("Enter");
    // The renewal question's " Да " (its default), the same name again.
    keys(modelSecondOrder + "Enter " + typingName("Otchet.txt") + "Enter Esc");
    check([&] { EXPECT_TRUE(shows(name("Otchet03.txt"))) << screen(); });
    keys("Enter Alt-X");
    EXPECT_EQ(run(), 0);
    const std::string title =
        platform::utf8ToCp866("            ПРОТОКОЛ ЛАБОРАТОРНОЙ РАБОТЫ \r\n");
    EXPECT_EQ(read("Otchet01.txt"), "older\r\n");
    EXPECT_EQ(read("Otchet02.txt"), earlier);
    EXPECT_EQ(read("Otchet03.txt"), title);
    EXPECT_EQ(read("Otchet.txt"), title);
    EXPECT_FALSE(std::filesystem::exists(file("Otchet04.txt")));
}

// An empty protocol file holds nothing to keep.
TEST_F(ProgramTest, AnEmptyProtocolIsReplacedWithoutACopy) {
    ASSERT_TRUE(platform::replaceFile(file("Otchet.txt"), "").ok());
    keys(modelSecondOrder + typingName("Otchet.txt") + "Enter Esc Alt-X");
    EXPECT_EQ(run(), 0);
    EXPECT_FALSE(std::filesystem::exists(file("Otchet01.txt")));
}

// "0,01" as the variance, "1,5" as Δt and "0,4" as an ordinate are shown as typed and read with
// the point; the data file keeps the point.
TEST_F(ProgramTest, DecimalCommasAreShownAsTypedAndReadAsThePoint) {
    keys("F10 Down Enter \"3\" Tab \"1,5\" ");
    check([&] { EXPECT_TRUE(shows("Интервал дискретности              1,5 ")) << screen(); });
    keys("Enter " + typingName("Otchet.txt") + "Enter \"0\" Enter \"0,4\" ");
    check([&] { EXPECT_TRUE(shows("0,4")) << screen(); });
    keys("Enter \"1\" Enter ");
    keys("Enter Home Shift-End " + typingName("m.grf") + "Tab " + typingName("m.dat") + "Enter");
    keys(additiveNoise + "Esc \"0,01\" ");
    check([&] { EXPECT_TRUE(shows("0,01")) << screen(); });
    keys("Enter Esc Alt-X");
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(read("m.dat"), "1.5\r\n3\r\n 0.000\r\n 0.400\r\n 1.000\r\n");
    const std::string protocol = platform::cp866ToUtf8(read("Otchet.txt"));
    EXPECT_NE(protocol.find("   Дисперсия шума                    : 0.0100"), std::string::npos)
        << protocol;
}

// A field that cannot be read is refused with a message where it was typed, its text kept as
// typed, never cut down to its digits.
TEST_F(ProgramTest, AFieldThatCannotBeReadIsRefusedWhereItStands) {
    keys("F10 Down Enter \"3\" Tab \"1,2,3\" Enter");
    check([&] { EXPECT_TRUE(shows("Интервал дискретности должен быть числом")) << screen(); });
    keys("Enter");
    check([&] { EXPECT_TRUE(shows("1,2,3")) << screen(); });
    // The focus stays on the refused field: leaving it asks again.
    keys("Shift-Tab");
    check([&] { EXPECT_TRUE(shows("Интервал дискретности должен быть числом")) << screen(); });
    // The count is a whole number: "2,5" is refused by its range, not read as 25.
    keys("Enter \"0,5\" Shift-Tab \"2,5\" Tab");
    check([&] { EXPECT_TRUE(shows("Введите целое число от 0 до 100.")) << screen(); });
    keys("Enter Esc Esc Alt-X");
    EXPECT_EQ(run(), 0);
}

// The program started from a folder deep enough that the names it builds (its folder and a
// file name) pass 79 characters: the protocol and the series files go where their names say,
// whole, and nothing is written one folder up under a name cut short.
TEST_F(ProgramTest, NamesBuiltOnADeepProgramFolderAreNeverCut) {
    const std::filesystem::path deep = folder_ / std::string(90, 'd');
    std::filesystem::create_directory(deep);
    const std::filesystem::path program = deep / "firno";
    std::filesystem::copy_file(std::filesystem::path(FIRNO_WEIGHT_FOLDER) / "firno", program);
    ASSERT_TRUE(platform::replaceFile(file("lab.keys"),
                                      "F10 Down Enter \"2\" Tab \"1\" Enter Enter "
                                      "\"0\" Enter \"1\" Enter Enter Enter Alt-X\n")
                    .ok());
    EXPECT_EQ(testing::runProgram({program.string(), "--keys", name("lab.keys")}, folder_), 0);
    EXPECT_NE(platform::cp866ToUtf8(testing::contentOf(deep / "Otchet.txt")).find("клавиатуры"),
              std::string::npos);
    EXPECT_EQ(testing::contentOf(deep / "Model.dat"), "1\r\n2\r\n 0.000\r\n 1.000\r\n");
    EXPECT_EQ(testing::contentOf(deep / "Model.grf").substr(0, 3), "0\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 2);  // deep, keys
}

// Started from another folder, the program finds the weight files and the theory text beside
// itself.
TEST_F(ProgramTest, StartedFromAnotherFolderItFindsTheFilesBesideItself) {
    const std::filesystem::path bin = FIRNO_WEIGHT_FOLDER;
    const std::filesystem::path programFolder = folder_ / "lab";
    const std::filesystem::path elsewhere = folder_ / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    std::filesystem::create_directories(programFolder);
    std::filesystem::copy_file(bin / "firno", programFolder / "firno");
    std::filesystem::copy(bin / "ves", programFolder / "ves");
    // Modelling with its presets, smoothing of the 1st order over 3 points, the theory.
    ASSERT_TRUE(platform::replaceFile(file("lab.keys"),
                                      "F10 Down Down Down Right Enter Enter Enter Enter Enter Esc "
                                      "F10 Right Right Down Right Enter Esc Esc "
                                      "F10 Right Right Right Right Right Enter shot theory "
                                      "Alt-F3 Alt-X\n")
                    .ok());
    EXPECT_EQ(testing::runProgram({(programFolder / "firno").string(), "--keys", name("lab.keys"),
                                   "--shots", folder_.string()},
                                  elsewhere),
              0);
    const std::string protocol =
        platform::cp866ToUtf8(testing::contentOf(programFolder / "Otchet.txt"));
    EXPECT_NE(protocol.find("   СГЛАЖИВАНИЕ :"), std::string::npos) << protocol;
    EXPECT_NE(read("theory.txt").find("ИДЕНТИФИКАЦИЯ ОБЪЕКТА"), std::string::npos);
}

// A name typed past a field's length is refused with the length; the load dialog takes a long
// name whole.
TEST_F(ProgramTest, ANameTypedTooLongIsRefusedAndALongChosenNameTakenWhole) {
    const std::filesystem::path deep = folder_ / std::string(90, 'd');
    std::filesystem::create_directory(deep);
    const std::string data = (deep / "m.dat").string();
    ASSERT_GT(data.size(), 79u);
    ASSERT_TRUE(platform::replaceFile(data, "1\r\n2\r\n0\r\n1\r\n").ok());
    keys("F3 " + typing(data) + "Enter Esc ");
    // The protocol's field holds 79 characters when its preset is shorter: one more is refused.
    keys("F10 Right Right Right Down Enter Home Shift-End " + typing(std::string(80, 'x')) +
         "Enter");
    check([&] { EXPECT_TRUE(shows("не более 79 символов")) << screen(); });
    keys("Enter Home Shift-End " + typingName("Otchet.txt") + "Enter Enter");
    check([&] { EXPECT_TRUE(shows("Расчет закончен")) << screen(); });
    keys("Enter Alt-X");
    EXPECT_EQ(run(), 0);
    EXPECT_NE(read("Otchet.txt").find(data), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(file(std::string(79, 'x'))));
}

// The same name in both fields of the save would write the graph over the data: refused, and
// asked again with the names as typed.
TEST_F(ProgramTest, TheTwoFilesOfASaveNeverShareAName) {
    keys("F10 Down Enter \"2\" Tab \"1\" Enter " + typingName("Otchet.txt") + "Enter ");
    keys("\"0\" Enter \"1\" Enter Enter Home Shift-End " + typingName("same") + "Tab Home " +
         "Shift-End " + typingName("same") + "Enter");
    check([&] { EXPECT_TRUE(shows("не могут иметь одно имя")) << screen(); });
    keys("Enter");
    check([&] { EXPECT_TRUE(shows("Запись в файл")) << screen(); });
    // The protocol's name is taken too.
    keys("Home Shift-End " + typingName("Otchet.txt") + "Enter");
    check([&] { EXPECT_TRUE(shows("не могут иметь одно имя")) << screen(); });
    keys("Enter Home Shift-End " + typingName("s.grf") + "Enter Alt-X");
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(read("same"), "1\r\n2\r\n 0.000\r\n 1.000\r\n");
    EXPECT_EQ(read("s.grf").substr(0, 3), "0\r\n");
    EXPECT_NE(platform::cp866ToUtf8(read("Otchet.txt")).find("клавиатуры"), std::string::npos);
}

// The graph file named in full, the data file from the current folder, both one file: refused
// too, so that the graph never takes the data's place.
TEST_F(ProgramTest, OneFileNamedTwoWaysInASaveIsRefused) {
    const platform::testing::CurrentFolder inside(folder_);
    keys("F10 Down Enter \"2\" Tab \"1\" Enter " + typingName("Otchet.txt") + "Enter ");
    keys("\"0\" Enter \"1\" Enter Enter Home Shift-End " + typingName("Model.grf") + "Tab Home " +
         "Shift-End " + typing("Model.grf") + "Enter");
    check([&] { EXPECT_TRUE(shows("не могут иметь одно имя")) << screen(); });
    keys("Enter Esc Alt-X");
    EXPECT_EQ(run(), 0);
    EXPECT_FALSE(std::filesystem::exists(file("Model.grf")));
}

// The result files of an approximation likewise.
TEST_F(ProgramTest, TheResultFilesOfAnApproximationNeverShareAName) {
    std::filesystem::copy_file(std::filesystem::path(FIRNO_SAMPLE_FOLDER) / "Delayed.dat",
                               file("Delayed.dat"));
    keys("F3 " + typingName("Delayed.dat") + "Enter Esc ");
    keys("F10 Right Right Right Down Enter " + typingName("Otchet.txt") + "Enter ");
    keys(typingName("r.grf") + "Tab " + typingName("r.grf") + "Enter");
    check([&] { EXPECT_TRUE(shows("не могут иметь одно имя")) << screen(); });
    keys("Enter Tab Home Shift-End " + typingName("e.grf") + "Enter");
    check([&] { EXPECT_TRUE(shows("Расчет закончен")) << screen(); });
    keys("Enter Alt-X");
    EXPECT_EQ(run(), 0);
    EXPECT_NE(read("r.grf").find(platform::utf8ToCp866("Расчетная")), std::string::npos);
    EXPECT_NE(read("e.grf").find(platform::utf8ToCp866("Ошибки")), std::string::npos);
}

// A good model, then one the overshoot refuses: F6 and F7 say there is no model of this run
// rather than show the previous one as if it were this one.
TEST_F(ProgramTest, AfterARefusedApproximationTheViewsShowNoEarlierModel) {
    const std::filesystem::path samples = FIRNO_SAMPLE_FOLDER;
    std::filesystem::copy_file(samples / "Delayed.dat", file("Delayed.dat"));
    std::filesystem::copy_file(samples / "Overshot.dat", file("Overshot.dat"));
    const std::string results =
        typingName("Results.grf") + "Tab " + typingName("Mistakes.grf") + "Enter ";
    keys("F3 " + typingName("Delayed.dat") + "Enter Esc ");
    keys("F10 Right Right Right Down Down Right Enter " + typingName("Otchet.txt") + "Enter " +
         results + "Enter ");
    keys("F3 " + typingName("Overshot.dat") + "Enter Esc ");
    keys("F10 Right Right Right Down Down Right Enter Esc " + results);
    check([&] { EXPECT_TRUE(shows("не может быть аппроксимированна")) << screen(); });
    keys("Enter F6 " + typingName("Results.grf") + "Enter");
    check([&] { EXPECT_TRUE(shows("пуст: график не построен")) << screen(); });
    keys("Enter F7 \"1\" Enter " + typingName("Mistakes.grf") + "Enter");
    check([&] { EXPECT_TRUE(shows("пуст: график не построен")) << screen(); });
    keys("Enter Alt-X");
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(read("Results.grf"), "");
    EXPECT_EQ(read("Mistakes.grf"), "");
}

// The protocol typed without its folder, the graph files named in full: the four files of the
// approximation lie in one folder named two ways, and are written together.
TEST_F(ProgramTest, AProtocolNamedWithoutItsFolderIsWrittenWithTheGraphs) {
    std::filesystem::copy_file(std::filesystem::path(FIRNO_SAMPLE_FOLDER) / "Delayed.dat",
                               file("Delayed.dat"));
    const platform::testing::CurrentFolder inside(folder_);
    keys("F3 " + typingName("Delayed.dat") + "Enter Esc ");
    keys("F10 Right Right Right Down Down Right Enter " + typing("Otchet.txt") + "Enter " +
         typingName("Results.grf") + "Tab " + typingName("Mistakes.grf") + "Enter");
    check([&] { EXPECT_TRUE(shows("Расчет закончен")) << screen(); });
    keys("Enter Alt-X");
    EXPECT_EQ(run(), 0);
    EXPECT_NE(platform::cp866ToUtf8(read("Otchet.txt")).find("Delayed.dat"), std::string::npos);
    EXPECT_NE(read("Results.grf"), "");
    EXPECT_NE(read("Mistakes.grf"), "");
}

// A time constant of 0 divides by zero in the response: its own dialog refuses it where it is
// typed, the focus stays on it, and the next dialog comes only once it is mended.
TEST_F(ProgramTest, ATimeConstantOfZeroIsRefusedInItsOwnDialog) {
    keys(modelSecondOrder + typingName("Otchet.txt") + "Enter Tab \"0\" Enter");
    check([&] { EXPECT_TRUE(shows("Введите целое число от 1 до 100.")) << screen(); });
    keys("Enter \"5\" ");
    check([&] {
        EXPECT_TRUE(shows("Постоянные времени")) << screen();
        EXPECT_TRUE(shows("T2       (0..100]             5 ")) << screen();
    });
    keys("Enter");
    check([&] { EXPECT_TRUE(shows("Коэффициент передачи объекта")) << screen(); });
    keys("Enter Enter Esc Alt-X");
    EXPECT_EQ(run(), 0);
    EXPECT_NE(platform::cp866ToUtf8(read("Otchet.txt")).find("T1 = 2 ,T2 = 5"), std::string::npos);
}

// An autoregression coefficient with |a| >= 1 makes a noise that grows without limit, not a
// stationary one: the dialog refuses it where it stands, the series is left as it was.
TEST_F(ProgramTest, AnAutoregressionCoefficientOutsideMinusOneToOneIsRefused) {
    const std::string autoregressive = "F10 Right Down Down Down Enter ";
    keys("F10 Down Enter \"3\" Tab \"1\" Enter " + typingName("Otchet.txt") +
         "Enter \"0\" Enter \"0.5\" Enter \"1\" Enter ");
    keys("Enter Home Shift-End " + typingName("m.grf") + "Tab " + typingName("m.dat") + "Enter");
    for (const char* typed : {"1", "-1", "1,5", "-20"}) {
        keys(autoregressive + "Esc Tab Home Shift-End " + typing(typed) + "Enter");
        check([&] {
            EXPECT_TRUE(shows("Коэффициент авторегрессии должен быть больше -1 и меньше 1"))
                << typed << "\n"
                << screen();
        });
        keys("Enter Esc");
    }
    // 0,99 is taken (with the comma); its noise is written as usual.
    keys(autoregressive + "Esc \"0\" Tab Home Shift-End \"0,99\" Enter Esc Alt-X");
    EXPECT_EQ(run(), 0);
    const std::string protocol = platform::cp866ToUtf8(read("Otchet.txt"));
    EXPECT_NE(protocol.find("   Коэффициент авторегрессии         : 0.9900"), std::string::npos)
        << protocol;
    // The refused runs wrote no noise section.
    EXPECT_EQ(protocol.find("Коэффициент авторегрессии"),
              protocol.rfind("Коэффициент авторегрессии"))
        << protocol;
}

}  // namespace
}  // namespace firno
