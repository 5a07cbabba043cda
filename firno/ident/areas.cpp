/*
 * Turns a measured series into a curve that starts at 0 and ends at 1, integrates its distance
 * from 1 into three areas, and prints both as protocol tables. The two checks guard the division
 * by the rise and have to pass before computeAreas; writeStandardisation prints what computeAreas
 * left in the state, so it comes last.
 */
#include "firno/ident/areas.h"

#include <cmath>

#include "firno/ident/table_cells.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/number_format.h"
#include "platform/text/text_lines.h"

namespace firno {

using namespace platform::literals;
using platform::formatFixed;

namespace {

std::string standardRow(int i, double t, double h) {
    return "    │    "_cp866 + indexCell(i) + "    │    "_cp866 + timeCell(t) + "   │    "_cp866 +
           formatFixed(h, 4, 3) + "   │"_cp866;
}

std::string areasLine(const ModelParameters& m, ModelKind kind) {
    switch (modelOrder(kind)) {
        case 1: return " S1=" + formatFixed(m.S1, 6, 3);
        case 2: return " S1=" + formatFixed(m.S1, 6, 3) + " S2=" + formatFixed(m.S2, 6, 3);
        default:
            return "  S1=" + formatFixed(m.S1, 6, 3) + "   S2=" + formatFixed(m.S2, 6, 3) +
                   "   S3=" + formatFixed(m.S3, 3, 3);
    }
}

}  // namespace

bool canStandardise(const LabState& state) {
    const int n = state.ordinateCount;
    // The count is tested first, so a series of fewer than two points never reaches the index n -
    // 1.
    return n >= 2 && state.ordinates[n - 1] != state.ordinates[0];
}

bool riseIsLargeEnough(const LabState& state) {
    const int n = state.ordinateCount;
    const double first = state.ordinates[0];
    const double rise = std::abs(state.ordinates[n - 1] - first);
    for (int i = 0; i < n; ++i) {
        // Multiplying avoids a division by the rise: with a rise of 0.001 the limit is 1000. The
        // negated <= also refuses NaN, which a plain > would let through.
        if (!(std::abs(state.ordinates[i] - first) <= largestStandardOrdinate * rise)) return false;
    }
    return true;
}

void computeAreas(LabState& state) {
    const int n = state.ordinateCount;
    const double first = state.ordinates[0];
    const double rise = state.ordinates[n - 1] - first;
    // For a falling series the rise is negative as well, so the curve still runs from 0 to 1.
    for (int i = 0; i < n; ++i) state.standardOrdinates[i] = (state.ordinates[i] - first) / rise;

    const double dt = state.sampleInterval;
    ModelParameters& m = state.model;
    double sum1 = 0;
    for (int i = 0; i < n; ++i) sum1 += 1 - state.standardOrdinates[i];
    // Trapezoidal rule: the first distance from 1 is 1 and counts half, hence - 0.5; the last is 0
    // and needs no correction. Ordinates 2, 4, 6 with dt = 1 give 0, 0.5, 1, so sum1 = 1.5 and S1
    // = 1.
    m.S1 = dt * (sum1 - 0.5);
    double sum2 = 0;
    for (int i = 0; i < n; ++i) sum2 += (1 - state.standardOrdinates[i]) * (m.S1 - i * dt);
    // The weight at t = 0 is S1, so half of it is taken off. S2 needs the finished S1, and S3
    // below needs both; the example gives S2 = 0.5 and S3 = 0.25.
    m.S2 = dt * (sum2 - 0.5 * m.S1);
    double sum3 = 0;
    for (int i = 0; i < n; ++i) {
        const double t = i * dt;
        const double halfSquare = static_cast<double>(i * i) * dt * dt / 2;
        sum3 += (1 - state.standardOrdinates[i]) * (m.S2 - m.S1 * t + halfSquare);
    }
    m.S3 = dt * (sum3 - 0.5 * m.S2);
}

void writeStandardisation(std::ostream& protocol, const LabState& state, ModelKind kind) {
    platform::writeLine(protocol, "  1. Стандартизация исходной кривой"_cp866);
    platform::writeLine(protocol);
    platform::writeLine(protocol, "  Стандартизированные ординаты"_cp866);
    platform::writeLine(protocol);
    platform::writeLine(protocol, "    ┌───────────┬──────────────┬────────────┐"_cp866);
    platform::writeLine(protocol, "    │   номер   │    время     │  ордината  │"_cp866);
    platform::writeLine(protocol, "    ├───────────┼──────────────┼────────────┤"_cp866);
    for (int i = 0; i < state.ordinateCount; ++i) {
        platform::writeLine(protocol,
                            standardRow(i, i * state.sampleInterval, state.standardOrdinates[i]));
    }
    platform::writeLine(protocol, "    └───────────┴──────────────┴────────────┘"_cp866);
    platform::writeLine(protocol);
    platform::writeLine(protocol, "  2. Расчет площадей S1,S2,S3"_cp866);
    platform::writeLine(protocol, areasLine(state.model, kind));
}

}  // namespace firno
