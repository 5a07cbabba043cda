/*
 * Turns text and window commands into cells of the TextScreen, and passes sound and delay to the
 * machine. The one cursor is the screen's, counted from 0: gotoXY sets it, and whereX and whereY
 * derive the window position from it. Written characters go through putCharacter and newLine,
 * which wrap and scroll inside window_, while the direct cell calls use screen coordinates and
 * leave the cursor alone.
 */
#include "platform/console/console.h"

#include <algorithm>

namespace platform {

namespace {

constexpr std::uint8_t bellCode = 7;
constexpr std::uint8_t backspaceCode = 8;
constexpr std::uint8_t lineFeedCode = 10;
constexpr std::uint8_t carriageReturnCode = 13;

constexpr int bellFrequencyHz = 800;
constexpr int bellDurationMs = 150;

bool fitsOnScreen(const CellRect& rect) {
    return rect.left >= 1 && rect.top >= 1 && rect.right <= TextScreen::columns &&
           rect.bottom <= TextScreen::rows && rect.left <= rect.right && rect.top <= rect.bottom;
}

// A rectangle wholly off the screen comes out with swapped corners, so the caller must check its
// width and height.
CellRect clippedToScreen(CellRect rect) {
    rect.left = std::max(rect.left, 1);
    rect.top = std::max(rect.top, 1);
    rect.right = std::min(rect.right, TextScreen::columns);
    rect.bottom = std::min(rect.bottom, TextScreen::rows);
    return rect;
}

}  // namespace

Console::Console(TextScreen& screen, PauseAndSound& machine) : screen_(screen), machine_(machine) {}

void Console::window(int left, int top, int right, int bottom) {
    const CellRect rect{left, top, right, bottom};
    if (!fitsOnScreen(rect)) return;
    // Must be set before gotoXY, which measures against the new window.
    window_ = rect;
    gotoXY(1, 1);
}

void Console::gotoXY(int column, int row) {
    if (column < 1 || row < 1 || column > window_.width() || row > window_.height()) return;
    // Both the window's edge and the column count from 1, the screen from 0: column 3 in a window
    // at 10 is 10 + 3 - 2 = 11.
    screen_.setCursor(window_.left + column - 2, window_.top + row - 2);
}

int Console::whereX() const { return screen_.cursorColumn() + 2 - window_.left; }
int Console::whereY() const { return screen_.cursorRow() + 2 - window_.top; }

void Console::textColour(int colour) {
    // Bit 7 comes from the new colour, so 0x9E with colour 7 becomes 0x17. With blink off that bit
    // is the bright background, so textBackground has to come after textColour.
    attribute_ = static_cast<std::uint8_t>((attribute_ & 0x70) | (colour & 0x8F));
}

void Console::textBackground(int colour) {
    attribute_ = static_cast<std::uint8_t>((attribute_ & 0x8F) | ((colour & 0x07) << 4));
    // Colour 9 on 0x07 gives 0x17 above and 0x97 here. With blink on, bit 7 is left alone.
    if (!screen_.blinkEnabled())
        attribute_ = static_cast<std::uint8_t>((attribute_ & 0x7F) | ((colour & 0x08) << 4));
}

void Console::write(std::string_view text) {
    for (const char character : text) {
        const auto code = static_cast<std::uint8_t>(character);
        switch (code) {
            case carriageReturnCode: gotoXY(1, whereY()); break;
            case lineFeedCode: newLine(); break;
            case bellCode: bell(); break;
            case backspaceCode:
                if (whereX() > 1) gotoXY(whereX() - 1, whereY());
                break;
            default: putCharacter(code); break;
        }
    }
}

void Console::writeLine(std::string_view text) {
    write(text);
    write("\r\n");
}

// Wraps as soon as the last column is filled, not at the next character. A writeLine exactly as
// wide as the window thus leaves an empty row, and a character in the bottom right corner scrolls
// at once.
void Console::putCharacter(std::uint8_t code) {
    screen_.setCell(screen_.cursorColumn(), screen_.cursorRow(), TextCell{code, attribute_});
    if (whereX() < window_.width()) {
        gotoXY(whereX() + 1, whereY());
        return;
    }
    gotoXY(1, whereY());
    newLine();
}

// Keeps the column, so a line feed alone doesn't return to the left edge.
void Console::newLine() {
    if (whereY() < window_.height()) {
        gotoXY(whereX(), whereY() + 1);
        return;
    }
    scrollWindowUp(1);
}

void Console::scrollWindowUp(int fromRow) {
    const int firstRow = window_.top + fromRow - 1;
    // Top to bottom, so that each row is read before it is overwritten.
    for (int row = firstRow; row < window_.bottom; ++row)
        for (int column = window_.left; column <= window_.right; ++column)
            setCellAt(column, row, cellAt(column, row + 1));
    clearCells(window_.left, window_.right, window_.bottom);
}

void Console::scrollWindowDown(int fromRow) {
    const int firstRow = window_.top + fromRow - 1;
    // Bottom to top, or the first row would be copied into all those below.
    for (int row = window_.bottom; row > firstRow; --row)
        for (int column = window_.left; column <= window_.right; ++column)
            setCellAt(column, row, cellAt(column, row - 1));
    clearCells(window_.left, window_.right, firstRow);
}

void Console::clearCells(int left, int right, int row) {
    for (int column = left; column <= right; ++column)
        setCellAt(column, row, TextCell{' ', attribute_});
}

void Console::clearScreen() {
    for (int row = window_.top; row <= window_.bottom; ++row)
        clearCells(window_.left, window_.right, row);
    gotoXY(1, 1);
}

void Console::clearToEndOfLine() {
    clearCells(screen_.cursorColumn() + 1, window_.right, screen_.cursorRow() + 1);
}

void Console::insertLine() { scrollWindowDown(whereY()); }
void Console::deleteLine() { scrollWindowUp(whereY()); }

TextCell Console::cellAt(int column, int row) const { return screen_.cell(column - 1, row - 1); }

void Console::setCellAt(int column, int row, TextCell cell) {
    screen_.setCell(column - 1, row - 1, cell);
}

void Console::setAttributeAt(int column, int row, std::uint8_t attribute) {
    if (column < 1 || row < 1 || column > TextScreen::columns || row > TextScreen::rows) return;
    TextCell cell = cellAt(column, row);
    cell.attribute = attribute;
    setCellAt(column, row, cell);
}

void Console::writeAt(int column, int row, std::string_view text, std::uint8_t attribute) {
    for (const char character : text) {
        if (column > TextScreen::columns) return;
        setCellAt(column++, row, TextCell{static_cast<std::uint8_t>(character), attribute});
    }
}

SavedCells Console::saveRegion(CellRect rect) const {
    // Keeps the clipped rectangle, not the one asked for, so that restoreRegion puts the cells
    // back in the same place.
    SavedCells saved{clippedToScreen(rect), {}};
    // Has to come before reserve, where a negative count cast to size_t would be huge.
    if (saved.rect.width() <= 0 || saved.rect.height() <= 0) return saved;
    saved.cells.reserve(static_cast<std::size_t>(saved.rect.width() * saved.rect.height()));
    for (int row = saved.rect.top; row <= saved.rect.bottom; ++row)
        for (int column = saved.rect.left; column <= saved.rect.right; ++column)
            saved.cells.push_back(cellAt(column, row));
    return saved;
}

void Console::restoreRegion(const SavedCells& saved) {
    auto cell = saved.cells.begin();
    for (int row = saved.rect.top; row <= saved.rect.bottom; ++row)
        for (int column = saved.rect.left; column <= saved.rect.right; ++column) {
            // A default SavedCells names the full screen but holds no cells; this check then
            // leaves the screen as it is.
            if (cell == saved.cells.end()) return;
            setCellAt(column, row, *cell++);
        }
}

void Console::setCursorShape(CursorShape shape) { screen_.setCursorShape(shape); }
void Console::setBlink(bool on) { screen_.setBlinkEnabled(on); }

void Console::beep(int frequencyHz, int durationMs) { machine_.beep(frequencyHz, durationMs); }
void Console::bell() { beep(bellFrequencyHz, bellDurationMs); }
void Console::delay(int milliseconds) { machine_.delay(milliseconds); }

}  // namespace platform
