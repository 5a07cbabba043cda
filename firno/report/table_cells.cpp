/*
 * Writes an index or a time as left-aligned text: 7 is followed by two blanks, 42 by one and 100
 * by none, so these indices take three characters.
 */
#include "firno/report/table_cells.h"

#include "platform/text/number_format.h"

namespace firno {

namespace {

void padBelowHundred(std::string& cell, double value) {
    if (value < 10) cell += ' ';
    if (value < 100) cell += ' ';
}

}  // namespace

std::string indexCell(int i) {
    std::string cell = std::to_string(i);
    padBelowHundred(cell, i);
    return cell;
}

std::string timeCell(double t) {
    std::string cell = platform::formatFixed(t, 3, 3);
    padBelowHundred(cell, t);
    return cell;
}

}  // namespace firno
