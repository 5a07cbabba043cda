#pragma once
// The degree screen (m and n on one line) and the coefficient screen (the numerator and
// denominator fields with subscripted labels), drawn over the field editor's template.

#include "invlaplace/calc/input_rules.h"
#include "invlaplace/screen/field_editor.h"
#include "invlaplace/screen/session.h"

#include <string>
#include <vector>

namespace invlaplace {

// Where item `index` of a block of `count` items stands: the screen row and the column of
// its label; its field takes the six cells from column + 6.
struct CoefficientSlot {
    int row;
    int column;
};
std::vector<CoefficientSlot> coefficientSlots(int firstRow, int count);

// "a~1~2 =" for ("a", 12): the label of a coefficient, five cells on screen.
std::string coefficientLabel(char letter, int index);

// The bottom row of the input screens.
void writeInputBottomRow(Session& session);

// The degree line at row 2 with its two fields from the editor's first two field texts; the
// template becomes the degree line.
void drawDegreeLine(Session& session, FieldEditor& editor);

// Clears the text area and draws the degree line with its two fields (from the editor's
// first two field texts) and the typing hints; the template becomes the degree line.
void drawDegreeScreen(Session& session, FieldEditor& editor);

// Draws the labels of the coefficient screen for the degrees at rows 3..12 and fills its
// fields from the editor's field texts; the template becomes the coefficient layout.
void drawCoefficientScreen(Session& session, FieldEditor& editor, Degrees degrees);

inline constexpr int degreeRow = 2;
inline constexpr int coefficientFirstRow = 3;
inline constexpr int coefficientRows = 10;

}  // namespace invlaplace
