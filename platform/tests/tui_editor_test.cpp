#include "tui_fixture.h"

#include "platform/testing/temporary_folder.h"
#include "platform/text/cp866.h"
#include "platform/text/whole_file.h"
#include "platform/tui/editor_window.h"
#include "platform/tui/folder_listing.h"
#include "platform/tui/text_buffer.h"

#include <unistd.h>

#include <fstream>

namespace platform::tui {
namespace {

namespace fs = std::filesystem;

// A failed read gives a marker text instead of a value, so the comparison in the test fails and
// shows why.
std::string readBytes(const fs::path& file) {
    const Result<std::string> content = readWholeFile(file);
    return content.ok() ? content.value() : "<unreadable>";
}

TEST(TextBuffer, EditsKeepEveryLineEndAsItWasRead) {
    struct Case {
        const char* bytes;
    } cases[] = {{"a\r\nb\r\nc\r\n"}, {"a\nb\nc"}, {"a\r\nb\nc\r\n"}, {""}, {"\r\n\r\n"}};
    for (const Case& c : cases) EXPECT_EQ(TextBuffer::fromBytes(c.bytes).toBytes(), c.bytes);
    TextBuffer mixed = TextBuffer::fromBytes("one\r\ntwo\nthree");
    const TextPosition end = mixed.insert({0, 3}, "-A\nB-");  // a new line break: CR LF
    EXPECT_EQ(end, (TextPosition{1, 2}));
    EXPECT_EQ(mixed.toBytes(), "one-A\r\nB-\r\ntwo\nthree");
    EXPECT_EQ(mixed.erase({1, 1}, {2, 1}), "-\nt");  // joined: the second line's end stays
    EXPECT_EQ(mixed.toBytes(), "one-A\r\nBwo\nthree");
    EXPECT_EQ(TextBuffer::fromBytes("x\ny").insert({1, 1}, "\nz"), (TextPosition{2, 1}));
}

TEST(TextBuffer, FindsWithTheStandardOptions) {
    const TextBuffer text = TextBuffer::fromBytes("Модель и МОДЕЛЬНЫЙ\r\nмодель\r\n"_cp866);
    // The buffer holds CP866, one byte a letter, so the pattern is converted first and columns
    // count letters. A search without a result becomes {-1, -1}, which is no valid position.
    const auto at = [&](const char* what, TextPosition from, FindOptions options) {
        const auto found = text.find(utf8ToCp866(what), from, options);
        return found ? found->first : TextPosition{-1, -1};
    };
    EXPECT_EQ(at("модель", {0, 0}, {}), (TextPosition{0, 0}));
    EXPECT_EQ(at("модель", {0, 1}, {}), (TextPosition{0, 9}));
    // The first option respects case, the second asks for whole words. Column 9 starts МОДЕЛЬНЫЙ,
    // which goes on after the pattern, so the whole-word search passes it and finds the next line.
    EXPECT_EQ(at("модель", {0, 1}, {false, true}), (TextPosition{1, 0}));  // whole words
    EXPECT_EQ(at("модель", {0, 0}, {true, false}), (TextPosition{1, 0}));  // case
    EXPECT_EQ(at("нет", {0, 0}, {}), (TextPosition{-1, -1}));
}

class EditorTest : public TuiTest {
protected:
    fs::path write(const std::string& name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return folder / name;
    }
    void edit(const fs::path& file, std::string_view keys) {
        runToTheEnd([&] { ASSERT_TRUE(openEditorWindow(application, file)); });
        play(keys);
    }
    // Needs an open window. The cast to a reference throws if the active window is not an editor,
    // so a test cannot go on with the wrong object.
    EditorWindow& editor() { return dynamic_cast<EditorWindow&>(*application.activeWindow()); }

