/*
 * Lets the student type numbers into the editable cells of a screen template and accepts them once
 * they all parse. The template says where typing is possible, content_ holds the characters by
 * screen position, and fieldTexts_ holds the texts before and after an edit. The caller builds the
 * template, fills fieldTexts_, calls drawFields to copy them into the cells, places the cursor and
 * then calls editFields. That loop changes content_ key by key, and readAllFields carries the
 * cells back into fieldTexts_ at the end.
 */
#include "invlaplace/screen/field_editor.h"

#include "invlaplace/calc/coefficient_texts.h"
#include "invlaplace/calc/number_text.h"
#include "platform/keyboard/keys.h"

#include <algorithm>

namespace invlaplace {
namespace {

constexpr std::uint8_t editableMark = 0;
constexpr std::uint8_t fixedMark = 1;
constexpr std::uint8_t emptyCell = 0;
constexpr int lastFieldStartColumn = 75;
constexpr int fieldTextCount = 41;

// A decimal comma is taken for the point, as the other programs read it.
constexpr int decimalComma = ',';

bool isTypable(int code) {
    return code == ' ' || code == '-' || code == '.' || code == decimalComma ||
           (code >= '0' && code <= '9');
}

// A typed space is stored as 0, the value Backspace leaves too, so an erased cell and a spaced one
// read alike. A comma becomes a point: "3,5" is held as "3.5".
std::uint8_t typedCell(int code) {
    if (code == ' ') return emptyCell;
    return static_cast<std::uint8_t>(code == decimalComma ? '.' : code);
}

}  // namespace

FieldEditor::FieldEditor(TextWriter& writer, CommonKeys& keys, std::uint8_t normal,
                         std::uint8_t highlight)
    : writer_(writer),
      keys_(keys),
      normal_(normal),
      highlight_(highlight),
      fieldTexts_(fieldTextCount, emptyFieldText) {}

// Resets the line to fixed cells, so it has to come before the marks: markEditable ignores a
// column beyond the length set here.
void FieldEditor::setLine(int line, int length) {
    template_[line - 1].assign(std::clamp(length, 0, columns), static_cast<char>(fixedMark));
}

void FieldEditor::markNumberField(int line, int column) {
    for (int c = 0; c < numberFieldCells; ++c) markEditable(line, column + c);
}

void FieldEditor::markEditable(int line, int column) {
    std::string& cells = template_[line - 1];
    if (column >= 1 && column <= static_cast<int>(cells.size())) {
        cells[column - 1] = static_cast<char>(editableMark);
    }
}

void FieldEditor::clearTemplate() {
    for (std::string& line : template_) line.clear();
}

// A row outside the template or a column past the line's length counts as fixed, which ends the
// run-scanning loops in drawFields and fields.
bool FieldEditor::editable(int row, int column) const {
    int line = row - firstRow_;
    if (line < 0 || line >= templateLines) return false;
    const std::string& cells = template_[line];
    return column >= 1 && column <= static_cast<int>(cells.size()) &&
           cells[column - 1] == static_cast<char>(editableMark);
}

void FieldEditor::drawCell(int row, int column, std::uint8_t attribute) {
    writer_.writeGlyph(row, column, attribute, content(row, column));
}

void FieldEditor::drawFields(int firstRow, int lineCount) {
    // Set before the first call of editable, which subtracts it to find the template line: with
    // firstRow 3, screen row 5 is index 2.
    firstRow_ = firstRow;
    std::size_t next = 0;
    for (int line = 0; line < lineCount && line < templateLines; ++line) {
        int row = firstRow + line;
        int length = std::min<int>(template_[line].size(), lastFieldStartColumn);
        for (int column = 1; column <= length; ++column) {
            if (!editable(row, column)) continue;
            const std::string text = next < fieldTexts_.size() ? fieldTexts_[next] : "";
            ++next;
            // A shorter text is padded with spaces, which also wipes what the cells held before; a
            // longer one is cut at the end of the run.
            for (int i = 0; editable(row, column + i); ++i) {
                auto c = i < static_cast<int>(text.size()) ? static_cast<std::uint8_t>(text[i])
                                                           : std::uint8_t{' '};
                content(row, column + i) = c;
                drawCell(row, column + i, normal_);
            }
            column += fieldTextWidth - 1;
        }
    }
}

std::vector<FieldEditor::Field> FieldEditor::fields() const {
    std::vector<Field> found;
    for (int row = firstRow_; row <= lastRow_; ++row) {
        for (int column = 1; column <= lastFieldStartColumn; ++column) {
            if (!editable(row, column)) continue;
            int length = 0;
            while (editable(row, column + length)) ++length;
            found.push_back({row, column, length});
            column += std::max(length, fieldTextWidth) - 1;
        }
    }
    return found;
}

FieldEditor::Cell FieldEditor::nextRight(Cell from) const {
    for (int column = from.column + 1; column <= columns; ++column) {
        if (editable(from.row, column)) return {from.row, column};
    }
    return nextVertical(from, +1);
}

// One line down (from the last line back to the first) or up, to its first editable cell;
// lines without one are passed. Up stops at the first line.
FieldEditor::Cell FieldEditor::nextVertical(Cell from, int direction) const {
    int row = from.row;
    // Tries as many rows as the range holds, so the search ends even when no row has an editable
    // cell. In a one-row range Down wraps at once to the same row, so Right from its last cell
    // lands on its first editable one.
    for (int passes = 0; passes <= lastRow_ - firstRow_; ++passes) {
        row += direction;
        if (row > lastRow_) row = firstRow_;
        if (row < firstRow_) return from;
        for (int column = leftLimit_ + 1; column <= columns; ++column) {
            if (editable(row, column)) return {row, column};
        }
    }
    return from;
}

FieldEditor::Cell FieldEditor::moved(Cell from, const platform::KeyEvent& key) const {
    if ((key.code != 0 && isTypable(key.code)) || key.isExtended(platform::scan::Right)) {
        return nextRight(from);
    }
    // editFields has already cleared the cell under the cursor for Backspace; the step left passes
    // over fixed cells and does not go on to the row above.
    if (key.is(platform::keys::Backspace) || key.isExtended(platform::scan::Left)) {
        for (int column = from.column - 1; column > leftLimit_; --column) {
            if (editable(from.row, column)) return {from.row, column};
        }
        return from;
    }
    if (key.isExtended(platform::scan::Up)) {
        return from.row > firstRow_ ? nextVertical(from, -1) : from;
    }
    if (key.isExtended(platform::scan::Down)) return nextVertical(from, +1);
    return from;
}

bool FieldEditor::readAllFields() {
    std::vector<Field> all = fields();
    // Collected aside and copied at the end, so one bad field leaves the stored texts as they
    // were.
    std::vector<std::string> texts;
    for (const Field& field : all) {
        std::string cells;
        for (int i = 0; i < field.length; ++i) {
            std::uint8_t c = content(field.row, field.column + i);
            cells += c == emptyCell ? ' ' : static_cast<char>(c);
        }
        FieldReading reading = readField(cells);
        if (!reading.valid()) {
            setCursor(field.row, field.column + reading.errorCellOffset());
            drawCell(cursorRow_, cursorColumn_, highlight_);
            int markerColumn = field.column + reading.markerCellOffset();
            // The blinking mark overwrites this cell on screen, so it is saved and put back. The
            // key that stops the blinking stays unread and becomes the next key of the loop in
            // editFields.
            TextWriter::SavedCell saved = writer_.saveCell(field.row, markerColumn);
            keys_.blinkMarker(field.row, markerColumn);
            writer_.restoreCell(saved);
            return false;
        }
        texts.push_back(reading.storedText);
    }
    // Replaces one entry per field and leaves those beyond them alone; fieldTexts_ must have at
    // least as many entries as there are fields.
    std::copy(texts.begin(), texts.end(), fieldTexts_.begin());
    return true;
}

// setCursor must have put the cursor on an editable cell, since typing writes to the cursor cell
// without asking the template. Esc leaves fieldTexts_ untouched, though the typed characters stay
// in content_.
platform::KeyEvent FieldEditor::editFields(int firstRow, int leftLimit, int lastRow) {
    firstRow_ = firstRow;
    leftLimit_ = leftLimit;
    lastRow_ = lastRow;
    while (true) {
        drawCell(cursorRow_, cursorColumn_, highlight_);
        platform::KeyEvent key = keys_.readKey();
        if (key.is(platform::keys::Esc)) {
            drawCell(cursorRow_, cursorColumn_, normal_);
            return key;
        }
        if (key.code != 0 && isTypable(key.code)) {
            content(cursorRow_, cursorColumn_) = typedCell(key.code);
            drawCell(cursorRow_, cursorColumn_, highlight_);
        } else if (key.is(platform::keys::Backspace)) {
            content(cursorRow_, cursorColumn_) = emptyCell;
            drawCell(cursorRow_, cursorColumn_, highlight_);
        }
        Cell to = moved({cursorRow_, cursorColumn_}, key);
        if (to.row != cursorRow_ || to.column != cursorColumn_) {
            drawCell(cursorRow_, cursorColumn_, normal_);
            setCursor(to.row, to.column);
            drawCell(cursorRow_, cursorColumn_, highlight_);
        }
        bool finish = key.isExtended(platform::scan::End) ||
                      (finishOnEnter_ && key.is(platform::keys::Enter));
        if (finish) {
            drawCell(cursorRow_, cursorColumn_, normal_);
            if (readAllFields()) return key;
        }
    }
}

}  // namespace invlaplace
