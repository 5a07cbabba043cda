#pragma once
// Whether what an approximation would write is made of finite numbers. A series within its range
// can still give areas, roots or errors that overflow (a rise that is tiny beside the ordinates,
// an unstable model); nothing of them may reach a file or a screen.

#include "firno/lab/lab_state.h"

namespace firno {

// The standardised ordinates 0..N-1 and the areas S1, S2, S3.
bool areasAreFinite(const LabState& state);

// The parameters of the model of `order` (with the time constants -1/root the third-order
// protocol shows for real roots), the computed ordinates, the errors and their statistics.
bool modelIsFinite(const LabState& state, int order);

}  // namespace firno
