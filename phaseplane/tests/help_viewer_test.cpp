/*
 * Runs the text viewer on a fake PC and checks the screens it shows. Each test writes its file
 * into a temporary current folder, queues the keys and calls viewText, which returns once the keys
 * have closed it. A hook copies the text screen whenever a key is awaited, so screens[0] is the
 * view before any key and screens[i] the view after i keys. What remains after the viewer has
 * closed is read from the display itself.
 */
#include "phaseplane/shell/help_viewer.h"

#include "phaseplane/tests/kit_fixture.h"
#include "platform/keyboard/keyboard.h"
#include "platform/testing/golden_screen.h"
#include "platform/testing/temporary_folder.h"
#include "platform/text/cp866_literal.h"

#include <gtest/gtest.h>

#include <fstream>

namespace phaseplane {
namespace {

using namespace platform::literals;
using namespace phaseplane::testing;
using platform::KeyEvent;
namespace scan = platform::scan;

const KeyEvent esc = charKey(27);

class HelpViewerTest : public ::testing::Test {
protected:
    // Binary mode writes the CR LF pairs unchanged. The stream is a temporary, so the file is
    // closed before the viewer opens it.
    void writeFile(const std::string& name, const std::string& text) {
        std::ofstream(folder.path() / name, std::ios::binary) << text;
    }
    // The number in each line tells from the top row alone how far the page has scrolled.
    void writeNumberedLines(const std::string& name, int count) {
        std::string text;
        for (int i = 1; i <= count; ++i) text += "line " + std::to_string(i) + "\r\n";
        writeFile(name, text);
    }
    // Runs the viewer on the keys; the screens it waited on are kept in `keys`.
    void view(const std::string& name, std::vector<KeyEvent> keyList) {
        // The hook must be in place before viewText starts, or the first screen would be missed.
        // The key list has to end by closing the viewer, as viewText runs until then.
        pc.backend.onWait = [this] { screens.push_back(pc.display.text()); };
        pc.backend.keys(keyList);
        viewText(pc.console, pc.keyboard, "Помощь"_cp866, name);
    }
    // The text shown in row r of the page (1..20), without trailing blanks.
    std::string pageRow(std::size_t screenIndex, int r) const {
        // Page row 1 is screen row 3, and columns 6 to 73 give the 68 characters of the page. For
        // a blank row find_last_not_of returns npos, and npos + 1 wraps to 0, which yields an
        // empty string.
        std::string text = rowText(screens.at(screenIndex), 2 + r, 6, 73);
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }

