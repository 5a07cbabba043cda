/*
 * Checks the dialog that picks a file to read, and beneath it wildcard matching and folder
 * listing, which are called directly without a screen. The dialog tests queue keys, clicks and
 * screen checks in advance; open() then adds its own keys, runs the dialog until it closes and
 * hands back the choice, or nothing when the user gave up. A check meant for the middle of a
 * dialog therefore has to be queued before open() is called. Expected rows and cursor steps rest
 * on the files the fixture creates, so another file there can shift them.
 */
#include "tui_fixture.h"

#include "platform/testing/temporary_folder.h"
#include "platform/text/cp866.h"
#include "platform/tui/file_dialog.h"
#include "platform/tui/folder_listing.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <fstream>
#include <functional>

namespace platform::tui {
namespace {

namespace fs = std::filesystem;

// A question mark stands for exactly one character: "ves?.dat" takes ves3.dat but not ves13.dat.
// "*.*" also takes a name without a dot, and "*.dat" must match to the end of the name, which
// rules out a.dat.bak.
TEST(Wildcards, MatchLikeDosInEitherCase) {
    struct Case {
        const char* name;
        const char* wildcard;
        bool matches;
    } cases[] = {
        {"Model.dat", "*.dat", true},     {"MODEL.DAT", "*.dat", true},
        {"model.grf", "*.dat", false},    {"ves3.dat", "ves?.dat", true},
        {"ves13.dat", "ves?.dat", false}, {"noext", "*.*", true},
        {"a.dat.bak", "*.dat", false},    {"Отчет.TXT", "о*.txt", true},
    };
    for (const Case& c : cases) {
        // Both sides are compared in CP866, so the UTF-8 literals are converted first; the last
        // case then tries Cyrillic letters in either case too.
        const std::string name = utf8ToCp866(c.name), wildcard = utf8ToCp866(c.wildcard);
        EXPECT_EQ(matchesWildcard(name, wildcard), c.matches) << c.name << " " << c.wildcard;
    }
}

class FileDialogTest : public TuiTest {
protected:
    // Under "*.dat" the list reads "..", Sub, Другая, A.DAT, b.dat and last the name CP866 cannot
    // show; c.txt is left out. ".." stands on screen row 8, and the clicks and counts of Down
    // below depend on this order.
    FileDialogTest() {
        for (const char* name : {"b.dat", "A.DAT", "c.txt", "\xE6\x97\xA5.dat", "Sub/d.dat"}) {
            fs::create_directories((folder.path() / name).parent_path());
            std::ofstream(folder.path() / name) << "12345";
        }
        fs::create_directories(folder.path() / "Другая");
        application.fileDialogFolder = folder.path();
    }

    std::optional<FileChoice> open(std::string_view keys) {
        // These keys go behind whatever the test has already queued, so earlier keys and checks
        // run first, in this same dialog.
        pc.backend.keys(keys);
        std::optional<FileChoice> choice;
        runToTheEnd([&] {
            // 100 is the number of the history list; the history test reads its entries back under
            // the same number.
            choice = openFileDialog(application, "*.dat", "Чтение из файла"_cp866, "~N~ame", 100);
        });
        return choice;
    }
    // The list's rows as the screen shows them, without the frame.
    std::string listed(int lastRow = 15) const {
        std::string text;
        for (int row = 8; row <= lastRow; ++row) {
            std::string line = rows(row, row);
            // The row is UTF-8, so the frame character is skipped by its length in bytes, not by
            // one.
            line = line.substr(line.find("║") + std::string("║").size());
            line = line.substr(line.find_first_not_of(' '));
            // An entry ends at two spaces or at "│", whichever comes first, so a single space
            // inside a name survives. A search that finds nothing gives npos, the largest value,
            // and min then takes the other.
            text += line.substr(0, std::min(line.find("  "), line.find("│"))) + "\n";
        }
        return text;
    }

