#pragma once
// How well a model fits: mean, standard deviation and largest absolute value of the errors.

#include "firno/lab/lab_state.h"

namespace firno {

// From approximationErrors 0..N-1. With one ordinate the deviation is 0 (it has no spread).
void computeErrorStatistics(LabState& state);

}  // namespace firno
