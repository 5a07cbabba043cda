/*
 * Writes the protocol section that sets a least-squares refinement beside the area method's
 * result. The introduction comes first whatever happened; a converged fit is followed by a table
 * of parameters and a table of ordinates, any other by the reason why the earlier result stands.
 * The area method's ordinates and errors are read from the state and the refined ones from the
 * fit, so the state must still hold the area method's result when the section is written.
 */
#include "firno/report/least_squares_section.h"

#include <algorithm>
#include <string>

#include "firno/lab/protocol.h"
#include "firno/report/model_kind_line.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/number_format.h"
#include "platform/text/text_lines.h"

namespace firno {

using namespace platform::literals;

namespace {

// Pads the name to 14 bytes, which are 14 characters in CP866, and would cut a longer one. The
// last column is refined less area, so an error that fell from 0.05 to 0.03 shows -0.0200.
std::string parameterRow(std::string name, double area, double refined) {
    name.resize(14, ' ');
    return "  " + name + platform::formatFixed(area, 14, 4) +
           platform::formatFixed(refined, 16, 4) + platform::formatFixed(refined - area, 14, 4);
}

// A value right-aligned in 8 characters, its sign included.
std::string cell(double v) { return platform::formatFixed(v, 8, 4); }

void writeComparisonTable(std::ostream& out, const LabState& s, const LeastSquaresFit& fit) {
    platform::writeLine(out, "  Расчетные ординаты и ошибки аппроксимации обеих моделей"_cp866);
    platform::writeLine(
        out, "  ┌───────┬─────────┬─────────┬───────────────────┬───────────────────┐"_cp866);
    platform::writeLine(
        out, "  │ Номер │  Время  │Стандарт.│  Метод площадей   │  Наим. квадраты   │"_cp866);
    platform::writeLine(
        out, "  │       │         │ ордината│ ордината   ошибка │ ордината   ошибка │"_cp866);
    platform::writeLine(
        out, "  ├───────┼─────────┼─────────┼───────────────────┼───────────────────┤"_cp866);
    for (int i = 0; i < s.ordinateCount; ++i) {
        std::string index = std::to_string(i);
        // Right-aligns the index in 5 characters. The std::min keeps the unsigned subtraction from
        // wrapping round for an index longer than that: 12 gets three spaces, 123456 none.
        index.insert(0, 5 - std::min<std::size_t>(5, index.size()), ' ');
        // The cells must add up to the frame's columns: 8 + 1 = 9 for a time or a standardised
        // ordinate, and 8 + 2 + 8 + 1 = 19 for an ordinate with its error.
        platform::writeLine(
            out, "  │"_cp866 + index + "  │"_cp866 +
                     platform::formatFixed(i * s.sampleInterval, 8, 3) + " │"_cp866 +
                     cell(s.standardOrdinates[i]) + " │"_cp866 + cell(s.computedOrdinates[i]) +
                     "  " + cell(s.approximationErrors[i]) + " │"_cp866 +
                     cell(fit.computedOrdinates[i]) + "  " + cell(fit.errors[i]) + " │"_cp866);
    }
    platform::writeLine(
        out, "  └───────┴─────────┴─────────┴───────────────────┴───────────────────┘"_cp866);
}

// Names the model kind and tells the reader that K is free in the fit, which explains why its row
// can differ from 1 in the second column.
void writeIntroduction(std::ostream& out, ModelKind kind) {
    platform::writeLine(out);
    platform::writeLine(out, "  УТОЧНЕНИЕ МЕТОДОМ НАИМЕНЬШИХ КВАДРАТОВ :"_cp866);
    platform::writeLine(out);
    platform::writeLine(out, modelKindLine(kind));
    platform::writeLine(out, "  Начальные значения - оценки метода площадей; итерации"_cp866);
    platform::writeLine(out, "  Левенберга - Марквардта. Коэффициент передачи K свободен"_cp866);
    platform::writeLine(out, "  (метод площадей задает его последней ординатой: K = 1)."_cp866);
    platform::writeLine(out);
}

// Why the area method's result stands: the fit was refused or did not converge.
void writeUnrefined(std::ostream& out, ModelKind kind, const LeastSquaresFit& fit) {
    // Each status returns by itself and there is no default. Converged writes nothing, as its
    // result is shown by the tables instead.
    switch (fit.status) {
        case FitStatus::Refused:
            platform::writeLine(out, "  Оценки метода площадей не дают устойчивой модели:"_cp866);
            platform::writeLine(
                out, "  уточнение невозможно, результат метода площадей не изменен"_cp866);
            return;
        case FitStatus::TooFewOrdinates:
            // The minimum depends on the model kind, so it is asked for here rather than written
            // into the text.
            platform::writeLine(out, "  Для уточнения нужно не менее "_cp866 +
                                         std::to_string(leastSquaresMinimumOrdinates(kind)) +
                                         " ординат: результат метода площадей не изменен"_cp866);
            return;
        case FitStatus::NotConverged:
            platform::writeLine(out, "  Итерации не сошлись за "_cp866 +
                                         std::to_string(fit.iterations) + " шагов:"_cp866);
            platform::writeLine(out, "  результат метода площадей не изменен"_cp866);
            return;
        case FitStatus::Converged: return;
    }
}

void writeParameterComparison(std::ostream& out, const LabState& s, ModelKind kind,
                              const LeastSquaresFit& fit) {
    // The left column shows the values the iterations started from, kept in the fit itself, so it
    // needs no second look at the state's model.
    const LagModel& area = fit.start;
    platform::writeLine(out,
                        "  Параметр        Метод площадей   Наим. квадраты      Разность"_cp866);
    platform::writeLine(out, parameterRow("K", area.gain, fit.model.gain));
    platform::writeLine(out, parameterRow("A1=S1", area.S1, fit.model.S1));
    // The starting model's order decides the rows: order 1 shows S1 only, order 3 all three areas.
    if (area.order >= 2) platform::writeLine(out, parameterRow("A2=S2", area.S2, fit.model.S2));
    if (area.order >= 3) platform::writeLine(out, parameterRow("A3=S3", area.S3, fit.model.S3));
    // A delay row makes sense only for kinds whose delay is searched for.
    if (searchesDelay(kind)) platform::writeLine(out, parameterRow("tau", area.tau, fit.model.tau));
    platform::writeLine(out, parameterRow("Ср.кв. ошибка"_cp866, fit.startRms, fit.rms));
    // Unlike the mean-square error above, the largest error of the area method comes from the
    // state, not from the fit.
    platform::writeLine(out,
                        parameterRow("Макс. ошибка"_cp866, s.errors.maxAbsError, fit.maxAbsError));
    platform::writeLine(out, "  Число итераций "_cp866 + std::to_string(fit.iterations));
}

}  // namespace

void writeLeastSquaresSection(std::ostream& out, const LabState& s, ModelKind kind,
                              const LeastSquaresFit& fit) {
    writeIntroduction(out, kind);
    // The tables need a complete refined model, so only a converged fit reaches them. Both
    // branches end with the same closing line.
    if (fit.status == FitStatus::Converged) {
        writeParameterComparison(out, s, kind, fit);
        platform::writeLine(out);
        writeComparisonTable(out, s, fit);
    } else {
        writeUnrefined(out, kind, fit);
    }
    writeClosingLine(out, approximationClosingWidth);
}

}  // namespace firno
