#include "firno/ident/delay_search.h"

#include "firno/ident/error_statistics.h"
#include "firno/ident/model_response.h"

namespace firno {

namespace {

// tau as a whole number of half steps, so that a delay of a sample time equals it exactly.
void computeWithDelay(LabState& state, int halfSteps, int order) {
    state.model.tau = halfSteps * (state.sampleInterval / 2);
    computeModelResponse(state, order);
    computeErrorStatistics(state);
}

}  // namespace

DelaySearchEnd delaySearch(LabState& state, ModelKind kind) {
    const int order = modelOrder(kind);
    const int lastHalfStep = 2 * (state.ordinateCount - 1);
    ErrorStatistics& errors = state.errors;

    errors.bestMaxError = errors.maxAbsError;
    int halfSteps = 1;
    computeWithDelay(state, halfSteps, order);
    // The third order with a delay already counts an equal maximum as worse here.
    const bool worseAtOnce = kind == ModelKind::ThirdOrderWithDelay
                                 ? errors.maxAbsError >= errors.bestMaxError
                                 : errors.maxAbsError > errors.bestMaxError;
    if (worseAtOnce) return DelaySearchEnd::FirstDelayWorse;
    while (errors.maxAbsError <= errors.bestMaxError && halfSteps < lastHalfStep) {
        errors.bestMaxError = errors.maxAbsError;
        computeWithDelay(state, ++halfSteps, order);
    }
    if (errors.maxAbsError > errors.bestMaxError) computeWithDelay(state, --halfSteps, order);
    return DelaySearchEnd::BestDelayKept;
}

}  // namespace firno
