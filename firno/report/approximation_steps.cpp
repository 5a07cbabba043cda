/*
 * Writes the numbered sections of an approximation run to the protocol, as far as the run got.
 * writeApproximationSteps picks the sections by the run's status and kind and passes the parts of
 * the run to the helpers. Two models can appear: the undelayed one kept in the run, then the one
 * in the run's state with its delay.
 */
#include "firno/report/approximation_steps.h"

#include <array>
#include <string>

#include "firno/lab/protocol.h"
#include "firno/report/model_parameters_lines.h"
#include "firno/report/result_table.h"
#include "firno/report/table_cells.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/number_format.h"
#include "platform/text/text_lines.h"

namespace firno {

using namespace platform::literals;
using platform::formatFixed;

namespace {

// The spaces here and the widths of the cells must match the frame in writeStandardisation: an
// ordinate such as 0.512 takes 4 + 5 + 3 = 12 characters, the width of the third column.
std::string standardRow(int i, double t, double h) {
    return "    │    "_cp866 + indexCell(i) + "    │    "_cp866 + timeCell(t) + "   │    "_cp866 +
           formatFixed(h, 4, 3) + "   │"_cp866;
}

// Shows no area beyond the order; any order other than 1 or 2 gets all three.
std::string areasLine(const ModelParameters& m, int order) {
    switch (order) {
        case 1: return " S1=" + formatFixed(m.S1, 6, 3);
        case 2: return " S1=" + formatFixed(m.S1, 6, 3) + " S2=" + formatFixed(m.S2, 6, 3);
        default:
            return "  S1=" + formatFixed(m.S1, 6, 3) + "   S2=" + formatFixed(m.S2, 6, 3) +
                   "   S3=" + formatFixed(m.S3, 3, 3);
    }
}

// Sections 1 and 2: the table of standardised ordinates and the areas the order uses.
void writeStandardisation(std::ostream& out, const LabState& state, int order) {
    platform::writeLine(out, "  1. Стандартизация исходной кривой"_cp866);
    platform::writeLine(out);
    platform::writeLine(out, "  Стандартизированные ординаты"_cp866);
    platform::writeLine(out);
    platform::writeLine(out, "    ┌───────────┬──────────────┬────────────┐"_cp866);
    platform::writeLine(out, "    │   номер   │    время     │  ордината  │"_cp866);
    platform::writeLine(out, "    ├───────────┼──────────────┼────────────┤"_cp866);
    for (int i = 0; i < state.ordinateCount; ++i) {
        // Times are not stored but follow from the index: with an interval of 1.5, ordinate 4 is
        // at 6.
        platform::writeLine(out,
                            standardRow(i, i * state.sampleInterval, state.standardOrdinates[i]));
    }
    platform::writeLine(out, "    └───────────┴──────────────┴────────────┘"_cp866);
    platform::writeLine(out);
    platform::writeLine(out, "  2. Расчет площадей S1,S2,S3"_cp866);
    platform::writeLine(out, areasLine(state.model, order));
}

// The heading "3.2" above the model's first table, centred on its order's words.
void writeFirstTableHeading(std::ostream& out, int order) {
    static const std::array<std::string, 3> orderLines{"            модели первого порядка"_cp866,
                                                       "          модели второго порядка"_cp866,
                                                       "            модели третьего порядка"_cp866};
    platform::writeLine(out, "  3.2 Расчетные ординаты и ошибки аппроксимации"_cp866);
    // Order 1 takes entry 0 and order 3 entry 2; at() throws std::out_of_range for any other
    // order.
    platform::writeLine(out, orderLines.at(order - 1));
}

// Reads the model from the run's state, not from run.undelayed, whose table has been written just
// before. The closing remark appears only when the search ended because the very first delay made
// the fit worse.
void writeDelaySearch(std::ostream& out, const ApproximationRun& run) {
    const LabState& s = run.state;
    platform::writeLine(out, "  Чистое запаздывание "_cp866 + formatFixed(s.model.tau, 6, 3));
    writeResultTable(out, modelFitOf(s), s.ordinateCount, s.sampleInterval);
    if (run.delaySearch == DelaySearchEnd::FirstDelayWorse) {
        platform::writeLine(out, "Введение запаздывания ухудшает качество аппроксимации"_cp866);
    }
}

}  // namespace

void writeApproximationSteps(std::ostream& out, const ApproximationRun& run) {
    const ApproximationStatus status = run.outcome.status;
    // For any other status there are no standardised ordinates to show, so nothing is written.
    if (status != ApproximationStatus::Done && status != ApproximationStatus::Inadmissible) return;
    const LabState& s = run.state;
    const int order = modelOrder(run.kind);
    writeStandardisation(out, s, order);
    // The areas are known but gave no admissible model, so there are no parameters or errors to
    // print; the section also ends without its closing line.
    if (status == ApproximationStatus::Inadmissible) return;
    writeModelParameters(out, run.undelayed.parameters, order, run.cubic);
    // The row of the model's kind decides whether the first table gets its heading.
    if (modelKindRow(run.kind).headsFirstTable) writeFirstTableHeading(out, order);
    writeResultTable(out, run.undelayed, s.ordinateCount, s.sampleInterval);
    if (searchesDelay(run.kind)) writeDelaySearch(out, run);
    writeClosingLine(out, approximationClosingWidth);
}

}  // namespace firno
