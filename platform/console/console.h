#pragma once
// Text-screen services in the terms of the PC: a window with its own cursor, the text
// attribute, writing CP866 text with the classic control characters, direct cell access,
// cursor shape, blink, sound and delay. Columns and rows are 1-based as on the PC.

#include "platform/console/pause_and_sound.h"
#include "platform/video/display.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// Colour numbers for textColour / textBackground.
namespace colour {
inline constexpr int Black = 0, Blue = 1, Green = 2, Cyan = 3, Red = 4, Magenta = 5, Brown = 6,
                     LightGray = 7, DarkGray = 8, LightBlue = 9, LightGreen = 10, LightCyan = 11,
                     LightRed = 12, LightMagenta = 13, Yellow = 14, White = 15;
// Added to a text colour: the characters blink.
inline constexpr int Blink = 128;
}  // namespace colour

// An attribute byte: background in the high nibble, foreground in the low one.
constexpr std::uint8_t makeAttribute(int foreground, int background) {
    return static_cast<std::uint8_t>(((background & 0x0F) << 4) | (foreground & 0x0F));
}

// A rectangle of screen cells, 1-based, both corners included.
struct CellRect {
    int left = 1;
    int top = 1;
    int right = TextScreen::columns;
    int bottom = TextScreen::rows;

    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
    friend bool operator==(const CellRect&, const CellRect&) = default;
};

// The cells of a rectangle as they were when saved.
struct SavedCells {
    CellRect rect;
    std::vector<TextCell> cells;  // row by row
};

class Console {
public:
    Console(TextScreen& screen, PauseAndSound& machine);

    // The window: writing, clearing and the cursor stay inside it. A rectangle that does not
    // fit on the screen, or whose corners are swapped, is ignored. The cursor goes to (1, 1).
    void window(int left, int top, int right, int bottom);
    void fullScreenWindow() { window(1, 1, TextScreen::columns, TextScreen::rows); }
    CellRect currentWindow() const { return window_; }

    // The cursor, relative to the window. A position outside the window is ignored.
    void gotoXY(int column, int row);
    int whereX() const;
    int whereY() const;

    // The attribute of what is written and cleared. textColour takes 0..15 (+ Blink);
    // textBackground 0..7, or 8..15 for a bright background when blink is off.
    void textColour(int colour);
    void textBackground(int colour);
    void setTextAttribute(std::uint8_t attribute) { attribute_ = attribute; }
    std::uint8_t textAttribute() const { return attribute_; }

    // Writes CP866 text at the cursor in the current attribute. CR goes to the window's first
    // column, LF one row down, BEL beeps, BS moves one column back (not past the window's
    // edge); after the window's last column the text wraps, and below its last row the
    // window scrolls up by one.
    void write(std::string_view text);
    void write(char character) { write(std::string_view(&character, 1)); }
    // write, then CR LF.
    void writeLine(std::string_view text = {});

    // Clears the window in the current attribute and puts the cursor at (1, 1).
    void clearScreen();
    // Clears from the cursor to the window's right edge; the cursor stays.
    void clearToEndOfLine();
    // Opens an empty row at the cursor's row (rows below move down) / removes it (rows below
    // move up), inside the window.
    void insertLine();
    void deleteLine();

    // Direct cell access, in screen columns and rows (1-based, not relative to the window).
    // Outside the screen a write is ignored and a read gives a blank cell.
    TextCell cellAt(int column, int row) const;
    void setCellAt(int column, int row, TextCell cell);
    void setAttributeAt(int column, int row, std::uint8_t attribute);
    // Writes the text from (column, row) in the attribute, without control characters,
    // wrapping or moving the cursor; what passes the screen's right edge is dropped.
    void writeAt(int column, int row, std::string_view text, std::uint8_t attribute);
    // Saving and restoring a rectangle (clipped to the screen), for shadows and pop-ups.
    SavedCells saveRegion(CellRect rect) const;
    void restoreRegion(const SavedCells& saved);

    // Cursor shape and the blink bit's meaning (on: blinking; off: bright backgrounds).
    void setCursorShape(CursorShape shape);
    void normalCursor() { setCursorShape(CursorShape::Normal); }
    void hideCursor() { setCursorShape(CursorShape::Hidden); }
    void blockCursor() { setCursorShape(CursorShape::Block); }
    void setBlink(bool on);

    // The speaker and time.
    void beep(int frequencyHz, int durationMs);
    void bell();
    void delay(int milliseconds);

    TextScreen& screen() { return screen_; }
    const TextScreen& screen() const { return screen_; }

private:
    void putCharacter(std::uint8_t code);
    void newLine();
    void scrollWindowUp(int fromRow);
    void scrollWindowDown(int fromRow);
    void clearCells(int left, int right, int row);

    TextScreen& screen_;
    PauseAndSound& machine_;
    CellRect window_;
    std::uint8_t attribute_ = 0x07;
};

}  // namespace platform
