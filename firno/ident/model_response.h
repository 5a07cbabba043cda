#pragma once
// The model's step response at the sample times, with the pure delay tau, and its errors
// against the standardised series.

#include <vector>

#include "firno/lab/lab_state.h"

namespace firno {

// Fills computedOrdinates and approximationErrors 0..N-1 for the model of `order` (1, 2 or 3)
// from the roots in state.model. The model is 0 up to and including t = tau.
void computeModelResponse(LabState& state, int order);

// `standardised` 0..N-1 (a model's curve over the standardised series) back in the units of
// state.ordinates: the first ordinate added and the rise to the last one applied.
std::vector<double> inDataUnits(const LabState& state, const Ordinates& standardised);

}  // namespace firno
