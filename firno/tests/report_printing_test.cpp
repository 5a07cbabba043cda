/*
 * Checks how lines of text become numbered sheets and how those sheets leave the program, either
 * as spooled jobs or as a .prn file. The sheet tests call the pure text functions directly. The
 * printer tests put small shell scripts in a temporary folder in place of the spooler commands,
 * open a device for a file, hand it sheets and close it. They then read back what the scripts
 * recorded or what lies on disk. The destination has to be set up before the device is opened,
 * since spooled() is checked right after open.
 */
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "firno/report/print_sheets.h"
#include "firno/report/printer.h"
#include "platform/text/cp866.h"
#include "platform/text/text_lines.h"
#include "test_support.h"

namespace firno {
namespace {

std::vector<std::string> numberedLines(int count) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) lines.push_back("line " + std::to_string(i));
    return lines;
}

TEST(PrintSheets, SixtyThreeLinesOnSixtyThreeLinesASheetTakeTwoSheets) {
    const std::vector<std::string> lines = numberedLines(63);
    // A full last sheet is followed by a blank one: the counts fit lines / 63 + 1, so 63 lines
    // give 2, while 62 and even 0 give 1.
    ASSERT_EQ(sheetCount(63, 63), 2);
    EXPECT_EQ(sheetCount(62, 63), 1);
    EXPECT_EQ(sheetCount(0, 63), 1);
    const PrintSettings settings;
    const std::vector<std::string> first = platform::splitLines(sheetText(lines, settings, 1));
    // The page number, an empty line and 63 text lines make 65; the second sheet has the same
    // length though no line is left for it.
    ASSERT_EQ(first.size(), 65u);
    EXPECT_EQ(first[0], "                        - 1 -");
    EXPECT_EQ(first[1], "");
    EXPECT_EQ(first[2], "line 1");
    EXPECT_EQ(first[64], "line 63");
    const std::vector<std::string> second = platform::splitLines(sheetText(lines, settings, 2));
    ASSERT_EQ(second.size(), 65u);
    EXPECT_EQ(second[0], "                        - 2 -");
    for (std::size_t i = 1; i < second.size(); ++i) EXPECT_EQ(second[i], "") << i;
}

TEST(PrintSheets, TheMarginShiftsTheFileLinesButNotThePageNumber) {
    const PrintSettings settings{3, 5, 7};
    const std::string sheet = sheetText(numberedLines(4), settings, 2);
    EXPECT_EQ(sheet, "                        - 8 -\r\n\r\n     line 4\r\n\r\n\r\n");
}

// Stand-ins for lp and lpstat; lp records what it is given and exits with $LP_STATUS.
class Printing : public testing::TempFolderTest {
protected:
    void SetUp() override {
        programs.add("lp", "cat >> " + name("printed") + "\necho '--' >> " + name("printed") +
                               "\nexit ${LP_STATUS:-0}");
    }
    // The environment belongs to the whole process, so a status left set would make lp fail in
    // later tests too.
    void TearDown() override { ::unsetenv("LP_STATUS"); }
    void defaultDestination(bool exists) {
        if (exists) {
            programs.add("lpstat", "echo 'system default destination: office'");
        } else {
            programs.noDestination();
        }
    }

    testing::StandInPrograms programs{folder_};
};

TEST_F(Printing, WithADefaultDestinationEachSheetIsAJobOfItsOwnInUtf8) {
    defaultDestination(true);
    PrinterDevice printer = PrinterDevice::open(file("Otchet.txt"));
    ASSERT_TRUE(printer.spooled());
    EXPECT_TRUE(printer.printSheet(platform::utf8ToCp866("Лист 1\r\n")).ok());
    EXPECT_TRUE(printer.printSheet(platform::utf8ToCp866("Лист 2\r\n")).ok());
    EXPECT_TRUE(printer.close().ok());
    // The script appends "--" after each run of lp, so two marks prove two separate jobs.
    EXPECT_EQ(read("printed"), "Лист 1\r\n--\nЛист 2\r\n--\n");
    EXPECT_FALSE(std::filesystem::exists(file("Otchet.prn")));
}

TEST_F(Printing, ARefusingSpoolerGivesAMessage) {
    defaultDestination(true);
    ::setenv("LP_STATUS", "1", 1);
    PrinterDevice printer = PrinterDevice::open(file("Otchet.txt"));
    const platform::Outcome printed = printer.printSheet("sheet\r\n");
    EXPECT_FALSE(printed.ok());
    EXPECT_NE(platform::cp866ToUtf8(printed.message()).find("Принтер"), std::string::npos);
}

TEST_F(Printing, WithoutADestinationTheSheetsGoIntoAPrnFileBesideThePrintedOne) {
    // Two ways to have no destination: lpstat reports none, or there is no lpstat in the folder.
    for (const bool haveLpstat : {true, false}) {
        if (haveLpstat) {
            defaultDestination(false);
        } else {
            std::filesystem::remove(file("lpstat"));
        }
        // The second pass must not find the file of the first, or the check before close would
        // fail.
        std::filesystem::remove(file("Otchet.prn"));
        PrinterDevice printer = PrinterDevice::open(file("Otchet.txt"));
        ASSERT_FALSE(printer.spooled());
        EXPECT_EQ(printer.fileName(), file("Otchet.prn"));
        const std::string first = platform::utf8ToCp866("                        - 1 -\r\n");
        EXPECT_TRUE(printer.printSheet(first).ok());
        EXPECT_TRUE(printer.printSheet("x\r\n").ok());
        // The sheets are held back until close, which writes them all at once.
        EXPECT_FALSE(std::filesystem::exists(file("Otchet.prn")));
        EXPECT_TRUE(printer.close().ok());
        EXPECT_EQ(read("Otchet.prn"), first + "x\r\n");
        EXPECT_EQ(read("printed"), "<missing>");
    }
}

TEST_F(Printing, NoSheetWritesNoFileAndAnUnwritableFolderGivesAMessage) {
    defaultDestination(false);
    PrinterDevice none = PrinterDevice::open(file("Otchet.txt"));
    EXPECT_TRUE(none.close().ok());
    EXPECT_FALSE(std::filesystem::exists(file("Otchet.prn")));

    // The folder does not exist, yet taking the sheet succeeds; the failure appears at close,
    // where the file is written.
    PrinterDevice printer = PrinterDevice::open(file("missing/Otchet.txt"));
    EXPECT_TRUE(printer.printSheet("x\r\n").ok());
    EXPECT_FALSE(printer.close().ok());
}

}  // namespace
}  // namespace firno
