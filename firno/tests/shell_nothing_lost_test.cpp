// What a student does never loses a protocol or a file, and the numbers typed the Russian way
// are read as typed: each case played by keys as the student met it.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "firno/tests/program_test.h"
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

}  // namespace
}  // namespace firno
