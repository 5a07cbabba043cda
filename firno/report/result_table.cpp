/*
 * Prints a model's fit as CP866 text: three lines of error statistics, then a framed table with
 * one row per ordinate. The frame and heads are fixed strings, so a row lines up only when its
 * cells have the widths that the blanks in resultRow leave for them. The index and time cells come
 * padded from table_cells, while the ordinate and error cells are padded here, with room for a
 * sign.
 */
#include "firno/report/result_table.h"

#include "firno/report/table_cells.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/number_format.h"
#include "platform/text/text_lines.h"

namespace firno {

using namespace platform::literals;
using platform::formatFixed;

namespace {

// A signed value of the table: a blank in place of the sign when none is written (a small
// negative value that rounds to 0 is written without one), then blanks that keep the columns for
// values below 100 and below 10.
std::string signedCell(double value) {
    const std::string number = formatFixed(value, 3, 3);
    std::string cell = number.front() == '-' ? "" : " ";
    cell += number;
    // 5 gets two blanks, 50 gets one and 100 none; a negative value is below both limits and gets
    // two.
    if (value < 100) cell += ' ';
    if (value < 10) cell += ' ';
    return cell;
}

std::string resultRow(int i, double t, double y, double e) {
    // The columns are 11, 15, 12 and 13 characters wide. The index has 5 blanks before it and 3
    // after, which leaves 3 for its cell.
    return "    │     "_cp866 + indexCell(i) + "   │     "_cp866 + timeCell(t) + "   │   "_cp866 +
           signedCell(y) + " │  "_cp866 + signedCell(e) + "   │"_cp866;
}

void writeStatistics(std::ostream& out, const ErrorStatistics& s) {
    platform::writeLine(out, "  Математическое ожидание "_cp866 + formatFixed(s.meanError, 10, 8));
    platform::writeLine(
        out, "  Среднеквадратическое отклонение "_cp866 + formatFixed(s.errorDeviation, 3, 3));
    platform::writeLine(
        out, "  Максимальная ошибка аппроксимации "_cp866 + formatFixed(s.maxAbsError, 3, 3));
}

}  // namespace

void writeResultTable(std::ostream& out, const ModelFit& fit, int ordinateCount,
                      double sampleInterval) {
    writeStatistics(out, fit.statistics);
    platform::writeLine(out, "  Расчетные ординаты и ошибки аппроксимации"_cp866);
    platform::writeLine(out, "    ┌───────────┬───────────────┬────────────┬─────────────┐"_cp866);
    platform::writeLine(out, "    │   Номер   │               │  Расчетная │   Ошибка    │"_cp866);
    platform::writeLine(out, "    │ ординаты  │     Время     │  ордината  │аппроксимации│"_cp866);
    platform::writeLine(out, "    ├───────────┼───────────────┼────────────┼─────────────┤"_cp866);
    // Both arrays of the fit must hold at least ordinateCount elements. A count of 0 leaves the
    // heads and the closing edge without rows.
    for (int i = 0; i < ordinateCount; ++i) {
        platform::writeLine(out, resultRow(i, i * sampleInterval, fit.computedOrdinates[i],
                                           fit.approximationErrors[i]));
    }
    platform::writeLine(out, "    └───────────┴───────────────┴────────────┴─────────────┘"_cp866);
}

}  // namespace firno
