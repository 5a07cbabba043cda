// The protocol file: started with its title, continued, renewed; failures change nothing.

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "firno/lab/protocol.h"
#include "firno/lab/series_files.h"
#include "firno/tests/test_support.h"
#include "platform/testing/child_run.h"
#include "platform/text/cp866.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/file_lock.h"
#include "platform/text/whole_file.h"

namespace firno {
namespace {

using namespace platform::literals;
using testing::TempFolderTest;

// Drives the lab's protocol through its open, write and close steps in a temporary folder and
// reads the files back byte by byte. A LabState carries the file name and the started and restart
// flags from one action to the next. A ProtocolSession gathers the text and files of one action,
// and closeProtocol puts them on disk and updates the state. When closing fails, state and files
// stay as they were and the same session can be closed again. The later tests bring in other
// processes that append to, hold or edit the same protocol. Expected texts are CP866 bytes with
// CRLF line ends.
const std::string protocolTitle = "            ПРОТОКОЛ ЛАБОРАТОРНОЙ РАБОТЫ \r\n"_cp866;

class ProtocolTest : public TempFolderTest {
protected:
    // One whole action: open, write one line, close. The name counts just when the action starts a
    // new file. A failed ASSERT leaves this helper alone, so the calling test goes on to its own
    // checks.
    void act(LabState& state, bool renew, const std::string& newName, const std::string& text) {
        ProtocolSession session = openProtocol(state, renew, newName);
        platform::writeLine(session.out(), text);
        ASSERT_TRUE(closeProtocol(state, session).ok());
    }
};

// A fresh state has nothing to renew, so no question is asked and a new file is due even with
// renew false. After the first close both answers turn round.
TEST_F(ProtocolTest, TheFirstActionStartsANewFileAndLaterOnesAppend) {
    LabState state;
    // The name is already taken before the lab begins. The final comparison is of the whole file,
    // so none of this older text may get into the new protocol.
    ASSERT_TRUE(platform::replaceFile(file("Otchet.txt"), "old protocol").ok());
    EXPECT_FALSE(protocolAsksRenewal(state));
    EXPECT_TRUE(protocolStartsNewFile(state, false));
    act(state, false, name("Otchet.txt"), "one");
    EXPECT_TRUE(state.protocolStarted);
    EXPECT_FALSE(state.protocolRestart);
    EXPECT_EQ(state.protocolFileName, name("Otchet.txt"));

    EXPECT_TRUE(protocolAsksRenewal(state));
    EXPECT_FALSE(protocolStartsNewFile(state, false));
    // The protocol is running and renew is false, so the name passed here is not used and the
    // title is not written a second time.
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
    std::filesystem::create_directory(file("a.grf"));
    // The series comes with a state of its own, so the name and both flags are set by hand to make
    // it continue the protocol begun above instead of starting another.
    LabState series = testing::seriesState(1.0, {0, 0.5, 1});
    series.sampleIntervalText = "1";
    series.ordinateCountText = "3";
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

    // With the folder out of the way the same session is closed again. It still holds its text and
    // both files, so nothing has to be written anew.
    std::filesystem::remove(file("a.grf"));
    ASSERT_TRUE(closeProtocol(series, session).ok());
    // Five bytes cover the interval text 1, CR, LF, the count text 3 and CR, enough to tell the
    // new data from the old.
    EXPECT_EQ(read("a.dat").substr(0, 5), "1\r\n3\r");
    EXPECT_NE(read("Otchet.txt").find("   Файл данных"_cp866), std::string::npos);
}

// The folder in the name does not exist, so closing fails. The state must still look fresh,
// otherwise the next action would try to append to a protocol that was never made.
TEST_F(ProtocolTest, AFileThatCannotBeWrittenLeavesTheState) {
    LabState state;
    ProtocolSession session = openProtocol(state, false, name("no/such/Otchet.txt"));
    platform::writeLine(session.out(), "one");
    const platform::Outcome closed = closeProtocol(state, session);
    EXPECT_EQ(closed.message(), "Не удается записать файл "_cp866 + name("no/such/Otchet.txt") +
                                    ": нет такой папки"_cp866);
    EXPECT_TRUE(state.protocolRestart);
    EXPECT_FALSE(state.protocolStarted);
    EXPECT_EQ(state.protocolFileName, "");
}

TEST_F(ProtocolTest, AnsweringNoToRenewalAppendsToTheFileNamedEarlier) {
    LabState state;
    const std::string longName = name(std::string(100, 'p'));  // the batch command's names
    act(state, false, longName, "one");
    // Renew is false while a protocol is running, so the other name must neither replace the long
    // one in the state nor create a file.
    act(state, false, name("other.txt"), "two");
    EXPECT_EQ(state.protocolFileName, longName);
    EXPECT_EQ(read(std::string(100, 'p')), protocolTitle + "one\r\ntwo\r\n");
    EXPECT_FALSE(std::filesystem::exists(file("other.txt")));
}

// Programs at once appending to one protocol (each its read, append and rename): every section
// of every program stays, in some order.
TEST_F(ProtocolTest, SectionsAppendedByProgramsAtOnceAllStay) {
    LabState started;
    act(started, false, name("Otchet.txt"), "title");
    constexpr int programs = 4, appends = 8;
    std::vector<pid_t> children;
    for (int program = 0; program < programs; ++program) {
        const pid_t child = ::fork();
        if (child == 0) {
            // Each child takes its own copy of the started state, so the programs meet only in the
            // file on disk and every section is an append.
            LabState state = started;
            for (int i = 0; i < appends; ++i) {
                ProtocolSession session = openProtocol(state, false, "");
                platform::writeLine(session.out(), "program " + std::to_string(program) +
                                                       " section " + std::to_string(i));
                // _exit ends the child at once, without destructors or exit handlers. Returning
                // instead would let the child run on through the rest of the test and the
                // fixture's cleanup of the folder the others still use.
                if (!closeProtocol(state, session).ok()) ::_exit(1);
            }
            ::_exit(0);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A child whose close failed exits with 1, and one killed by a signal has not exited
        // normally. Either way the test fails here, before the text is searched.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::string protocol = read("Otchet.txt");
    for (int program = 0; program < programs; ++program) {
        for (int i = 0; i < appends; ++i) {
            const std::string line =
                "program " + std::to_string(program) + " section " + std::to_string(i) + "\r\n";
            // 4 programs with 8 appends each make 32 lines to find. Their order is left open,
            // since it depends on how the processes happen to run.
            EXPECT_NE(protocol.find(line), std::string::npos) << line;
        }
    }
    // The protocol must be the sole entry in the folder: no temporary or numbered file may remain
    // after the appends.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1);
}

// While another program's lab keeps a protocol, a new protocol under its name is refused with
// the message that says so, and the file is left as it is; once that program has ended, the
// name is free again (and the old protocol kept under a number).
TEST_F(ProtocolTest, AProtocolAnotherProgramKeepsIsNotReplaced) {
    platform::testing::OtherProgram other([&] {
        LabState state;
        ProtocolSession session = openProtocol(state, false, name("Otchet.txt"));
        platform::writeLine(session.out(), "the other lab");
        return closeProtocol(state, session).ok();
    });
    ASSERT_TRUE(other.started());
    const std::string theirs = read("Otchet.txt");

    EXPECT_TRUE(protocolHeldElsewhere(name("Otchet.txt")));
    LabState state;
    ProtocolSession session = openProtocol(state, false, name("Otchet.txt"));
    platform::writeLine(session.out(), "this lab");
    const platform::Outcome refused = closeProtocol(state, session);
    EXPECT_EQ(refused.message(), protocolHeldMessage(name("Otchet.txt")));
    // The message is in CP866, so it is turned into UTF-8 to check its actual wording. The
    // comparison above would pass with any text the message function gave.
    EXPECT_EQ(platform::cp866ToUtf8(refused.message()),
              "Протокол " + name("Otchet.txt") + " ведет другая программа");
    EXPECT_EQ(read("Otchet.txt"), theirs);
    EXPECT_FALSE(state.protocolStarted);

    ASSERT_EQ(other.end(), 0);
    EXPECT_FALSE(protocolHeldElsewhere(name("Otchet.txt")));
    // The refused session kept its text and name, so closing it again is enough once the name is
    // free.
    ASSERT_TRUE(closeProtocol(state, session).ok());
    EXPECT_EQ(read("Otchet.txt"), protocolTitle + "this lab\r\n");
    EXPECT_EQ(read("Otchet01.txt"), theirs);
    // Held by this program now, it is not "another program's".
    EXPECT_FALSE(protocolHeldElsewhere(name("Otchet.txt")));
}

// The student edits the protocol and saves it (the editor writes a new file over the old one):
// the protocol stays that program's, so another program still may not start its own under that
// name, and the next section goes to the edited file.
TEST_F(ProtocolTest, AProtocolSavedFromTheEditorStaysHeld) {
    const std::filesystem::path protocol = file("Otchet.txt");
    const std::string edited = protocolTitle + "one, signed\r\n";
    // Writes one section and reports success as a bool, as the other program's steps need. An
    // empty name will do once the protocol is started.
    const auto section = [](LabState& state, const std::string& name, const char* text) {
        ProtocolSession session = openProtocol(state, false, name);
        platform::writeLine(session.out(), text);
        return closeProtocol(state, session).ok();
    };
    LabState theirs;
    platform::testing::OtherProgram other(
        [&] {
            // Called during the save with the temporary files about to take the place of the old
            // ones. Passing the first to protocolReplacing carries the hold over to the new file;
            // without it the hold would stay with the file being replaced.
            const auto replacing = [&](std::span<const std::filesystem::path> temporaries) {
                protocolReplacing(protocol, temporaries.front());
            };
            return section(theirs, name("Otchet.txt"), "one") &&
                   platform::replaceFile(protocol, edited, replacing).ok() &&
                   !protocolHeldElsewhere(name("Otchet.txt"));
        },
        [&] { return section(theirs, "", "two") ? 0 : 1; });
    ASSERT_TRUE(other.started());
    ASSERT_EQ(read("Otchet.txt"), edited);

    EXPECT_TRUE(protocolHeldElsewhere(name("Otchet.txt")));
    LabState state;
    ProtocolSession session = openProtocol(state, false, name("Otchet.txt"));
    platform::writeLine(session.out(), "this lab");
    const platform::Outcome refused = closeProtocol(state, session);
    EXPECT_EQ(refused.message(), protocolHeldMessage(name("Otchet.txt")));
    EXPECT_EQ(read("Otchet.txt"), edited);

    EXPECT_EQ(other.end(), 0);
    // The second step of the other program ran at its end. Its section follows the edited text
    // directly, with no new title, so the student's change survives.
    EXPECT_EQ(read("Otchet.txt"), edited + "two\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1);
}

// A file that is not this program's protocol takes no hold from a save.
TEST_F(ProtocolTest, SavingAnotherFileTakesNoHold) {
    LabState state;
    act(state, false, name("Otchet.txt"), "one");
    const std::filesystem::path notes = file("Notes.txt");
    ASSERT_TRUE(platform::replaceFile(notes, "notes",
                                      [&](std::span<const std::filesystem::path> temporaries) {
                                          protocolReplacing(notes, temporaries.front());
                                      })
                    .ok());
    // An empty FileHold stands for no hold of one's own, so the question is asked as a stranger
    // would ask it. This program's own hold then counts as another's, which the next check needs:
    // it shows that the protocol is still held and that the question can be answered with yes.
    EXPECT_FALSE(platform::heldByAnotherProgram(notes, platform::FileHold()));
    EXPECT_TRUE(platform::heldByAnotherProgram(file("Otchet.txt"), platform::FileHold()));
}

TEST(ClosingLineTest, WidthsOfTheTwoClosingLines) {
    std::ostringstream out;
    writeClosingLine(out, actionClosingWidth);
    writeClosingLine(out, approximationClosingWidth);
    // The double line is a single byte in CP866, so 76 and 75 characters are also 76 and 75 bytes.
    const char line = "═"_cp866.view()[0];
    EXPECT_EQ(out.str(), std::string(76, line) + "\r\n" + std::string(75, line) + "\r\n");
}

}  // namespace
}  // namespace firno
