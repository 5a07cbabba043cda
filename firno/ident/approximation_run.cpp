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
#include "firno/lab/series_range.h"

namespace firno {

namespace {

// The areas a model of the kind needs must be positive: S1 is its first-order time constant
// (and with S1 <= 0 the roots lie in the right half-plane), and S2 = 0 or S3 = 0 would leave the
// second- or third-order equation without its leading term.
bool admissible(const ModelParameters& m, ModelKind kind) {
    // Order 3 lets S2 be 0, because its leading term is S3: areas 2, 0, 1 pass for order 3 and
    // fail for order 2. A NaN area fails too, as comparisons with NaN are false.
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
    ApproximationRun run{{}, kind, std::move(withAreas), {}, {}, {}};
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

// The run, with the settling check when `withSettling`.
ApproximationRun computeRun(const LabState& state, ModelKind kind, const ResultFileNames& files,
                            bool withSettling) {
    if (const std::optional<ApproximationVerdict> refused = refusal(state)) {
        return {*refused, kind, state, {}, {}, {}};
    }
    ApproximationRun run{{}, kind, state, {}, {}, {}};
    LabState& work = run.state;
    work.computedGraphFileName = files.computedGraph;
    work.errorGraphFileName = files.errorGraph;
    work.model.tau = 0;
    computeAreas(work);
    if (!areasAreFinite(work)) {
        return {unusable(UnusableSeries::AreasNotNumbers), kind, state, {}, {}, {}};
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
    if (withSettling) run.outcome.settling = checkSettling(work);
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
