#include "firno/ident/delay_search.h"

#include "firno/ident/error_statistics.h"
#include "firno/ident/model_response.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/number_format.h"
#include "platform/text/text_lines.h"

namespace firno {

using namespace platform::literals;

namespace {

// tau as a whole number of half steps, so that a delay of a sample time equals it exactly.
void computeWithDelay(LabState& state, int halfSteps, int order) {
    state.model.tau = halfSteps * (state.sampleInterval / 2);
    computeModelResponse(state, order);
    computeErrorStatistics(state);
}

void writeDelay(std::ostream& protocol, double tau) {
    platform::writeLine(protocol,
                        "  Чистое запаздывание "_cp866 + platform::formatFixed(tau, 6, 3));
}

}  // namespace

void delaySearch(LabState& state, ModelKind kind, std::ostream* protocol) {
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
    if (worseAtOnce) {
        if (protocol) {
            writeDelay(*protocol, state.model.tau);
            writeResultTable(*protocol, state);
            platform::writeLine(*protocol,
                                "Введение запаздывания ухудшает качество аппроксимации"_cp866);
        }
        return;
    }
    while (errors.maxAbsError <= errors.bestMaxError && halfSteps < lastHalfStep) {
        errors.bestMaxError = errors.maxAbsError;
        computeWithDelay(state, ++halfSteps, order);
    }
    if (errors.maxAbsError > errors.bestMaxError) computeWithDelay(state, --halfSteps, order);
    if (protocol) {
        writeDelay(*protocol, state.model.tau);
        writeResultTable(*protocol, state);
    }
}

}  // namespace firno
