#include "platform/text/whole_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/testing/child_run.h"
#include "platform/text/cp866.h"
#include "platform/text/file_failure.h"
#include "platform/text/file_set.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class WholeFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "whole_file_XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, so it needs a modifiable buffer,
        // and the string then holds the real folder name.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path file(const std::string& name) const { return folder_ / name; }
    void put(const std::string& name, const std::string& content) const {
        // Binary mode keeps the bytes exactly as given, with no line-end translation.
        std::ofstream(file(name), std::ios::binary) << content;
    }
    std::string read(const std::string& name) const {
        const Result<std::string> content = readWholeFile(file(name));
        // The marker lets a failed read show up as a plain mismatch in the comparison, without
        // touching the value of a failed result.
        return content.ok() ? content.value() : "<unreadable>";
    }
    // Every name in the folder: a failed write leaves no temporary file behind.
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder_))
            found.push_back(entry.path().filename().string());
        // directory_iterator gives names in no particular order, so they are sorted to be
        // comparable with a fixed list.
        std::sort(found.begin(), found.end());
        return found;
    }
    std::string messageOf(const Outcome& outcome) const {
        return outcome.ok() ? "<written>" : cp866ToUtf8(outcome.message());
    }

    fs::path folder_;
};

TEST_F(WholeFileTest, CreatesAndReplacesKeepingPermissionsAndLinks) {
    EXPECT_TRUE(replaceFile(file("a.txt"), "first").ok());
    EXPECT_EQ(read("a.txt"), "first");
    fs::permissions(file("a.txt"), fs::perms(0640));
    // The target is relative and is resolved from the link's own folder, so it means the "a.txt"
    // beside it.
    fs::create_symlink("a.txt", file("link.txt"));
    // Writing through the link must change "a.txt" itself; renaming a new file onto the link's
    // path would turn the link into an ordinary file.
    EXPECT_TRUE(replaceFile(file("link.txt"), "second, longer").ok());
    EXPECT_TRUE(fs::is_symlink(file("link.txt")));
    EXPECT_EQ(read("a.txt"), "second, longer");
    // The mode was set before the second write, so it has to be carried over to the new content.
    EXPECT_EQ(fs::status(file("a.txt")).permissions(), fs::perms(0640));
    EXPECT_EQ(names(), (std::vector<std::string>{"a.txt", "link.txt"}));
}

TEST_F(WholeFileTest, AFolderInTheFilesPlaceIsNamedAndNothingIsReplaced) {
    put("Model.grf", "old model");
    fs::create_directory(file("Otchet.txt"));
    // The writable file comes first on purpose: replacing the files one by one would already have
    // changed "Model.grf" when the folder is met.
    const FileContent files[] = {{file("Model.grf"), "new model"}, {file("Otchet.txt"), "new"}};
    const Outcome failure = replaceFiles(files);
    ASSERT_FALSE(failure.ok());
    EXPECT_EQ(cp866ToUtf8(failure.subject()), file("Otchet.txt").string());
    EXPECT_EQ(failure.systemError(), EISDIR);
    EXPECT_EQ(messageOf(failure), "Не удается записать файл " + file("Otchet.txt").string() +
                                      ": на этом месте папка, а не файл");
    EXPECT_EQ(read("Model.grf"), "old model");
    EXPECT_EQ(names(), (std::vector<std::string>{"Model.grf", "Otchet.txt"}));
}

TEST_F(WholeFileTest, AMissingFolderIsNamed) {
    // The parent folder "no" does not exist; the message still names the full file path and gives
    // the folder as the reason.
    const auto failure = replaceFile(file("no/such.txt"), "x");
    EXPECT_EQ(messageOf(failure),
              "Не удается записать файл " + file("no/such.txt").string() + ": нет такой папки");
}

// Under a file size limit the write fails with EFBIG instead of the process being killed, and
// the old files stay whole.
TEST_F(WholeFileTest, AFileSizeLimitLeavesEveryOldFileWhole) {
    put("Model.grf", std::string(300, 'm'));
    put("Results.grf", std::string(300, 'r'));
    const std::optional<std::string> message = testing::underFileSizeLimit(1000, [&] {
        const FileContent files[] = {{file("Model.grf"), std::string(900, 'M')},
                                     {file("Results.grf"), std::string(5000, 'R')}};
        return messageOf(replaceFiles(files));
    });
    ASSERT_TRUE(message) << "the child was killed by a signal";
    EXPECT_EQ(*message, "Не удается записать файл " + file("Results.grf").string() +
                            ": файл превысил допустимый размер");
    EXPECT_EQ(read("Model.grf"), std::string(300, 'm'));
    EXPECT_EQ(read("Results.grf"), std::string(300, 'r'));
    EXPECT_EQ(names(), (std::vector<std::string>{"Model.grf", "Results.grf"}));
}