    // The order of these members matters: `current` is built from the folder's path, and
    // destruction in reverse order ends it before the folder goes.
    platform::testing::TemporaryFolder folder{"phaseplane"};
    platform::testing::CurrentFolder current{folder.path()};
    platform::testing::FakePc pc;
    // screens[i]: the text screen when the viewer waited for key i.
    std::vector<platform::TextScreen> screens;
};

TEST_F(HelpViewerTest, ShowsTheBoxTitleAndFirstPage) {
    writeNumberedLines("MAIN.HLP", 30);
    view("MAIN.HLP", {esc});
    const platform::TextScreen& shown = screens[0];
    // The page, the title, both scroll bars with their thumbs at the start, the shadow and the
    // hint; d the desktop, b the box, w its frame, s the shadow, f the hint's key.
    const platform::testing::ScreenCells cells = platform::testing::cellsOf(shown);
    // Thirty lines are more than the 20 rows of the page, so the picture shows a full page with
    // more text below it.
    EXPECT_TRUE(platform::testing::sameLines(platform::testing::screenText(cells),
                                             platform::testing::golden(R"(

    ╔══════════════════════════════Помощь═════════════════════════════════╗
    ║line 1                                                               ▲
    ║line 2                                                               ■
    ║line 3                                                               ▒
    ║line 4                                                               ▒
    ║line 5                                                               ▒
    ║line 6                                                               ▒
    ║line 7                                                               ▒
    ║line 8                                                               ▒
    ║line 9                                                               ▒
    ║line 10                                                              ▒
    ║line 11                                                              ▒
    ║line 12                                                              ▒
    ║line 13                                                              ▒
    ║line 14                                                              ▒
    ║line 15                                                              ▒
    ║line 16                                                              ▒
    ║line 17                                                              ▒
    ║line 18                                                              ▒
    ║line 19                                                              ▒
    ║line 20                                                              ▼
    ╚◄■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒►╝

                    F1 - Помощь по использованию Viewer.)")));
    // The high digit of an attribute is the background and the low one the text colour: 0x17 is
    // light grey on blue, 0x74 red on light grey.
    EXPECT_TRUE(platform::testing::sameLines(
        platform::testing::screenAttributes(
            cells, {{'d', 0x17}, {'s', 0x07}, {'b', 0x70}, {'w', 0x7F}, {'f', 0x74}}),
        platform::testing::golden(R"(

ddddwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww
ddddwbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbdss
ddddwbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbdss
ddddwbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbdss
ddddwbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbdss
ddddwbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbdss
ddddwbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbdss
ddddwbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbdss
ddddwbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbdss
ddddwbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbdss
ddddwbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbdss
ddddwbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbdss
ddddwbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbdss
ddddwbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbdss
ddddwbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbdss
ddddwbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbdss
ddddwbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbdss
ddddwbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbdss
ddddwbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbdss
ddddwbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbdss
ddddwbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbdss
ddddwdddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddwss
ddddddsssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss
dddddddddddddddddddfffbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb)")));
    EXPECT_EQ(shown.cursorShape(), platform::CursorShape::Hidden);
}

// The file is written in lower case and asked for in upper case, so on a case-sensitive file
// system an exact open would fail.
TEST_F(HelpViewerTest, FindsTheFileWithoutRegardToCase) {
    writeNumberedLines("main.hlp", 3);
    view("MAIN.HLP", {esc});
    EXPECT_EQ(pageRow(0, 1), "line 1");
}

TEST_F(HelpViewerTest, ShortFileKeepsItsFirstPage) {
    writeNumberedLines("short.txt", 4);
    view("short.txt", {extendedKey(scan::Down), extendedKey(scan::PgDn), extendedKey(scan::CtrlEnd),
                       extendedKey(scan::Up), esc});
    // Screen 0 precedes the keys and screens 1 to 4 follow one key each; none of them may move a
    // text that fits on the page.
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(pageRow(i, 1), "line 1") << "after key " << i;
        EXPECT_EQ(pageRow(i, 4), "line 4");
        EXPECT_EQ(pageRow(i, 5), "");
    }
}

TEST_F(HelpViewerTest, ScrollsALongFile) {
    writeNumberedLines("long.txt", 100);
    view("long.txt",
         {extendedKey(scan::Down), extendedKey(scan::PgDn), extendedKey(scan::PgUp),
          extendedKey(scan::CtrlEnd), extendedKey(scan::CtrlHome), charKey('P'),
          extendedKey(scan::Right), extendedKey(scan::End), extendedKey(scan::Home), esc});
    EXPECT_EQ(pageRow(1, 1), "line 2");
    EXPECT_EQ(pageRow(2, 1), "line 22");
    EXPECT_EQ(pageRow(3, 1), "line 2");
    // Ctrl-End leaves the last six lines at the top of the page: 100 - 5 = 95.
    EXPECT_EQ(pageRow(4, 1), "line 95");
    EXPECT_EQ(pageRow(4, 6), "line 100");
    EXPECT_EQ(pageRow(4, 7), "");
    // cell counts from 0, unlike rowText and attributeAt, so this is column 75, row 21. Code 254
    // is the square of the thumb in CP866.
    EXPECT_EQ(screens[4].cell(74, 20).code, 254);  // thumb at the bottom, row 21
    // Ctrl-Home goes back to the first line. The letter sent next has code 0x50, which is also the
    // scan code of the Down arrow.
    EXPECT_EQ(pageRow(5, 1), "line 1");
    EXPECT_EQ(pageRow(6, 1), "line 2");  // a typed "P" acts as Down
    EXPECT_EQ(pageRow(7, 1), "ine 2");
    EXPECT_EQ(pageRow(8, 1), "2");  // End: from the last character of the top line
    // Home returns to the first column but keeps the line reached.
    EXPECT_EQ(pageRow(9, 1), "line 2");
}

TEST_F(HelpViewerTest, HighlightedPassageAndLongLines) {
    // The second line has 99 + 3 = 102 characters, more than the page can show at once.
    writeFile("marked.txt", "Press #{#F1#}# for help\r\n" + std::string(99, 'a') + "bcd\r\n");
    std::vector<KeyEvent> right(9, extendedKey(scan::Right));
    right.push_back(esc);
    view("marked.txt", right);
    EXPECT_EQ(pageRow(0, 1), "Press F1 for help");
    // "Press " fills columns 6 to 11, so the highlighted "F1" stands in columns 12 and 13 and
    // plain text resumes at 14.
    EXPECT_EQ(attributeAt(screens[0], 12, 3), 0x1E);  // "F1" yellow on blue
    EXPECT_EQ(attributeAt(screens[0], 14, 3), 0x70);
    EXPECT_EQ(pageRow(0, 2), std::string(68, 'a'));
    // The opening marker scrolled out of view: the rest is shown plainly.
    EXPECT_EQ(pageRow(9, 1), "F1 for help");
    EXPECT_EQ(attributeAt(screens[9], 6, 3), 0x70);
    EXPECT_EQ(pageRow(9, 2), std::string(68, 'a'));
}

TEST_F(HelpViewerTest, LineBeyondAHundredCharactersIsCut) {
    writeFile("wide.txt", std::string(99, 'a') + "bcd\r\n");
    std::vector<KeyEvent> right(100, extendedKey(scan::Right));
    right.push_back(esc);
    view("wide.txt", right);
    // Only the first 100 characters are kept, 99 times "a" and the "b". After 97 steps the last
    // three remain, "aab", and after 100 nothing does; "c" and "d" never appear.
    EXPECT_EQ(pageRow(97, 1), "aab");
    EXPECT_EQ(pageRow(98, 1), "ab");
    EXPECT_EQ(pageRow(100, 1), "");
}

// F1 lays the viewer's own help over the page and the next key, here "x", takes it away without
// any other effect.
TEST_F(HelpViewerTest, OwnHelpPageComesAndGoes) {
    writeNumberedLines("MAIN.HLP", 30);
    view("MAIN.HLP", {extendedKey(scan::F1), charKey('x'), esc});
    const platform::TextScreen& help = screens[1];
    // Code 201 is the upper left corner of a double frame in CP866, here at column 10, row 5.
    EXPECT_EQ(help.cell(9, 4).code, 201);
    EXPECT_EQ(rowText(help, 10, 29, 44), "Рабочие клавиши "_cp866.view());
    EXPECT_EQ(rowText(help, 20, 43, 49), "Нажмите"_cp866.view());
    // Black on blue with the top bit set, which VGA text modes show as blinking by default.
    EXPECT_EQ(attributeAt(help, 43, 20), 0x90);
    EXPECT_EQ(help.cell(11, 11).code, 0x18);
    EXPECT_EQ(screens[2].cells().size(), screens[0].cells().size());
    // Every cell, character and attribute, must be as it was before F1. This form of std::equal
    // reads as many cells from the second screen as the first has, hence the size check before it.
    EXPECT_TRUE(std::equal(screens[2].cells().begin(), screens[2].cells().end(),
                           screens[0].cells().begin()));
}

TEST_F(HelpViewerTest, EscLeavesABlackScreen) {
    writeNumberedLines("MAIN.HLP", 30);
    view("MAIN.HLP", {esc});
    // Read from the display and not from screens, whose last entry was taken before Esc was
    // handled.
    EXPECT_EQ(rowText(pc.display.text(), 3), std::string(80, ' '));
    EXPECT_EQ(attributeAt(pc.display.text(), 40, 12), 0x0F);
    EXPECT_EQ(pc.display.text().cursorShape(), platform::CursorShape::Normal);
}

TEST_F(HelpViewerTest, MissingFileIsReported) {
    // No Esc is queued: one key of any kind dismisses the message and ends the call.
    view("NOWHERE.HLP", {charKey(' ')});
    const platform::TextScreen& shown = screens[0];
    const std::string message = "Файл NOWHERE.HLP не найден !!!"_cp866;
    EXPECT_EQ(rowText(shown, 10, 25, 24 + int(message.size())), message);
    EXPECT_EQ(rowText(shown, 24, 33, 49), "Press any key ...");
    EXPECT_EQ(attributeAt(shown, 33, 24), 0x9E);
    EXPECT_EQ(rowText(pc.display.text(), 10), std::string(80, ' '));
    // The key must have been consumed, so that it can't reach whatever reads the keyboard next.
    EXPECT_EQ(pc.backend.keysLeft(), 0);
}

}  // namespace
}  // namespace phaseplane
