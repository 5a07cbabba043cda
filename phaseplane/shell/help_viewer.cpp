/*
 * Shows a text file in a scrolling box on the text screen until Esc. viewText paints the
 * background, reads the whole file into memory and then either runs a HelpViewer on its lines or
 * shows a message; both ways end in leaveTextScreen. Inside the viewer a key code becomes a move,
 * the move changes the position, and page and thumbs are painted again from that position. Top
 * line and column count from 1, so they are lowered by one wherever they index the text.
 */
#include "phaseplane/shell/help_viewer.h"

#include "phaseplane/shell/help_lines.h"
#include "phaseplane/shell/viewer_position.h"
#include "platform/console/boxes.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/dos_path.h"
#include "platform/text/program_directory.h"
#include "platform/text/text_lines.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace phaseplane {
namespace {

using namespace platform::literals;
using platform::makeAttribute;
namespace colour = platform::colour;

// The box: columns 5..75, rows 2..23; the text in columns 6..73, rows 3..22.
constexpr int boxLeft = 5, boxTop = 2, boxRight = 75, boxBottom = 23;
constexpr int textLeft = 6, textTop = 3;
// The scroll bars lie on the right and bottom border of the box itself, so they have to be drawn
// after the frame.
constexpr int barColumn = boxRight, barRow = boxBottom;

constexpr std::uint8_t borderAttribute = makeAttribute(colour::White, colour::LightGray);
constexpr std::uint8_t textAttribute = makeAttribute(colour::Black, colour::LightGray);
constexpr std::uint8_t passageAttribute = makeAttribute(colour::Yellow, colour::Blue);
constexpr std::uint8_t barAttribute = makeAttribute(colour::LightGray, colour::Blue);
constexpr char shading = char(177), thumb = char(254);

// A help text of some pages; a file far beyond that is no help file.
constexpr std::uintmax_t helpFileLimit = std::uintmax_t{1} << 20;

// Whatever goes wrong in resolving or reading comes back as nullopt, without the reason, so
// viewText has one message for every failure.
std::optional<std::vector<std::string>> readHelpFile(std::string_view fileName) {
    platform::Result<std::vector<std::string>> lines =
        platform::readTextLines(platform::resolveDosPath(platform::currentFolder(), fileName),
                                {helpMaxLines, helpMaxLineLength}, helpFileLimit);
    if (!lines.ok()) return std::nullopt;
    return std::move(lines).value();
}

// The way back to the program: cleared, white on black, the cursor as usual.
void leaveTextScreen(platform::Console& console) {
    console.normalCursor();
    console.fullScreenWindow();
    // Both colours are set before the clear, so that the screen is left in them and not in the
    // viewer's blue.
    console.textBackground(colour::Black);
    console.textColour(colour::White);
    console.clearScreen();
}

// Waits for one key of any kind and drops it; the caller then clears the screen.
void showMissingFile(platform::Console& console, platform::Keyboard& keyboard,
                     std::string_view fileName) {
    console.textBackground(colour::Blue);
    console.textColour(colour::Yellow);
    console.clearScreen();
    console.gotoXY(25, 10);
    console.write("Файл "_cp866 + std::string(fileName) + " не найден !!!"_cp866);
    console.gotoXY(33, 24);
    console.textColour(colour::Yellow + colour::Blink);
    console.write("Press any key ...");
    keyboard.readKeyEvent();
}

// Both ends are included: 5 to 75 writes 71 cells. `to` must not lie more than one below `from`,
// or the negative count turns into a huge string length.
void fillRow(platform::Console& console, int row, int from, int to, char c, std::uint8_t attr) {
    console.writeAt(from, row, std::string(to - from + 1, c), attr);
}

// Owns the lines but only refers to console and keyboard, which must outlive it. It leaves its
// picture on the screen when run returns; clearing is up to the caller.
class HelpViewer {
public:
    HelpViewer(platform::Console& console, platform::Keyboard& keyboard,
               std::vector<std::string> lines)
        : console_(console),
          keyboard_(keyboard),
          lines_(std::move(lines)),
          position_(int(lines_.size())) {}

    void run(std::string_view title);

private:
    void drawScreen(std::string_view title);
    void drawBox(std::string_view title);
    void drawScrollBars();
    void drawThumbs();
    void showPage();
    void showOwnHelp();
    std::size_t lengthOfTopLine() const;
    // The move a key code stands for; none for Esc, F1 and keys without a move.
    static std::optional<ViewerMove> moveOf(int code);