TEST_F(WholeFileTest, AppendingKeepsTheOldContentAndStartsAMissingFile) {
    // The file does not exist yet, so this append has to create it.
    EXPECT_TRUE(appendToFile(file("Otchet.txt"), "title\r\n").ok());
    EXPECT_TRUE(appendToFile(file("Otchet.txt"), "section\r\n").ok());
    EXPECT_EQ(read("Otchet.txt"), "title\r\nsection\r\n");
    fs::create_directory(file("folder"));
    // A failed append to a folder is reported with the message for reading, not the one for
    // writing.
    EXPECT_EQ(messageOf(appendToFile(file("folder"), "x")), "Не удается прочитать файл " +
                                                                file("folder").string() +
                                                                ": на этом месте папка, а не файл");
}

TEST_F(WholeFileTest, ReadingSaysWhyAFileCannotBeRead) {
    fs::create_directory(file("setup.dat"));
    const struct {
        std::string name;
        int error;
        std::string reason;
    } cases[] = {{"setup.dat", EISDIR, "на этом месте папка, а не файл"},
                 {"missing.dat", ENOENT, "нет такого файла"},
                 {"fifo.hlp", EINVAL, "это не обычный файл"},
                 {"zero.dat", EINVAL, "это не обычный файл"},
                 {"big.dat", EFBIG, "файл больше 64 КБ"}};
    // A FIFO that nobody writes, and a device of endless zeros: refused at once, not waited for
    // (the alarm ends a test that hangs).
    ASSERT_EQ(::mkfifo(file("fifo.hlp").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", file("zero.dat"));
    put("big.dat", std::string((64 << 10) + 1, '1'));
    ::alarm(20);
    for (const auto& c : cases) {
        const Result<std::string> content = readWholeFile(file(c.name), 64 << 10);
        ASSERT_FALSE(content.ok()) << c.name;
        EXPECT_EQ(content.outcome().systemError(), c.error) << c.name;
        EXPECT_EQ(cp866ToUtf8(content.outcome().subject()), file(c.name).string());
        EXPECT_EQ(messageOf(content.outcome()),
                  "Не удается прочитать файл " + file(c.name).string() + ": " + c.reason);
    }
    ::alarm(0);
    // A letter the code page lacks is shown as the screen shows it, not as another letter.
    EXPECT_EQ(messageOf(readWholeFile(file("laté.dat")).outcome()),
              "Не удается прочитать файл " + folder_.string() + "/lat■.dat: нет такого файла");
    put("exact.dat", std::string(64 << 10, '1'));
    EXPECT_TRUE(readWholeFile(file("exact.dat"), 64 << 10).ok());
}

// The number of a process that has ended.
pid_t endedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

// A program killed after all its temporaries were written but before the step that commits the
// set: the old files stay, and the next program that writes there removes the temporaries.
TEST_F(WholeFileTest, ASetKilledBeforeItsStepLeavesTheOldFilesAndNoTemporary) {
    put("a.txt", "old a");
    put("b.txt", "old b");
    const pid_t child = ::fork();
    if (child == 0) {
        const FileContent files[] = {{file("a.txt"), "new a"}, {file("b.txt"), "new b"}};
        (void)replaceFiles(files, [](auto) { ::_exit(0); });
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_EQ(names().size(), 4u);  // the two files and their temporaries
    recoverInterruptedWrites(folder_);
    EXPECT_EQ(names(), (std::vector<std::string>{"a.txt", "b.txt"}));
    EXPECT_EQ(read("a.txt"), "old a");
    EXPECT_EQ(read("b.txt"), "old b");
}

// The text of a record a killed program left: its files (temporary, target, new content) and
// the names of its copies.
std::string recordOf(const std::vector<PendingFile>& files, const std::vector<fs::path>& copies) {
    std::string text;
    for (const PendingFile& pending : files) {
        for (const std::string& field :
             {std::string("F"), pending.temporary.string(), pending.target.string(),
              std::to_string(pending.content.size), std::to_string(pending.content.hash)})
            text += field + '\0';
    }
    for (const fs::path& copy : copies) text += "R" + std::string(1, '\0') + copy.string() + '\0';
    return text;
}

// A set committed in two folders by a program killed before it renamed the temporaries: either
// folder, found first by a later program, finishes the whole set; a set whose record was never
// put in place is removed. The temporaries of a running program are left alone.
TEST_F(WholeFileTest, ACommittedSetIsFinishedFromEitherFolderAndAnUncommittedOneRemoved) {
    fs::create_directory(file("one"));
    fs::create_directory(file("two"));
    put("one/a.txt", "old a");
    put("two/b.txt", "old b");
    const std::string dead = std::to_string(endedProcess());
    const fs::path aTemporary = file("one/.a.txt." + dead + ".1.tmp");
    const fs::path bTemporary = file("two/.b.txt." + dead + ".2.tmp");
    std::ofstream(aTemporary, std::ios::binary) << "new a";
    std::ofstream(bTemporary, std::ios::binary) << "new b";
    const std::string record = ".set." + dead + ".1.record";
    const std::string text = recordOf({{aTemporary, file("one/a.txt"), contentMark("new a")},
                                       {bTemporary, file("two/b.txt"), contentMark("new b")}},
                                      {file("one/" + record), file("two/" + record)});
    std::ofstream(file("one/" + record), std::ios::binary) << text;           // in place
    std::ofstream(file("two/" + record + ".tmp"), std::ios::binary) << text;  // not yet
    // A temporary of this (running) program stays.
    const fs::path mine = file("two/.c.txt." + std::to_string(::getpid()) + ".9.tmp");
    std::ofstream(mine, std::ios::binary) << "mine";
    recoverInterruptedWrites(file("two"));
    EXPECT_EQ(read("one/a.txt"), "new a");
    EXPECT_EQ(read("two/b.txt"), "new b");
    EXPECT_EQ(std::distance(fs::directory_iterator(file("one")), {}), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(file("two")), {}), 2);  // b.txt and mine
    EXPECT_TRUE(fs::exists(mine));

    // The same set with no copy of its record in place: rolled back.
    std::ofstream(aTemporary, std::ios::binary) << "newer a";
    std::ofstream(bTemporary, std::ios::binary) << "newer b";
    std::ofstream(file("one/" + record + ".tmp"), std::ios::binary) << text;
    std::ofstream(file("two/" + record + ".tmp"), std::ios::binary) << text;
    recoverInterruptedWrites(file("one"));
    EXPECT_EQ(read("one/a.txt"), "new a");
    EXPECT_EQ(read("two/b.txt"), "new b");
    EXPECT_EQ(std::distance(fs::directory_iterator(file("one")), {}), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(file("two")), {}), 2);
}

// A power cut may keep a record's step but lose the name of a temporary made just before it,
// while no target was replaced yet: such a set is removed, not finished without that file. One
// whose missing temporary already became its target is finished.
TEST_F(WholeFileTest, ACommittedSetMissingANewContentIsRemovedAndOneFoundNewIsFinished) {
    const std::string dead = std::to_string(endedProcess());
    const fs::path aTemporary = file(".a.txt." + dead + ".1.tmp");
    const fs::path bTemporary = file(".b.txt." + dead + ".2.tmp");
    const fs::path record = file(".set." + dead + ".1.record");
    const std::string text = recordOf({{aTemporary, file("a.txt"), contentMark("new a")},
                                       {bTemporary, file("b.txt"), contentMark("new b")}},
                                      {record});
    const struct {
        const char* b;  // b.txt when the program finds the set
        const char* a;  // a.txt after it
    } cases[] = {
        {"old b", "old a"},
        {"new c", "old a"},  // the same size is not enough
        {"new b", "new a"},
    };
    for (const auto& c : cases) {
        put("a.txt", "old a");
        put("b.txt", c.b);
        put(aTemporary.filename().string(), "new a");
        put(record.filename().string(), text);
        recoverInterruptedWrites(folder_);
        EXPECT_EQ(read("a.txt"), c.a) << c.b;
        EXPECT_EQ(read("b.txt"), c.b);
        EXPECT_EQ(names(), (std::vector<std::string>{"a.txt", "b.txt"})) << c.b;
    }
    // b.txt new in the set, its temporary lost: the set goes.
    put("a.txt", "old a");
    fs::remove(file("b.txt"));
    put(aTemporary.filename().string(), "new a");
    put(record.filename().string(), text);
    recoverInterruptedWrites(folder_);
    EXPECT_EQ(names(), (std::vector<std::string>{"a.txt"}));
    EXPECT_EQ(read("a.txt"), "old a");
}

// Written whole, a set leaves nothing beside its files.
TEST_F(WholeFileTest, ASetInTwoFoldersLeavesNoRecordOrTemporary) {
    fs::create_directory(file("one"));
    const FileContent files[] = {{file("a.txt"), "a"}, {file("one/b.txt"), "b"}};
    ASSERT_TRUE(replaceFiles(files).ok());
    EXPECT_EQ(names(), (std::vector<std::string>{"a.txt", "one"}));
    EXPECT_EQ(std::distance(fs::directory_iterator(file("one")), {}), 1);
    EXPECT_EQ(read("one/b.txt"), "b");
}

// One folder named in three ways in one set (from the current folder, in full, through a link)
// gets one record, not two that meet: the set is written.
TEST_F(WholeFileTest, ASetNamingOneFolderInSeveralWaysIsWritten) {
    fs::create_directory_symlink(folder_, file("link"));
    const fs::path before = fs::current_path();
    fs::current_path(folder_);
    const FileContent files[] = {{"a.txt", "a"}, {file("b.txt"), "b"}, {file("link/c.txt"), "c"}};
    const Outcome written = replaceFiles(files);
    fs::current_path(before);
    EXPECT_EQ(messageOf(written), "<written>");
    EXPECT_EQ(names(), (std::vector<std::string>{"a.txt", "b.txt", "c.txt", "link"}));
    EXPECT_EQ(read("a.txt") + read("b.txt") + read("c.txt"), "abc");
}

// A link beside the set's files to another file in the same folder resolves to a path spelt
// otherwise than the folder's; the folder is still one, with one record.
TEST_F(WholeFileTest, ASetWithALinkInsideItsFolderIsWritten) {
    put("real.txt", "old report");
    fs::create_symlink("real.txt", file("Otchet.txt"));
    const FileContent files[] = {{folder_ / "." / "Model.grf", "model"},
                                 {file("Otchet.txt"), "report"}};
    EXPECT_EQ(messageOf(replaceFiles(files)), "<written>");
    EXPECT_EQ(read("Model.grf"), "model");
    EXPECT_EQ(read("real.txt"), "report");
    EXPECT_TRUE(fs::is_symlink(file("Otchet.txt")));
    EXPECT_EQ(names(), (std::vector<std::string>{"Model.grf", "Otchet.txt", "real.txt"}));
}

// A record is a file of the folder like any other: one that names files outside the set's
// folder, or files this layer did not name, moves and removes none of them.
TEST_F(WholeFileTest, ARecordNamingOtherFilesTouchesNone) {
    fs::create_directory(file("other"));
    const std::string dead = std::to_string(endedProcess());
    const std::string record = ".set." + dead + ".1.record";
    const fs::path ours = file(".a.txt." + dead + ".1.tmp");
    const fs::path theirs = file("other/.notes.txt." + dead + ".1.tmp");
    const struct {
        const char* what;
        std::vector<PendingFile> files;
        std::vector<fs::path> copies;
        bool committed;
    } cases[] = {
        {"a file outside, as a temporary",
         {{file("other/notes.txt"), file("a.txt"), contentMark("x")}},
         {file(record)},
         false},
        {"a file of the folder not named as a temporary, over a file outside",
         {{file("mine.txt"), file("other/notes.txt"), contentMark("mine")}},
         {file(record)},
         true},
        {"a temporary whose target is not its own",
         {{ours, file("other/notes.txt"), contentMark("ours")}},
         {file(record)},
         true},
        {"a temporary in a folder that holds no copy of the record",
         {{theirs, file("other/notes.txt"), contentMark("theirs")}},
         {file(record), file("other/" + record)},
         true},
        {"copies outside under other names",
         {},
         {file(record), file("other/notes.txt"), file("other/keep")},
         false},
    };
    for (const auto& c : cases) {
        put("mine.txt", "mine");
        put("other/notes.txt", "notes");
        put("other/keep.tmp", "keep");
        put(ours.filename().string(), "ours");
        std::ofstream(theirs, std::ios::binary) << "theirs";
        put(record + (c.committed ? "" : ".tmp"), recordOf(c.files, c.copies));
        recoverInterruptedWrites(folder_);
        EXPECT_EQ(read("mine.txt"), "mine") << c.what;
        EXPECT_EQ(read("other/notes.txt"), "notes") << c.what;
        EXPECT_EQ(read("other/keep.tmp"), "keep") << c.what;
        EXPECT_EQ(read("other/" + theirs.filename().string()), "theirs") << c.what;
        EXPECT_EQ(names(), (std::vector<std::string>{"mine.txt", "other"})) << c.what;
    }
}

// A program killed while it makes a set current, with the set named from its current folder:
// the next program, started elsewhere, finishes the set.
TEST_F(WholeFileTest, ASetNamedFromAnotherCurrentFolderIsFinished) {
    fs::create_directory(file("out"));
    std::vector<std::string> names;
    for (int i = 0; i < 200; ++i) names.push_back("f" + std::to_string(1000 + i) + ".txt");
    for (const std::string& name : names) put("out/" + name, "old");
    const pid_t child = ::fork();
    if (child == 0) {
        fs::current_path(folder_);
        std::vector<FileContent> files;
        for (const std::string& name : names) files.push_back({"out/" + name, "new " + name});
        const fs::path first = file("out/" + names.front());
        const ino_t oldFile = fs::exists(first) ? [&] {
            struct stat status {};
            ::stat(first.c_str(), &status);
            return status.st_ino;
        }() : 0;
        // Killed once the first file is current, while the rest are still being renamed.
        (void)replaceFiles(files, [&](auto) {
            std::thread([first, oldFile] {
                for (struct stat status{};
                     ::stat(first.c_str(), &status) != 0 || status.st_ino == oldFile;) {
                }
                ::kill(::getpid(), SIGKILL);
            }).detach();
        });
        ::pause();
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    recoverInterruptedWrites(file("out"));
    int replaced = 0;
    for (const std::string& name : names) replaced += read("out/" + name) == "new " + name;
    EXPECT_EQ(replaced, 200);
    EXPECT_EQ(std::distance(fs::directory_iterator(file("out")), {}), 200);
}

// A folder moved or renamed after its program was killed part-way through a set's renames: the
// record still names the old folder, and the set is finished where its record now lies.
TEST_F(WholeFileTest, ASetWhoseFolderWasMovedIsFinishedWhereItLies) {
    fs::create_directory(file("moved"));
    const std::string dead = std::to_string(endedProcess());
    const fs::path before = file("before");  // the folder's name when the program ran
    const std::string temporary = ".b.txt." + dead + ".2.tmp";
    const std::string record = ".set." + dead + ".1.record";
    put("moved/a.txt", "new a");  // already renamed
    put("moved/b.txt", "old b");
    put("moved/" + temporary, "new b");
    put("moved/" + record,
        recordOf({{before / (".a.txt." + dead + ".1.tmp"), before / "a.txt", contentMark("new a")},
                  {before / temporary, before / "b.txt", contentMark("new b")}},
                 {before / record}));
    recoverInterruptedWrites(file("moved"));
    EXPECT_EQ(read("moved/a.txt"), "new a");
    EXPECT_EQ(read("moved/b.txt"), "new b");
    EXPECT_EQ(std::distance(fs::directory_iterator(file("moved")), {}), 2);
}

TEST(SizeFailure, NamesTheLimitInItsUnit) {
    const std::pair<std::uintmax_t, const char*> cases[] = {{16u << 20, "16 МБ"},
                                                            {256u << 10, "256 КБ"},
                                                            {1500, "1500 байт"},
                                                            {(1u << 20) + 1024, "1025 КБ"}};
    for (const auto& [limit, text] : cases) {
        EXPECT_EQ(cp866ToUtf8(sizeFailure("f.dat", limit).message()),
                  std::string("Не удается прочитать файл f.dat: файл больше ") + text);
        EXPECT_EQ(sizeFailure("f.dat", limit).systemError(), EFBIG);
    }
}

}  // namespace
}  // namespace platform
