#include "firno/ident/approximation_run.h"

#include <optional>
#include <utility>

#include "firno/ident/areas.h"
#include "firno/ident/delay_search.h"
#include "firno/ident/error_statistics.h"
#include "firno/ident/finite_results.h"
#include "firno/ident/lower_order_parameters.h"
#include "firno/ident/model_response.h"
#include "firno/ident/third_order_parameters.h"
#include "firno/lab/file_names.h"
#include "firno/lab/graph_file.h"
#include "firno/lab/series_range.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/program_directory.h"
#include "platform/text/whole_file.h"

namespace firno {

using namespace platform::literals;

namespace {

// The areas a model of the kind needs must be positive: S1 is its first-order time constant
// (and with S1 <= 0 the roots lie in the right half-plane), and S2 = 0 or S3 = 0 would leave the
// second- or third-order equation without its leading term.
bool admissible(const ModelParameters& m, ModelKind kind) {
    switch (modelOrder(kind)) {
        case 1: return m.S1 > 0;
        case 2: return m.S1 > 0 && m.S2 > 0;
        default: return m.S1 > 0 && m.S2 >= 0 && m.S3 > 0;
    }
}

// The roots of the model's characteristic equation; for the third order, which solution gave
// them.
CubicCase solveCharacteristicEquation(ModelParameters& m, int order) {
    if (order == 1) solveFirstOrder(m);
    if (order == 2) solveSecondOrder(m);
    return order == 3 ? solveThirdOrder(m) : CubicCase::ThreeReal;
}

std::string graphText(const LabState& state, std::string title, std::string valueTitle,
                      const Ordinates& values) {
    return formatGraphFile(sampledGraph(std::move(title), "Время"_cp866, std::move(valueTitle),
                                        state.sampleInterval, values.data(), state.ordinateCount),
                           NumberForm::LongExponent, NumberForm::LongExponent);
}

std::vector<platform::FileContent> resultGraphs(const LabState& state,
                                                const ResultFileNames& files) {
    return {{pathOf(files.computedGraph), graphText(state, "Расчетная переходная хар-ка"_cp866,
                                                    "Y расч."_cp866, state.computedOrdinates)},
            {pathOf(files.errorGraph), graphText(state, "Ошибки аппроксимации"_cp866,
                                                 "Ошибка"_cp866, state.approximationErrors)}};
}

ApproximationVerdict unusable(UnusableSeries check, std::string rangeFault = {}) {
    return {ApproximationStatus::Unusable, check, std::move(rangeFault), 0, {}};
}

// Why the series cannot be approximated at all, before anything is written.
std::optional<ApproximationVerdict> refusal(const LabState& state) {
    if (!state.dataReady) return ApproximationVerdict{};
    if (platform::Outcome inRange = checkSeries(state); !inRange.ok())
        return unusable(UnusableSeries::OutOfRange, inRange.message());
    if (!canStandardise(state)) return unusable(UnusableSeries::EqualEnds);
    if (!riseIsLargeEnough(state)) return unusable(UnusableSeries::SmallRise);
    return std::nullopt;
}

// The run refused for the model: the protocol keeps the header and sections 1 and 2.
ApproximationRun inadmissibleRun(const LabState& state, LabState withAreas, ModelKind kind) {
    // No graph file is written: the names keep pointing at the files of the last model.
    withAreas.computedGraphFileName = state.computedGraphFileName;
    withAreas.errorGraphFileName = state.errorGraphFileName;
    ApproximationRun run{{}, kind, std::move(withAreas), {}, {}, {}, {}};
    run.outcome.status = ApproximationStatus::Inadmissible;
    run.outcome.order = modelOrder(kind);
    return run;
}

}  // namespace

ModelFit modelFitOf(const LabState& state) {
    return {state.model, state.errors, state.computedOrdinates, state.approximationErrors};
}

ResultFileNames defaultResultFileNames() {
    const std::string folder = programFolderName();
    return {folder + "Results.grf", folder + "Mistakes.grf"};
}

namespace {

// The run, with its graph files and the settling check when `withFiles`.
ApproximationRun computeRun(const LabState& state, ModelKind kind, const ResultFileNames& files,
                            bool withFiles) {
    if (const std::optional<ApproximationVerdict> refused = refusal(state)) {
        return {*refused, kind, state, {}, {}, {}, {}};
    }
    ApproximationRun run{{}, kind, state, {}, {}, {}, {}};
    LabState& work = run.state;
    work.computedGraphFileName = files.computedGraph;
    work.errorGraphFileName = files.errorGraph;
    work.model.tau = 0;
    computeAreas(work);
    if (!areasAreFinite(work)) {
        return {unusable(UnusableSeries::AreasNotNumbers), kind, state, {}, {}, {}, {}};
    }
    // What a refused model leaves: the areas.
    const LabState withAreas = work;
    const int order = modelOrder(kind);
    if (!admissible(work.model, kind)) return inadmissibleRun(state, withAreas, kind);
    run.cubic = solveCharacteristicEquation(work.model, order);
    computeModelResponse(work, order);
    computeErrorStatistics(work);
    if (!modelIsFinite(work, order)) return inadmissibleRun(state, withAreas, kind);
    run.undelayed = modelFitOf(work);
    if (searchesDelay(kind)) {
        run.delaySearch = delaySearch(work, kind);
        if (!modelIsFinite(work, order)) return inadmissibleRun(state, withAreas, kind);
    }
    run.outcome = {ApproximationStatus::Done, UnusableSeries::OutOfRange, {}, order, {}};
    if (withFiles) {
        run.outcome.settling = checkSettling(work);
        run.graphs = resultGraphs(work, files);
    }
    return run;
}

}  // namespace

ApproximationRun computeApproximation(const LabState& state, ModelKind kind,
                                      const ResultFileNames& files) {
    return computeRun(state, kind, files, true);
}

ApproximationRun identifyByAreas(const LabState& state, ModelKind kind) {
    return computeRun(state, kind, ResultFileNames{}, false);
}

}  // namespace firno
