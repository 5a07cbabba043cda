#pragma once
// The editor of the input screens and the plot-area dialog. It works on a template of up to
// ten screen lines in which a cell holding 0 can be typed into and every other cell is fixed;
// the runs of editable cells are the fields, read in screen order. Only space, "-", "." and
// digits can be typed; a "," is typed as the point. When the student finishes (End, or Enter where
// allowed), every field must be a number, else the cursor goes to the first bad character and a "?"
// blinks behind it.

#include "invlaplace/screen/common_keys.h"
#include "invlaplace/screen/text_writer.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace invlaplace {

class FieldEditor {
public:
    static constexpr int templateLines = 10;
    static constexpr int columns = 80;

    FieldEditor(TextWriter& writer, CommonKeys& keys, std::uint8_t normal, std::uint8_t highlight);

    // Template line `line` (1-based) of `length` cells, all fixed.
    void setLine(int line, int length);
    void markEditable(int line, int column);
    // A number field: `numberFieldCells` editable cells from `column` on.
    static constexpr int numberFieldCells = 6;
    void markNumberField(int line, int column);
    void clearTemplate();

    // The texts of the fields in reading order.
    std::vector<std::string>& fieldTexts() { return fieldTexts_; }
    const std::vector<std::string>& fieldTexts() const { return fieldTexts_; }

    // Enter finishes the editing as well as End.
    void setFinishOnEnter(bool on) { finishOnEnter_ = on; }

    // Puts the field texts into the fields of the template lines shown from firstRow.
    void drawFields(int firstRow, int lineCount);

    void setCursor(int row, int column) {
        cursorRow_ = row;
        cursorColumn_ = column;
    }

    // Edits until the student finishes with every field valid (the field texts then hold the
    // normalised numbers) or presses Esc. Returns the key that ended it. Fields lie in the
    // screen rows firstRow..lastRow, right of the column leftLimit.
    platform::KeyEvent editFields(int firstRow, int leftLimit, int lastRow);

private:
    struct Cell {
        int row;
        int column;
    };
    struct Field {
        int row;
        int column;  // first cell
        int length;
    };

    bool editable(int row, int column) const;
    std::uint8_t& content(int row, int column) { return content_[row - 1][column - 1]; }
    void drawCell(int row, int column, std::uint8_t attribute);
    std::vector<Field> fields() const;
    Cell nextRight(Cell from) const;
    Cell nextVertical(Cell from, int direction) const;
    Cell moved(Cell from, const platform::KeyEvent& key) const;
    // True when every field is a number; else the cursor is on the first bad one.
    bool readAllFields();

    TextWriter& writer_;
    CommonKeys& keys_;
    std::uint8_t normal_;
    std::uint8_t highlight_;
    std::array<std::string, templateLines> template_;
    std::array<std::array<std::uint8_t, columns>, 25> content_{};
    std::vector<std::string> fieldTexts_;
    bool finishOnEnter_ = false;
    int cursorRow_ = 1;
    int cursorColumn_ = 1;
    // Set by editFields for the searches of the moves.
    int firstRow_ = 1;
    int lastRow_ = 1;
    int leftLimit_ = 0;
};

}  // namespace invlaplace