    platform::Console& console_;
    platform::Keyboard& keyboard_;
    std::vector<std::string> lines_;
    // Built from lines_.size(), so it must stay declared after lines_: members are initialised in
    // the order of declaration, and the constructor's own parameter is already moved from by then.
    ViewerPosition position_;
    // Zero means that no thumbs have been drawn yet; drawThumbs then has nothing to erase.
    int thumbRow_ = 0;
    int thumbColumn_ = 0;
};

void HelpViewer::run(std::string_view title) {
    drawScreen(title);
    for (;;) {
        // The viewer looks keys up by one code: the scan code of an extended key, else the
        // character.
        const platform::KeyEvent key = keyboard_.readKeyEvent();
        // Extended keys and characters share one number space from here on, so a character whose
        // code equals the scan code of F1 opens the help page too.
        const int code = key.extended() ? key.scan : key.code;
        if (code == platform::keys::Esc) return;
        // Handled before moveOf, which has no move for it. The help page puts back the cells it
        // covered, so nothing is redrawn here.
        if (code == platform::scan::F1) {
            showOwnHelp();
            continue;
        }
        const std::optional<ViewerMove> move = moveOf(code);
        if (!move) continue;
        // The page is repainted only when apply reports true; the thumbs are redrawn after every
        // recognised move, which costs just four cells.
        if (position_.apply(*move, lengthOfTopLine())) showPage();
        drawThumbs();
    }
}

std::optional<ViewerMove> HelpViewer::moveOf(int code) {
    // Plain characters with the same codes act alike ("P" is Down), as they always have.
    switch (code) {
        case platform::scan::Up: return ViewerMove::LineUp;
        case platform::scan::Down: return ViewerMove::LineDown;
        case platform::scan::PgUp: return ViewerMove::PageUp;
        case platform::scan::PgDn: return ViewerMove::PageDown;
        case platform::scan::CtrlHome: return ViewerMove::TextStart;
        case platform::scan::CtrlEnd: return ViewerMove::TextEnd;
        case platform::scan::Left: return ViewerMove::CharLeft;
        case platform::scan::Right: return ViewerMove::CharRight;
        case platform::scan::Home: return ViewerMove::LineStart;
        case platform::scan::End: return ViewerMove::LineEnd;
        default: return std::nullopt;
    }
}

std::size_t HelpViewer::lengthOfTopLine() const {
    const std::size_t index = std::size_t(position_.top()) - 1;
    return index < lines_.size() ? lines_[index].size() : 0;
}

// The order matters: the frame covers the shadow's inside, the bars cover two sides of the frame,
// and the thumbs sit on the bars. The cursor hidden here comes back in leaveTextScreen.
void HelpViewer::drawScreen(std::string_view title) {
    console_.hideCursor();
    platform::castShadow(console_, {boxLeft, boxTop, boxRight, boxBottom});
    drawBox(title);
    drawScrollBars();
    drawThumbs();
    showPage();
}

void HelpViewer::drawBox(std::string_view title) {
    for (int row = boxTop; row <= boxBottom; ++row) {
        fillRow(console_, row, boxLeft, boxRight, ' ', textAttribute);
    }
    // The right side and the bottom line become the scroll bars.
    platform::drawFrame(console_, {boxLeft, boxTop, boxRight, boxBottom},
                        platform::FrameLine::Double, borderAttribute);
    // Centres the title over the text width, one byte being one column in CP866: 20 characters
    // over 68 columns start at 5 + 24 = 29. The size is made an int first, so a title wider than
    // the page gives a negative offset and not a huge unsigned one.
    const int titleColumn = boxLeft + (ViewerPosition::pageWidth - int(title.size())) / 2;
    console_.writeAt(titleColumn, boxTop, title, borderAttribute);
}

// The vertical bar has its arrows in rows 3 and 22 with shading in 4..21; the horizontal one has
// them in columns 6 and 74 with shading in 7..73. The corner cell at 75, 23 stays part of the
// frame.
void HelpViewer::drawScrollBars() {
    console_.writeAt(barColumn, textTop, "\x1E", barAttribute);
    for (int row = textTop + 1; row < barRow - 1; ++row) {
        console_.writeAt(barColumn, row, std::string(1, shading), barAttribute);
    }
    console_.writeAt(barColumn, barRow - 1, "\x1F", barAttribute);
    console_.writeAt(textLeft, barRow, "\x11", barAttribute);
    fillRow(console_, barRow, textLeft + 1, barColumn - 2, shading, barAttribute);
    console_.writeAt(barColumn - 1, barRow, "\x10", barAttribute);
}

void HelpViewer::drawThumbs() {
    // The old thumbs are shaded over before the new ones are written, so a thumb that has not
    // moved still ends up visible. Row and column are set together, so testing the row covers
    // both.
    if (thumbRow_ != 0) {
        console_.writeAt(barColumn, thumbRow_, std::string(1, shading), barAttribute);
        console_.writeAt(thumbColumn_, barRow, std::string(1, shading), barAttribute);
    }
    thumbRow_ = position_.verticalThumbRow();
    thumbColumn_ = position_.horizontalThumbColumn();
    console_.writeAt(barColumn, thumbRow_, std::string(1, thumb), barAttribute);
    console_.writeAt(thumbColumn_, barRow, std::string(1, thumb), barAttribute);
}

void HelpViewer::showPage() {
    constexpr int width = ViewerPosition::pageWidth;
    for (int i = 0; i < ViewerPosition::pageHeight; ++i) {
        const int row = textTop + i;
        // Blanking the row first removes the rest of a longer line shown before, and leaves rows
        // past the end of the text or of their line empty.
        fillRow(console_, row, textLeft, textLeft + width - 1, ' ', textAttribute);
        const std::size_t index = std::size_t(position_.top() - 1 + i);
        if (index >= lines_.size()) continue;
        const std::string& line = lines_[index];
        const std::size_t from = std::size_t(position_.column() - 1);
        // A line that ends left of the view has nothing to show; without this test substr would
        // throw for a start beyond the end.
        if (from >= line.size()) continue;
        int column = textLeft;
        // The line is cut to the view before it is split, so markers use up width without being
        // shown: a passage with both markers in view leaves the row six characters shorter.
        // Scrolling sideways can also push a marker out of view.
        for (const LinePiece& piece : splitHighlight(std::string_view(line).substr(from, width))) {
            console_.writeAt(column, row, piece.text,
                             piece.highlighted ? passageAttribute : textAttribute);
            column += int(piece.text.size());
        }
    }
}

void HelpViewer::showOwnHelp() {
    // Saved before anything is drawn, and large enough for the window (10..70, 5..20) and its
    // shadow (12..71, 6..21) together. A larger or shifted window needs a larger region, or traces
    // remain after the restore.
    const platform::SavedCells saved = console_.saveRegion({10, 5, 72, 22});
    platform::drawShadow(console_, {12, 6, 71, 21});
    constexpr int left = 10, top = 5, right = 70, bottom = 20;
    constexpr std::uint8_t frame = makeAttribute(colour::White, colour::Blue);
    for (int row = top; row <= bottom; ++row) fillRow(console_, row, left, right, ' ', frame);
    platform::drawFrame(console_, {left, top, right, bottom}, platform::FrameLine::Double, frame);

    constexpr std::uint8_t yellow = makeAttribute(colour::Yellow, colour::Blue);
    constexpr std::uint8_t red = makeAttribute(colour::Red, colour::Blue);
    const struct {
        std::string text;
        std::uint8_t attribute;
    } lines[] = {
        {"  Этот Viewer предназначен для просмотра текстовых файлов"_cp866, yellow},
        {"          набитых в любом текстовом редакторе."_cp866, yellow},
        {"", yellow},
        {"                 Рабочие клавиши :"_cp866, red},
        {"PgUp,PgDn - листать страницами вверх,вниз."_cp866, yellow},
        {"\x18,\x19" + " - перемещать текс на одну строчку вверх,вниз."_cp866, yellow},
        {"\x1A,\x1B" + " - перемещать на один символ вправо,влево."_cp866, yellow},
        {"Home - перемещение в начало строки."_cp866, yellow},
        {"End - перемещение в конец строки."_cp866, yellow},
        {"Ctrl-Home - перемещение в начало текста."_cp866, yellow},
        {"Ctrl-End - перемещение в конец текста."_cp866, yellow},
        {"Esc - выход из Viewer"_cp866, yellow},
    };
    // The twelve lines fill rows 7..18, inside the border rows 5 and 20. From column 12 a line has
    // 58 columns before it would overwrite the right border at 70.
    int row = 7;
    for (const auto& line : lines) console_.writeAt(12, row++, line.text, line.attribute);
    console_.writeAt(42, bottom, " Нажмите либую клавишу ... "_cp866,
                     makeAttribute(colour::Black, colour::Blue) | colour::Blink);
    // Any key closes the page, Esc included; it is used up here and does not leave the viewer as
    // well.
    keyboard_.readKeyEvent();
    console_.restoreRegion(saved);
}

}  // namespace

void viewText(platform::Console& console, platform::Keyboard& keyboard, std::string_view title,
              std::string_view fileName) {
    console.fullScreenWindow();
    console.textBackground(colour::Blue);
    console.clearScreen();
    // The hint stands in row 25, below the box and its shadow, so the viewer never paints over it.
    // The three characters from column 20 lead straight to the text at 23.
    console.writeAt(20, 25, " F1", makeAttribute(colour::Red, colour::LightGray));
    console.writeAt(23, 25, " - Помощь по использованию Viewer. "_cp866, textAttribute);

    std::optional<std::vector<std::string>> lines = readHelpFile(fileName);
    if (lines) {
        HelpViewer(console, keyboard, std::move(*lines)).run(title);
    } else {
        showMissingFile(console, keyboard, fileName);
    }
    leaveTextScreen(console);
}

}  // namespace phaseplane