    testing::TemporaryFolder folder{"edit"};
};

TEST_F(EditorTest, EditFindReplaceAndSaveKeepTheFileByteForByte) {
    const fs::path file =
        write("Otchet.txt", "Протокол работы\r\nмодель: 1\r\nМОДЕЛЬ: 2\r\nконец\r\n"_cp866);
    // Ctrl-End lands on the empty line behind the last break: the first Backspace takes the "!",
    // the second joins that line to "конец". Up and End then reach the end of "Model: 2", where
    // "ц." replaces the 2.
    edit(file,
         "End \" N\" Down Home Del \"М\" "  // "Протокол работы N", "Модель: 1"
         "Ctrl-Home Ctrl-Q \"a\" \"модель\" Tab \"Model\" "  // replace in any case
         "Tab Tab Tab Space Tab Space Enter "                // no prompt, replace all
         "Ctrl-End \"!\" Backspace Backspace "               // the last line break goes
         "Up End Backspace \"ц.\" F2");
    EXPECT_EQ(readBytes(file), "Протокол работы N\r\nModel: 1\r\nModel: ц.\r\nконец"_cp866);
    EXPECT_FALSE(editor().modified());
}

TEST_F(EditorTest, FindAndSearchAgainSelectEachPlaceInTurn) {
    const fs::path file = write("t.txt", "ab x ab\nab\n");
    edit(file, "Ctrl-Q \"f\" \"ab\" Enter Ctrl-L Ctrl-L \"Z\" F2");
    EXPECT_EQ(readBytes(file), "ab x ab\nZ\n");  // the third "ab" replaced by typing
    // The search goes on from the cursor to the end and does not start over: both "ab" of the
    // first line are still there, yet nothing is found.
    pc.backend.keys("Ctrl-L");
    then([&] { EXPECT_NE(rows(1, 25).find("Текст не найден."), std::string::npos); });
    play("Enter");
}

TEST_F(EditorTest, SelectionClipboardAndUndo) {
    const fs::path file = write("t.txt", "one two\n");
    edit(file,
         "Shift-Right Shift-Right Shift-Right Shift-Del "  // cut "one"
         "End Shift-Ins "                                  // paste at the end
         "Ctrl-U Ctrl-Y Ctrl-U "                           // undo, redo, undo the paste
         "Home Ctrl-Ins Shift-Ins F2");  // nothing to copy; the cut word pasted back in front
    EXPECT_EQ(application.clipboard().text(), "one");
    EXPECT_EQ(readBytes(file), "one two\n");
}

// The keys a student of today expects beside the given ones: Ctrl-Z undoes step after step (a
// run of typing is one step), Ctrl-Y redoes what was undone, Ctrl-F finds, Ctrl-S saves as F2
// does; with nothing to redo, Ctrl-Y deletes the line as it always has.
TEST_F(EditorTest, CtrlZUndoesSeveralStepsCtrlYRedoesCtrlFFindsCtrlSSaves) {
    const fs::path file = write("t.txt", "one\ntwo\nthree\n");
    edit(file,
         "End \" 1\" Down End Backspace Down Home \"3 \" "  // three changes
         "Ctrl-Z Ctrl-Z Ctrl-Z Ctrl-Y Ctrl-S");             // all undone, the first redone
    EXPECT_EQ(readBytes(file), "one 1\ntwo\nthree\n");
    EXPECT_FALSE(editor().modified());
    play("Ctrl-Y Ctrl-Y Ctrl-S");  // the other two redone
    EXPECT_EQ(readBytes(file), "one 1\ntw\n3 three\n");
    play("Ctrl-Y Ctrl-S");  // nothing left to redo: the cursor's line goes
    EXPECT_EQ(readBytes(file), "one 1\ntw\n");
    play("Ctrl-Home Ctrl-F \"tw\" Enter \"x\" F2");  // found and selected, typed over
    EXPECT_EQ(readBytes(file), "one 1\nx\n");
    // Every step back to the file as read (typing over the found text: its deletion, the "x").
    play("Ctrl-Z Ctrl-Z Ctrl-Z Ctrl-Z Ctrl-Z Ctrl-Z F2");
    EXPECT_EQ(readBytes(file), "one\ntwo\nthree\n");
}

struct DesktopStub : DesktopClipboard {
    std::optional<std::string> text() override { return held; }
    void setText(const std::string& utf8) override { held = utf8; }
    std::optional<std::string> held;
};

TEST_F(EditorTest, CopiesReachTheDesktopInUtf8AndOtherProgramsCopiesArePasted) {
    DesktopStub desktop;
    application.clipboard().connect(&desktop);
    const fs::path file = write("t.txt", "Модель\r\n"_cp866);
    edit(file, "Shift-End Ctrl-Ins");
    EXPECT_EQ(desktop.held, "Модель");
    desktop.held = "Ряд\r\nдва";  // copied by another program
    // End drops the selection left by Shift-End; otherwise the paste would replace "Модель". The
    // desktop's UTF-8 is converted to CP866, and the line's own CR LF ends up behind "два".
    play("End Shift-Ins F2");
    EXPECT_EQ(readBytes(file), "МодельРяд\r\nдва\r\n"_cp866);
}

TEST_F(EditorTest, DraggingTheTitleMovesTheWindowAndTheCornerResizesIt) {
    EditorWindow window(CellRect{10, 5, 50, 15}, "t.txt", TextBuffer::fromBytes("text\n"));
    const auto mouse = [&](MouseEvent::Kind kind, int column, int row) {
        Event event = mouseEvent(kind, column, row);
        window.handleEvent(event, application);
    };
    mouse(MouseEvent::Kind::Down, 20, 5);  // the title row
    // Both edges move by the distance of the pointer, 5 columns and 3 rows, so the size stays the
    // same.
    mouse(MouseEvent::Kind::Move, 25, 8);
    mouse(MouseEvent::Kind::Up, 25, 8);
    EXPECT_EQ(window.bounds(), (CellRect{15, 8, 55, 18}));
    mouse(MouseEvent::Kind::Down, 55, 18);  // the lower right corner
    mouse(MouseEvent::Kind::Move, 70, 30);  // beyond the desktop: stops at its edge
    mouse(MouseEvent::Kind::Up, 70, 30);
    EXPECT_EQ(window.bounds(), (CellRect{15, 8, 70, 24}));
    mouse(MouseEvent::Kind::Down, 70, 24);
    mouse(MouseEvent::Kind::Move, 1, 1);  // never smaller than a usable window
    EXPECT_EQ(window.bounds().width(), 16);
    EXPECT_EQ(window.bounds().height(), 6);
}

TEST_F(EditorTest, DraggingTheScrollBarThumbsScrollsTheText) {
    std::string lines;
    for (int i = 0; i < 20; ++i) lines += "abcdefghij";  // 200 columns
    for (int i = 2; i <= 100; ++i) lines += "\nline " + std::to_string(i);
    // Rows 6..14 and columns 11..49 inside; the vertical bar in column 50, the horizontal one
    // in row 15 from column 23 to 48.
    EditorWindow window(CellRect{10, 5, 50, 15}, "t.txt", TextBuffer::fromBytes(lines));
    // Drawn after each event, since no application loop does it here and the checks read the
    // screen.
    const auto mouse = [&](MouseEvent::Kind kind, int column, int row) {
        Event event = mouseEvent(kind, column, row);
        window.handleEvent(event, application);
        window.draw(pc.console, true, application.commands());
    };
    const auto shown = [&](int row) { return rows(row, row); };
    mouse(MouseEvent::Kind::Down, 50, 7);  // the thumb, at the top
    mouse(MouseEvent::Kind::Move, 50, 13);
    EXPECT_NE(shown(6).find("line 92"), std::string::npos) << shown(6);  // the last page
    EXPECT_NE(shown(14).find("line 100"), std::string::npos) << shown(14);
    mouse(MouseEvent::Kind::Move, 50, 2);  // beyond the bar: stops at its end
    EXPECT_NE(shown(7).find("line 2 "), std::string::npos) << shown(7);
    mouse(MouseEvent::Kind::Move, 50, 10);
    EXPECT_NE(shown(6).find("line 47"), std::string::npos) << shown(6);
    EXPECT_EQ(pc.console.cellAt(50, 10).code, 0xFE);  // the thumb under the pointer
    mouse(MouseEvent::Kind::Up, 50, 10);
    mouse(MouseEvent::Kind::Move, 50, 13);  // released: the text stays
    EXPECT_NE(shown(6).find("line 47"), std::string::npos) << shown(6);

    // A page is the 9 visible lines, from 47 to 38. The thumb follows: 37 * 6 / 91 = 2.4 rounds to
    // 2 steps, row 9, and so the next press there takes hold of the thumb instead of paging.
    mouse(MouseEvent::Kind::Down, 50, 9);  // above the thumb: a page up
    mouse(MouseEvent::Kind::Up, 50, 9);
    EXPECT_NE(shown(6).find("line 38"), std::string::npos) << shown(6);
    EXPECT_EQ(pc.console.cellAt(50, 9).code, 0xFE);
    mouse(MouseEvent::Kind::Down, 50, 9);  // the thumb again, back to the top
    mouse(MouseEvent::Kind::Move, 50, 7);
    mouse(MouseEvent::Kind::Up, 50, 7);
    EXPECT_NE(shown(6).find("abcdefghij"), std::string::npos) << shown(6);

    mouse(MouseEvent::Kind::Down, 24, 15);  // the horizontal thumb, at the left
    mouse(MouseEvent::Kind::Move, 47, 15);  // the right end: the end of the longest line shows
    mouse(MouseEvent::Kind::Up, 47, 15);
    // The text area is 39 columns wide and the end of the 200 columns is shown with one blank
    // behind it: the last 38 characters, from a "c" on, and a space.
    EXPECT_NE(shown(6).find("cdefghijabcdefghijabcdefghijabcdefghij "), std::string::npos)
        << shown(6);
}

TEST_F(EditorTest, ATabReachesTheNextStopOfEightAndIsSavedAsATab) {
    const fs::path file = write("t.txt", "a\tb\r\n");
    runToTheEnd([&] { openEditorWindow(application, file); });
    pc.backend.keys("End");
    then([&] {
        EXPECT_TRUE(rows(3, 3).starts_with("║a       b ")) << rows(3, 3);
        EXPECT_EQ(pc.display.text().cursorColumn() + 1, 11);  // after "b", at screen column 11
    });
    // The tab fills screen columns 3 to 9. A click at 6 puts the cursor in front of it, giving
    // "ax"; the tab shrinks by one cell and "b" stays in column 10, where the second click puts
    // "y" before it.
    play("click 6 3 \"x\" click 10 3 \"y\" F2");  // in the tab's cells, then on "b"
    EXPECT_EQ(readBytes(file), "ax\tyb\r\n");
}

TEST_F(EditorTest, TypingAWordIsUndoneAtOnce) {
    const fs::path file = write("t.txt", "x\n");
    edit(file, "End \"abc\" Ctrl-U F2");
    EXPECT_EQ(readBytes(file), "x\n");
    // Y overwrites the x; Z meets the end of the line and is added, leaving the line break in
    // place.
    play("Home Ins \"YZ\" F2");  // overwriting
    EXPECT_EQ(readBytes(file), "YZ\n");
}

TEST_F(EditorTest, TheMousePlacesTheCursorSelectsAndScrolls) {
    std::string lines;
    for (int i = 1; i <= 60; ++i) lines += "line " + std::to_string(i) + "\n";
    const fs::path file = write("t.txt", lines);
    edit(file, "click 6 4 \"#\" wheel 10");
    then([&] {
        EXPECT_TRUE(rows(3, 3).starts_with("║line 31")) << rows(3, 3);  // 3 lines a step
    });
    play("wheel -10 F2");
    EXPECT_TRUE(readBytes(file).starts_with("line 1\nline#"));  // row 4 is the second line
}

// Whoever keeps a lock on the file is told of a save while the new text stands complete beside
// the old file, before it takes the name.
TEST_F(EditorTest, ASaveTellsItsOwnerTheTemporaryBeforeItReplacesTheFile) {
    const fs::path file = write("Otchet.txt", "old\r\n");
    edit(file, "Ctrl-End \"new\" ");
    std::vector<std::string> told;
    editor().beforeReplace = [&](const fs::path& replaced, const fs::path& temporary) {
        told.push_back(replaced.string());
        EXPECT_TRUE(fs::equivalent(temporary.parent_path(), folder.path()));
        EXPECT_EQ(readBytes(temporary), "old\r\nnew");
        EXPECT_EQ(readBytes(file), "old\r\n");
    };
    play("F2");
    EXPECT_EQ(told, std::vector<std::string>{file.string()});
    EXPECT_EQ(readBytes(file), "old\r\nnew");
}

TEST_F(EditorTest, AFailedSaveSaysWhyAndLeavesTheDiskAsItWas) {
    const fs::path sub = folder / "sub";
    fs::create_directories(sub);
    const fs::path file = sub / "t.txt";
    std::ofstream(file) << "old\n";
    edit(file, "\"new \"");
    // With the folder moved away and a plain file under its name, the path cannot be written by
    // root either, so this test needs no skip.
    fs::rename(sub, folder / "moved");
    std::ofstream(sub) << "a file where the folder was";
    pc.backend.keys("F2");
    then([&] { EXPECT_NE(rows(1, 25).find("Не удается записать файл"), std::string::npos); });
    play("Enter");
    EXPECT_TRUE(editor().modified());
    EXPECT_EQ(readBytes(sub), "a file where the folder was");
    EXPECT_EQ(readBytes(folder / "moved" / "t.txt"), "old\n");
}

TEST_F(EditorTest, AReadOnlyFolderKeepsTheOldFile) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    const fs::path sub = folder / "ro";
    fs::create_directories(sub);
    std::ofstream(sub / "t.txt") << "old\n";
    edit(sub / "t.txt", "\"new \"");
    // The file itself stays writable, but no entry can be made in its folder. That the old text
    // survives shows that saving does not write into the file in place. The single entry counted
    // below means no partial copy is left behind.
    fs::permissions(sub, fs::perms::owner_read | fs::perms::owner_exec);
    play("F2 Enter");
    fs::permissions(sub, fs::perms::owner_all);
    EXPECT_EQ(readBytes(sub / "t.txt"), "old\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(sub), fs::directory_iterator()), 1);
}

// Save as: the file dialog in its save form, on a folder with a subfolder and a file of its own.
class SaveAsTest : public EditorTest {
protected:
    // Leaves "text!" unsaved in a window on t.txt, while the disk still has "text". The dialog's
    // list is then "..", "Sub/", "old.txt", "t.txt".
    SaveAsTest() {
        fs::create_directories(folder / "Sub");
        write("old.txt", "old\n");
        edit(write("t.txt", "text\n"), "End \"!\"");
    }
    void saveAs(std::string_view keys) {
        // Added behind what a test has queued already, so a test can queue the first keys and a
        // check of the open dialog and pass the remaining keys here.
        pc.backend.keys(keys);
        runToTheEnd([&] { editor().handleCommand(command::SaveAs, application); });
    }
};

TEST_F(SaveAsTest, ANewNameInAFolderChosenFromTheListIsWrittenThere) {
    pc.backend.keys("Alt-F Down Enter");  // "..", then "Sub/"
    then([&] {
        EXPECT_NE(rows(20, 20).find(pathText(folder / "Sub")), std::string::npos) << rows(20, 20);
        EXPECT_NE(rows(5, 5).find("t.txt"), std::string::npos) << rows(5, 5);  // still offered
    });
    // Shift-Tab goes from the list back to the name, which is selected, so typing replaces the
    // offered t.txt.
    saveAs("Shift-Tab \"new.txt\" Enter");
    EXPECT_EQ(readBytes(folder / "Sub" / "new.txt"), "text!\n");
    EXPECT_EQ(readBytes(folder / "t.txt"), "text\n");
    EXPECT_EQ(editor().file(), folder / "Sub" / "new.txt");
    EXPECT_EQ(editor().title(), pathText(folder / "Sub" / "new.txt"));
    EXPECT_FALSE(editor().modified());
}

TEST_F(SaveAsTest, AnExistingFileIsReplacedOnlyWhenTheUserAgrees) {
    pc.backend.keys("\"old.txt\" Enter");
    then([&] { EXPECT_NE(rows(1, 25).find("уже есть. Заменить?"), std::string::npos); });
    saveAs("Esc Esc");  // not replaced, and the dialog given up
    EXPECT_EQ(readBytes(folder / "old.txt"), "old\n");
    EXPECT_EQ(editor().file(), folder / "t.txt");
    EXPECT_TRUE(editor().modified());

    saveAs("Alt-F End Enter Enter");  // "t.txt" is last; then "Да"
    EXPECT_EQ(readBytes(folder / "t.txt"), "text!\n");
    saveAs("\"old.txt\" Enter Enter");
    EXPECT_EQ(readBytes(folder / "old.txt"), "text!\n");
    EXPECT_EQ(editor().file(), folder / "old.txt");
}

TEST_F(SaveAsTest, SavingAsTheSameFileAsksWhenItChangedOnDisk) {
    write("t.txt", "changed\n");
    // "t.txt": replace it, but not write over, and no other name either.
    saveAs("Alt-F End Enter Enter Enter Esc");
    EXPECT_EQ(readBytes(folder / "t.txt"), "changed\n");
    EXPECT_TRUE(editor().modified());
    saveAs("Alt-F End Enter Enter Shift-Tab Enter");
    EXPECT_EQ(readBytes(folder / "t.txt"), "text!\n");
}

TEST_F(SaveAsTest, ANameInAFolderThatIsNotThereIsRefusedAndTheDialogStays) {
    pc.backend.keys("\"nothere/new.txt\" Enter");
    then([&] { EXPECT_NE(rows(1, 25).find("Нет такой папки"), std::string::npos); });
    saveAs("Enter Esc");
    EXPECT_FALSE(fs::exists(folder / "nothere"));
    EXPECT_EQ(editor().file(), folder / "t.txt");
}

TEST_F(EditorTest, AChangedWindowAsksBeforeItCloses) {
    const fs::path file = write("t.txt", "x\n");
    runToTheEnd([&] { openEditorWindow(application, file); });
    pc.backend.keys("\"1\" Alt-F3");
    then([&] { EXPECT_NE(rows(1, 25).find("изменен. Сохранить?"), std::string::npos); });
    play("Esc");  // Cancel: stays
    ASSERT_EQ(application.windows().size(), 1u);
    play("Alt-F3 Tab Enter");  // No: closes, nothing written
    EXPECT_TRUE(application.windows().empty());
    EXPECT_EQ(readBytes(file), "x\n");
    edit(file, "\"2\" Alt-F3 Enter");  // Yes: saved, closed
    EXPECT_TRUE(application.windows().empty());
    EXPECT_EQ(readBytes(file), "2x\n");
}

// Another program appends to the file while the window is open: the same size and second as
// the text read, so only the bytes tell the change. "Нет" is the default, and it offers the
// save-as form.
TEST_F(EditorTest, AFileChangedOnDiskIsWrittenOverOnlyWhenTheUserAgrees) {
    const fs::path file = write("t.txt", "one\n");
    edit(file, "\"1\"");
    std::ofstream(file, std::ios::binary) << "two\n";
    pc.backend.keys("F2");
    then([&] {
        EXPECT_NE(rows(1, 25).find("изменен на диске после открытия. Записать"), std::string::npos)
            << rows(1, 25);
    });
    pc.backend.keys("Enter");  // No
    then([&] { EXPECT_NE(rows(1, 25).find("Сохранить как"), std::string::npos) << rows(1, 25); });
    play("Esc");  // the other name given up too
    EXPECT_EQ(readBytes(file), "two\n");
    EXPECT_TRUE(editor().modified());
    EXPECT_EQ(editor().text().toBytes(), "1one\n");
    play("F2 Shift-Tab Enter");  // Yes
    EXPECT_EQ(readBytes(file), "1one\n");
    EXPECT_FALSE(editor().modified());
    play("\"2\" F2");  // its own file again: no question
    EXPECT_EQ(readBytes(file), "12one\n");
}

TEST_F(EditorTest, KeepingAFileChangedOnDiskKeepsTheWindowOpen) {
    const fs::path file = write("t.txt", "one\n");
    edit(file, "\"1\"");
    std::ofstream(file, std::ios::binary) << "one\nappended\n";
    play("Alt-F3 Enter Enter Esc");  // save: Yes; write over: No; another name: none
    ASSERT_EQ(application.windows().size(), 1u);
    EXPECT_EQ(readBytes(file), "one\nappended\n");
    play("Alt-F3 Enter Shift-Tab Enter");  // Yes, Yes
    EXPECT_TRUE(application.windows().empty());
    EXPECT_EQ(readBytes(file), "1one\n");
}

// Two Enters keep both texts: the appended file as it is, the window's text under the name given.
TEST_F(EditorTest, AFileChangedOnDiskIsKeptAndTheTextSavedUnderAnotherName) {
    const fs::path file = write("t.txt", "one\n");
    edit(file, "\"1\"");
    std::ofstream(file, std::ios::binary) << "one\nappended\n";
    play("F2 Enter Home Shift-End \"" + (folder / "mine.txt").string() + "\" Enter");
    EXPECT_EQ(readBytes(file), "one\nappended\n");
    EXPECT_EQ(readBytes(folder / "mine.txt"), "1one\n");
    EXPECT_FALSE(editor().modified());
    EXPECT_EQ(editor().file(), folder / "mine.txt");
}

TEST_F(EditorTest, AFileThatCannotBeReadGivesTheReasonAndNoWindow) {
    pc.backend.keys("");
    // The message comes up inside openEditorWindow, so this check and the Enter that closes the
    // box have to be queued before the call.
    then([&] { EXPECT_NE(rows(1, 25).find("Не удается прочитать файл"), std::string::npos); });
    pc.backend.keys("Enter");
    runToTheEnd([&] { EXPECT_FALSE(openEditorWindow(application, folder / "missing.txt")); });
    EXPECT_TRUE(application.windows().empty());
}

TEST_F(EditorTest, WindowsAreSwitchedZoomedMovedAndTheirCommandsFollowTheFocus) {
    const fs::path a = write("a.txt", "a\n"), b = write("b.txt", "b\n");
    runToTheEnd([&] {
        openEditorWindow(application, a, CellRect{1, 2, 40, 12});
        openEditorWindow(application, b, CellRect{20, 8, 70, 20});
    });
    EXPECT_TRUE(application.commands().enabled(command::Save));
    play("F6");
    EXPECT_EQ(dynamic_cast<EditorWindow&>(*application.activeWindow()).file(), a);
    play("F5");
    EXPECT_EQ(application.activeWindow()->bounds(), application.desktopArea());
    play("F5 click 20 2 wait 10");  // back, then press on the title row...
    const CellRect before = application.activeWindow()->bounds();
    EXPECT_EQ(before, (CellRect{1, 2, 40, 12}));
    // Two Right and one Down shift {1, 2, 40, 12} to {3, 3, 42, 13}, and Shift-Left draws the
    // right edge in to 41. Enter ends the moving, so the last Right goes to the text and the
    // bounds stay. Neither text was changed, so both windows close without a question.
    play("Ctrl-F5 Right Right Down Shift-Left Enter Right");  // moved, narrower, then editing
    EXPECT_EQ(application.activeWindow()->bounds(), (CellRect{3, 3, 41, 13}));
    play("Alt-F3 Alt-F3");
    EXPECT_TRUE(application.windows().empty());
    EXPECT_FALSE(application.commands().enabled(command::Save));
}

}  // namespace
}  // namespace platform::tui
