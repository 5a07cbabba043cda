#pragma once
// The result as a formula: the problem's data above, the terms of f(t) below, one a line.

#include "invlaplace/screen/session.h"

namespace invlaplace {

// Where the k-th shown line (0-based) of the result stands: rows 14..23 of column 3, then
// rows 14..23 of column 43.
struct FormulaPosition {
    int row;
    int column;
};
FormulaPosition formulaLinePosition(int k);

// Draws the screen for the session's last result, waits for Esc, clears the text area.
void showResultFormula(Session& session);

}  // namespace invlaplace
