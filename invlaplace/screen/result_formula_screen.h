#pragma once
// The result as a formula: the problem's data above, the terms of f(t) below, one a line.

#include <string>
#include <vector>

#include "invlaplace/screen/session.h"

namespace invlaplace {

// The terms' rows: rows 14..23 of column 3 (40 cells up to the second column), then rows 14..23
// of column 43 (37 cells up to the frame). A term wider than its column goes on in the next row
// of the same column, broken between its parts; a term that no longer fits in the first column
// starts the second. Terms left over when both are full are counted in `leftOut`.
struct FormulaPosition {
    int row;
    int column;
    std::string text;
};
struct FormulaLayout {
    std::vector<FormulaPosition> rows;
    int secondColumnRows = 0;
    int leftOut = 0;
};
FormulaLayout formulaLayout(const std::vector<std::vector<std::string>>& terms);

// Draws the screen for the session's last result, waits for Esc, clears the text area.
void showResultFormula(Session& session);

}  // namespace invlaplace
