/*
 * Formats the computed curve and its errors as two graph files held in memory, leaving the writing
 * to the caller. Both go through graphText, so they share the sampling interval, the number of
 * ordinates and the number form.
 */
#include "firno/report/result_graphs.h"

#include <string>
#include <utility>

#include "firno/lab/file_names.h"
#include "firno/lab/graph_file.h"
#include "platform/text/cp866_literal.h"

namespace firno {

using namespace platform::literals;

namespace {

std::string graphText(const LabState& state, std::string title, std::string valueTitle,
                      const Ordinates& values) {
    // Takes ordinateCount values from the start of the array, which must hold at least that many.
    return formatGraphFile(sampledGraph(std::move(title), "Время"_cp866, std::move(valueTitle),
                                        state.sampleInterval, values.data(), state.ordinateCount),
                           NumberForm::LongExponent, NumberForm::LongExponent);
}

}  // namespace

std::vector<platform::FileContent> resultGraphs(const ApproximationRun& run) {
    if (run.outcome.status != ApproximationStatus::Done) return {};
    const LabState& s = run.state;
    return {{pathOf(s.computedGraphFileName), graphText(s, "Расчетная переходная хар-ка"_cp866,
                                                        "Y расч."_cp866, s.computedOrdinates)},
            {pathOf(s.errorGraphFileName),
             graphText(s, "Ошибки аппроксимации"_cp866, "Ошибка"_cp866, s.approximationErrors)}};
}

}  // namespace firno
