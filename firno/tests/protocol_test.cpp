// The protocol file: started with its title, continued, renewed; failures change nothing.

#include <gtest/gtest.h>

#include "firno/lab/series_files.h"
#include "firno/report/protocol.h"
#include "firno/tests/test_support.h"
#include "platform/text/cp866_literal.h"

namespace firno {
namespace {

using namespace platform::literals;
using testing::TempFolderTest;

// Follows the protocol through sessions: openProtocol decides between a new file and the current
// one, text and series files gather in the session, and closeProtocol writes them together. The
// decision rests on fields of LabState that a successful close updates, namely the started and
// restart flags and the file name. A failed close must leave the files and these fields alone.
const std::string protocolTitle = "            ПРОТОКОЛ ЛАБОРАТОРНОЙ РАБОТЫ \r\n"_cp866;

class ProtocolTest : public TempFolderTest {
protected:
    // One complete action: open, write a line, close. The ASSERT ends only this helper when it
    // fails, so the calling test goes on to its own checks.
    void act(LabState& state, bool renew, const std::string& newName, const std::string& text) {
        ProtocolSession session = openProtocol(state, renew, newName);
        platform::writeLine(session.out(), text);
        ASSERT_TRUE(closeProtocol(state, session).ok());
    }
};

TEST_F(ProtocolTest, TheFirstActionStartsANewFileAndLaterOnesAppend) {
    LabState state;
    // A file left over from before is replaced, not continued: the state is fresh, so the first
    // action starts anew whatever is on disk.
    ASSERT_TRUE(platform::replaceFile(file("Otchet.txt"), "old protocol").ok());
    EXPECT_FALSE(protocolAsksRenewal(state));
    EXPECT_TRUE(protocolStartsNewFile(state, false));
    act(state, false, name("Otchet.txt"), "one");
    EXPECT_TRUE(state.protocolStarted);
    EXPECT_FALSE(state.protocolRestart);
    EXPECT_EQ(state.protocolFileName, name("Otchet.txt"));

    EXPECT_TRUE(protocolAsksRenewal(state));
    EXPECT_FALSE(protocolStartsNewFile(state, false));
    // The new name counts only when a file is started; here the text must go to Otchet.txt.
    act(state, false, "ignored", "two");
    EXPECT_EQ(read("Otchet.txt"), protocolTitle + "one\r\ntwo\r\n");
}

TEST_F(ProtocolTest, RenewalStartsAnotherFile) {
    LabState state;
    act(state, false, name("a.txt"), "one");
    act(state, true, name("b.txt"), "two");
    EXPECT_EQ(read("a.txt"), protocolTitle + "one\r\n");
    EXPECT_EQ(read("b.txt"), protocolTitle + "two\r\n");
    EXPECT_EQ(state.protocolFileName, name("b.txt"));
}

// The series files of an action are written with its protocol, all or none: a folder in the
// place of one leaves the protocol and the other file as they were.
TEST_F(ProtocolTest, TheActionsFilesAreWrittenWithTheProtocolOrNotAtAll) {
    LabState state;
    act(state, false, name("Otchet.txt"), "one");
    ASSERT_TRUE(platform::replaceFile(file("a.dat"), "old data").ok());
    // A folder under the name of the graph makes that one file impossible to write, while the data
    // file and the protocol could be.
    std::filesystem::create_directory(file("a.grf"));
    LabState series = testing::seriesState(1.0, {0, 0.5, 1});
    series.sampleIntervalText = "1";
    series.ordinateCountText = "3";
    // The series has a state of its own, so the protocol fields are set by hand to make the
    // session continue Otchet.txt instead of starting a file.
    series.protocolFileName = state.protocolFileName;
    series.protocolRestart = false;
    series.protocolStarted = true;
    ProtocolSession session = openProtocol(series, false, "ignored");
    ASSERT_TRUE(writeSeriesFiles(series, session.out(), session.files(),
                                 {name("a.dat"), name("a.grf")}, "t")
                    .ok());
    const platform::Outcome closed = closeProtocol(series, session);
    EXPECT_EQ(closed.message(), "Не удается записать файл "_cp866 + name("a.grf") +
                                    ": на этом месте папка, а не файл"_cp866);
    EXPECT_EQ(read("a.dat"), "old data");
    EXPECT_EQ(read("Otchet.txt"), protocolTitle + "one\r\n");

    std::filesystem::remove(file("a.grf"));
    // The same session is closed again without writing its contents anew, so the failed attempt
    // must have kept its text and its pending files.
    ASSERT_TRUE(closeProtocol(series, session).ok());
    EXPECT_EQ(read("a.dat").substr(0, 5), "1\r\n3\r");
    EXPECT_NE(read("Otchet.txt").find("   Файл данных"_cp866), std::string::npos);
}

TEST_F(ProtocolTest, AFileThatCannotBeWrittenLeavesTheState) {
    LabState state;
    ProtocolSession session = openProtocol(state, false, name("no/such/Otchet.txt"));
    platform::writeLine(session.out(), "one");
    const platform::Outcome closed = closeProtocol(state, session);
    EXPECT_EQ(closed.message(), "Не удается записать файл "_cp866 + name("no/such/Otchet.txt") +
                                    ": нет такой папки"_cp866);
    // These are still the values of a fresh state, so the next action will again start a file and
    // not append to one that was never made.
    EXPECT_TRUE(state.protocolRestart);
    EXPECT_FALSE(state.protocolStarted);
    EXPECT_EQ(state.protocolFileName, "");
}

TEST_F(ProtocolTest, AnsweringNoToRenewalAppendsToTheFileNamedEarlier) {
    LabState state;
    // A name of 100 characters must be kept whole here, unlike the name from the dialog that is
    // cut to 79.
    const std::string longName = name(std::string(100, 'p'));  // the batch command's names
    act(state, false, longName, "one");
    // Without renewal the second name is not used, so other.txt must not even be created.
    act(state, false, name("other.txt"), "two");
    EXPECT_EQ(state.protocolFileName, longName);
    EXPECT_EQ(read(std::string(100, 'p')), protocolTitle + "one\r\ntwo\r\n");
    EXPECT_FALSE(std::filesystem::exists(file("other.txt")));
}

TEST(ClosingLineTest, WidthsOfTheTwoClosingLines) {
    std::ostringstream out;
    writeClosingLine(out, actionClosingWidth);
    writeClosingLine(out, approximationClosingWidth);
    // The double line character is a single byte in CP866, so its first byte can be repeated 76
    // and 75 times to build the expected lines; in UTF-8 it would take three.
    const char line = "═"_cp866.view()[0];
    EXPECT_EQ(out.str(), std::string(76, line) + "\r\n" + std::string(75, line) + "\r\n");
}

}  // namespace
}  // namespace firno