    // Initialised before the constructor's body runs, which already writes files into it.
    testing::TemporaryFolder folder{"fdlg"};
};

TEST(FolderListing, FoldersFirstThenMatchingFilesEachInNameOrder) {
    testing::TemporaryFolder folder("list");
    for (const char* name : {"b.dat", "A.DAT", "c.txt", "\xE6\x97\xA5.dat"})
        std::ofstream(folder.path() / name) << "1234567";
    fs::create_directories(folder.path() / "zeta");
    fs::create_directories(folder.path() / "Alpha");
    const Result<std::vector<FolderEntry>> listing = listFolder(folder.path(), "*.DAT");
    ASSERT_TRUE(listing.ok());
    const std::vector<FolderEntry>& entries = listing.value();
    std::vector<std::string> shown;
    for (const FolderEntry& entry : entries) shown.push_back(entry.shown);
    EXPECT_EQ(shown,
              (std::vector<std::string>{"..", "Alpha", "zeta", "A.DAT", "b.dat", "\xFE.dat"}));
    EXPECT_EQ(entries[3].size, 7u);
    EXPECT_EQ(entries[5].path.filename().string(), "\xE6\x97\xA5.dat");  // the real name
    const Result<std::vector<FolderEntry>> missing = listFolder(folder.path() / "missing", "*");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.outcome().systemError(), ENOENT);
    // Searching backwards from position 0 can match only at the start, so this checks how the
    // message begins and leaves its tail open.
    EXPECT_EQ(
        missing.message().rfind("Не удается прочитать папку "_cp866 +
                                    pathText(folder.path() / "missing") + ": нет такой папки"_cp866,
                                0),
        0u);
}

TEST_F(FileDialogTest, ChoosingAFileFromTheListGivesItsFullPath) {
    // Alt-F goes to the list with ".." current; three steps down pass Sub and Другая and reach
    // A.DAT.
    const auto choice = open("Alt-F Down Down Down Enter");
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->path, folder.path() / "A.DAT");
}

TEST_F(FileDialogTest, ADoubleClickOpensAnEntryAndAClickOnlyMakesItCurrent) {
    pc.backend.keys("click 18 9");  // "Sub/"
    then([&] { EXPECT_NE(rows(21, 21).find("Sub  <DIR>"), std::string::npos) << rows(21, 21); });
    // Inside Sub the list is ".." and d.dat, so row 9, where "Sub/" stood, now holds d.dat and the
    // same cell serves twice.
    const auto choice = open("dblclick 18 9 dblclick 18 9");  // into Sub, then its d.dat
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->path, folder.path() / "Sub" / "d.dat");
}

TEST_F(FileDialogTest, ANameThatCannotBeShownIsChosenByItsEntry) {
    const auto choice = open("Alt-F End Enter");
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->path, folder.path() / "\xE6\x97\xA5.dat");
    // The text carries 0xFE in place of the character, which cannot be turned back into the real
    // name, so the path has to come from the entry.
    EXPECT_EQ(choice->text, pathText(folder.path()) + "/\xFE.dat");
}

TEST_F(FileDialogTest, TypedFoldersWildcardsAndDosNamesChangeWhatIsListed) {
    pc.backend.keys("\"SUB\" Enter");  // a folder in another case
    then([&] { EXPECT_EQ(listed(9), "../\nd.dat\n"); });
    // One typed line gives both folder and wildcard. The wildcard stays in force afterwards, which
    // is why c.txt is listed and the .dat files are not.
    pc.backend.keys("\"..\\\\*.TXT\" Enter");  // up, and another wildcard
    then([&] { EXPECT_EQ(listed(11), "../\nSub/\nДругая/\nc.txt\n"); });
    const auto choice = open("\"c.TXT\" Enter");
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->path, folder.path() / "c.txt");
}

