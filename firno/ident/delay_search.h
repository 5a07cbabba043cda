#pragma once
// The search of the pure delay: tau grows in steps of Δt/2 as long as the maximum absolute error
// does not grow; the last delay that was not worse is kept.

#include "firno/ident/model_kind.h"
#include "firno/lab/lab_state.h"

namespace firno {

enum class DelaySearchEnd {
    BestDelayKept,    // the model of the delay with the smallest maximum error
    FirstDelayWorse,  // the first step, Δt/2, is already worse; its model is kept, as reported
};

// Starts from the model computed with tau = 0 (its statistics in state.errors) and leaves the
// model of the chosen delay in the state. The search ends at the last sample time at the latest:
// beyond it every model ordinate is 0 and the error no longer changes.
DelaySearchEnd delaySearch(LabState& state, ModelKind kind);

}  // namespace firno
