/*
 * Lays out the two input screens, one for the degrees m and n and one for the coefficients. Each
 * drawing function writes the labels, rebuilds the editor's template to match them and then calls
 * drawFields, which puts the editor's field texts into the new fields. The texts must therefore be
 * set before drawing, in reading order.
 */
#include "invlaplace/screen/input_screens.h"

#include "invlaplace/screen/program_font.h"
#include "platform/text/cp866_literal.h"

namespace invlaplace {
namespace {

using namespace platform::literals;

// A label takes five cells and one stays free before the field.
constexpr int labelToField = 6;
constexpr int slotWidth = 15;
constexpr int slotsPerRow = 5;
constexpr int numeratorRow = 3;
constexpr int denominatorRow = 8;
constexpr int degreeLineLength = 51;
// Columns in degreeLine(): 28 and 29 lie before the comma, 49 and 50 before the bracket. They form
// two fields of two digits and must move along with the text.
constexpr int degreeFieldColumns[] = {28, 29, 49, 50};

std::string degreeLine() {
    return std::string("║   Порядок числителя  m =   , знаменателя  n =    (m < n "_cp866) +
           static_cast<char>(glyph::lessOrEqual) + " 20)";
}

std::vector<std::string> hintLines() {
    const std::string space(1, static_cast<char>(glyph::spaceMark));
    const std::string arrows{static_cast<char>(glyph::arrowLeft), static_cast<char>(glyph::arrowUp),
                             static_cast<char>(glyph::arrowDown),
                             static_cast<char>(glyph::arrowRight)};
    return {
        std::string(" Числа записыв. как целые или в формате с фиксиров. точкой."_cp866),
        " Вводимые символы: "_cp866 + space + " (пробел), - (минус), . (дес. точка),"_cp866,
        std::string(" цифры 0,...,9; не более 6 символов на число."_cp866),
        " Клавиши редактирования: стрелки "_cp866 + arrows + " и BackSpase."_cp866,
    };
}

}  // namespace

// Slots start at columns 5, 20, 35, 50 and 65. The first row begins with slot 1, leaving column 5
// to the heading, so it holds four coefficients and later rows five. 20 coefficients from row 3
// end in row 7, just above the denominator's row 8; 21 from row 8 end in row 12.
std::vector<CoefficientSlot> coefficientSlots(int firstRow, int count) {
    std::vector<CoefficientSlot> slots;
    int slot = 1;
    int row = firstRow;
    for (int i = 0; i < count; ++i) {
        slots.push_back({row, slotWidth * slot + 5});
        if (++slot >= slotsPerRow) {
            slot = 0;
            ++row;
        }
    }
    return slots;
}

// Puts '~' before each digit of the index. Without these signs "a3  =" and "a12 =" both have five
// characters, so the fields can start at a fixed distance; this holds for indexes up to 99.
std::string coefficientLabel(char letter, int index) {
    std::string label(1, letter);
    for (char digit : std::to_string(index)) {
        label += '~';
        label += digit;
    }
    label += index < 10 ? "  =" : " =";
    return label;
}

void writeInputBottomRow(Session& session) {
    session.write(25, 3,
                  " По окончании ввода нажмите End            Выход из программы - F10  "_cp866);
}

void drawDegreeLine(Session& session, FieldEditor& editor) {
    session.write(degreeRow, 1, degreeLine());
    // Without this, cells marked for an earlier screen would stay editable on the other lines.
    editor.clearTemplate();
    editor.setLine(1, degreeLineLength);
    for (int column : degreeFieldColumns) editor.markEditable(1, column);
    editor.drawFields(degreeRow, 1);
}

void drawDegreeScreen(Session& session, FieldEditor& editor) {
    session.clearTextArea();
    writeInputBottomRow(session);
    int row = 19;
    for (const std::string& hint : hintLines()) session.write(row++, 3, hint);
    drawDegreeLine(session, editor);
}

void drawCoefficientScreen(Session& session, FieldEditor& editor, Degrees degrees) {
    session.write(numeratorRow, 5, "Числитель:"_cp866);
    session.write(denominatorRow, 5, "Знаменатель:"_cp866);
    editor.clearTemplate();
    for (int line = 1; line <= coefficientRows; ++line) editor.setLine(line, FieldEditor::columns);
    auto placeBlock = [&](char letter, int firstRow, int count) {
        std::vector<CoefficientSlot> slots = coefficientSlots(firstRow, count);
        for (int i = 0; i < count; ++i) {
            session.write(slots[i].row, slots[i].column, coefficientLabel(letter, i));
            // Template lines count from 1 at coefficientFirstRow, while slots carry screen rows.
            int line = slots[i].row - coefficientFirstRow + 1;
            editor.markNumberField(line, slots[i].column + labelToField);
        }
    };
    // A polynomial of degree m has m + 1 coefficients. The numerator lies above the denominator,
    // so its texts come first: with m = 2 and n = 3, texts 0 to 2 are a0 to a2 and texts 3 to 6
    // are b0 to b3.
    placeBlock('a', numeratorRow, degrees.m + 1);
    placeBlock('b', denominatorRow, degrees.n + 1);
    editor.drawFields(coefficientFirstRow, coefficientRows);
}

}  // namespace invlaplace
