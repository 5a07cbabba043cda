#pragma once
// The range of a lab series: what the identification, the noise and the smoothing can take
// without a sum, a square or a time i·Δt leaving the numbers a double holds. Every way a series
// comes in (typed, loaded, modelled, noised, smoothed) is checked against it.

#include <string>

#include "firno/lab/lab_state.h"
#include "platform/text/outcome.h"

namespace firno {

inline constexpr double largestOrdinate = 1e100;
inline constexpr double smallestSampleInterval = 1e-6;
inline constexpr double largestSampleInterval = 1e6;

// Δt within 1e-6 .. 1e6, or the message that says so.
platform::Outcome checkSampleInterval(double sampleInterval);

// Ordinate `index` finite and within ±1e100, or the message that names it.
platform::Outcome checkOrdinate(double ordinate, int index);

// Ordinates 0..n-1 of `ordinates`, each as checkOrdinate.
platform::Outcome checkOrdinates(const Ordinates& ordinates, int n);

// The series of the state: Δt and `ordinates` 0..N-1.
platform::Outcome checkSeries(const LabState& state);

}  // namespace firno