TEST_F(FileDialogTest, AFolderThatCannotBeReadIsToldAndTheDialogStays) {
    pc.backend.keys("\"nothere/*.dat\" Enter");
    then([&] { EXPECT_NE(rows(1, 25).find("Не удается прочитать папку"), std::string::npos); });
    pc.backend.keys("Enter");
    then([&] { EXPECT_EQ(listed(9), "../\nSub/\n"); });  // the old folder, still listed
    EXPECT_FALSE(open("Esc"));
    // The first Enter submits the name, the second dismisses the message, and Esc closes the
    // dialog that stayed open.
    EXPECT_FALSE(open("\"missing.dat\" Enter Enter Esc"));  // a file that is not there is refused
}

// Runs `body` as an ordinary user, for whom a folder closed to others is closed: as itself when it
// is one, else in a child process that has given up root for "nobody".
void asAnOrdinaryUser(const std::function<void()>& body) {
    if (::geteuid() != 0) return body();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const gid_t nobody = 65534;
        // The user id goes last: once root is given up, the process may no longer change its
        // groups.
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0)
            ::_exit(2);
        // Failures in the child are recorded only in its own copy of the test state, so the exit
        // status carries them to the parent. Leaving by _exit skips destructors, so the temporary
        // folder stays the parent's to clean up.
        body();
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child killed by a signal fails here too; status 2 means that root could not be given up.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

// A name in a folder that may not be searched, or behind a link that loops, is told; the dialog
// stays in its folder and the program goes on.
TEST_F(FileDialogTest, AFolderThatMayNotBeSearchedIsToldAndTheDialogStays) {
    fs::create_directories(folder / "locked");
    std::ofstream(folder / "locked" / "data.dat") << "1";
    // The link's target is its own name, so following it never ends and the system reports too
    // many links.
    fs::create_directory_symlink("loop", folder / "loop");
    // "nobody" is neither owner nor group member here and must still be able to list the dialog's
    // own folder; only "locked" is to be refused.
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read |
                                       fs::perms::others_exec);
    fs::permissions(folder / "locked", fs::perms::none);
    // "locked/sub" does not exist, yet the reason is missing rights: the system cannot look inside
    // "locked" to find that out.
    struct Case {
        const char* typed;
        const char* folderTold;
        const char* reason;
    } cases[] = {
        {"locked/data.dat", "locked", "нет прав доступа"},
        {"locked/sub/*.dat", "locked/sub", "нет прав доступа"},
        {"loop/data.dat", "loop", "слишком много символических"}  // the message wraps here,
    };
    asAnOrdinaryUser([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            pc.backend.keys(std::string("\"") + c.typed + "\" Enter");
            then([&] {
                EXPECT_NE(rows(1, 25).find(cp866ToUtf8("Нет доступа к папке "_cp866 +
                                                       pathText(folder / c.folderTold)) +
                                           ": " + c.reason),
                          std::string::npos)
                    << rows(1, 25);
            });
            pc.backend.keys("Enter");
            then([&] { EXPECT_EQ(listed(9), "../\nlocked/\n"); });  // still its own folder
            EXPECT_FALSE(open("Esc"));
        }
    });
    // While closed, the folder could not be emptied by an ordinary user, so its rights return
    // before the fixture is torn down.
    fs::permissions(folder / "locked", fs::perms::owner_all);
}

TEST_F(FileDialogTest, TheHistoryKeepsWhatWasOpenedForTheNextDialog) {
    ASSERT_TRUE(open("\"b.dat\" Enter"));
    ASSERT_TRUE(open("\"A.DAT\" Enter"));
    pc.backend.keys("Down");
    then([&] {
        const std::string screen = rows(1, 25);
        EXPECT_LT(screen.find("A.DAT"), screen.find("b.dat"));  // newest first
    });
    const auto choice = open("Down Enter Enter");  // the second entry, b.dat, then open it
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->path, folder.path() / "b.dat");
    // Opening an older entry again moves it to the front, ahead of A.DAT.
    EXPECT_EQ(application.history().entries(100).front(), "b.dat");
}

}  // namespace
}  // namespace platform::tui
