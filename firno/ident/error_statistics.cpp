/*
 * Measures how far the model lies from the series and writes the result table of the protocol.
 * computeErrorStatistics reads the errors that computeModelResponse left in the state and stores
 * its three figures in state.errors. writeResultTable prints these figures and the ordinates as
 * they stand and computes none of them, so it has to run after both.
 */
#include "firno/ident/error_statistics.h"

#include <algorithm>
#include <cmath>

#include "firno/ident/table_cells.h"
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
    // The conditions add up: 5.25 gets two blanks, 50.5 one and 150 none, so with the leading
    // blank each of the three takes 8 characters.
    if (value < 100) cell += ' ';
    if (value < 10) cell += ' ';
    return cell;
}

std::string resultRow(int i, double t, double y, double e) {
    return "    │     "_cp866 + indexCell(i) + "   │     "_cp866 + timeCell(t) + "   │   "_cp866 +
           signedCell(y) + " │  "_cp866 + signedCell(e) + "   │"_cp866;
}

}  // namespace

// Needs at least one ordinate, because the mean divides by N. bestMaxError in the same structure
// is left as it was.
void computeErrorStatistics(LabState& state) {
    const int n = state.ordinateCount;
    const Ordinates& e = state.approximationErrors;
    double sum = 0, largest = 0;
    for (int i = 0; i < n; ++i) {
        sum += e[i];
        // A NaN error fails the comparison inside std::max and leaves `largest` alone; it shows up
        // in the mean instead.
        largest = std::max(largest, std::abs(e[i]));
    }
    const double mean = sum / n;
    double squares = 0;
    // A second pass, since the deviations need the finished mean.
    for (int i = 0; i < n; ++i) squares += (e[i] - mean) * (e[i] - mean);
    state.errors.meanError = mean;
    // Errors 1, 2, 3 have mean 2 and squares 2, which gives sqrt(2 / 2) = 1. N = 1 would be 0 / 0.
    state.errors.errorDeviation = n > 1 ? std::sqrt(squares / (n - 1)) : 0;
    state.errors.maxAbsError = largest;
}

void writeResultTable(std::ostream& protocol, const LabState& state) {
    const ErrorStatistics& s = state.errors;
    platform::writeLine(protocol,
                        "  Математическое ожидание "_cp866 + formatFixed(s.meanError, 10, 8));
    platform::writeLine(
        protocol, "  Среднеквадратическое отклонение "_cp866 + formatFixed(s.errorDeviation, 3, 3));
    platform::writeLine(
        protocol, "  Максимальная ошибка аппроксимации "_cp866 + formatFixed(s.maxAbsError, 3, 3));
    platform::writeLine(protocol, "  Расчетные ординаты и ошибки аппроксимации"_cp866);
    platform::writeLine(protocol,
                        "    ┌───────────┬───────────────┬────────────┬─────────────┐"_cp866);
    platform::writeLine(protocol,
                        "    │   Номер   │               │  Расчетная │   Ошибка    │"_cp866);
    platform::writeLine(protocol,
                        "    │ ординаты  │     Время     │  ордината  │аппроксимации│"_cp866);
    platform::writeLine(protocol,
                        "    ├───────────┼───────────────┼────────────┼─────────────┤"_cp866);
    for (int i = 0; i < state.ordinateCount; ++i) {
        platform::writeLine(protocol,
                            resultRow(i, i * state.sampleInterval, state.computedOrdinates[i],
                                      state.approximationErrors[i]));
    }
    platform::writeLine(protocol,
                        "    └───────────┴───────────────┴────────────┴─────────────┘"_cp866);
}

}  // namespace firno
