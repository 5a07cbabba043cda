#pragma once
// Standardisation of the series to a curve from 0 to 1, and the areas S1, S2, S3: the
// coefficients of the model's characteristic equation S3·p³ + S2·p² + S1·p + 1 = 0.

#include "firno/lab/lab_state.h"

namespace firno {

// The standardisation divides by the rise from the first to the last ordinate.
bool canStandardise(const LabState& state);

// A rise this many times smaller than an ordinate's distance from the first is lost in the
// ordinates' own rounding; the standardised curve would be noise, and its areas could overflow.
inline constexpr double largestStandardOrdinate = 1e6;

// Whether every standardised ordinate lies within ±largestStandardOrdinate (needs
// canStandardise).
bool riseIsLargeEnough(const LabState& state);

// Fills standardOrdinates and model.S1..S3 (needs canStandardise).
void computeAreas(LabState& state);

}  // namespace firno
