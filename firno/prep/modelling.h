#pragma once
// A step response modelled as that of a chain of two or three first-order lags with gain.

#include <array>
#include <ostream>
#include <string>

#include "firno/lab/lab_state.h"
#include "platform/text/outcome.h"

namespace firno {

// What the three modelling dialogs return.
struct LagModelRequest {
    int order = 2;  // 2 or 3
    std::array<int, 3> timeConstants{2, 4, 6};
    double gain = 1;       // k
    double amplitude = 1;  // A
    std::string ordinateCountText = "30";
    std::string sampleIntervalText = "1.5";
};

// The size dialog edits the texts of N and Δt in the state itself, preset to "30" and "1.5"
// before it opens; so they keep these texts even when it is cancelled.
void presetSeriesSizeTexts(LabState& state);

// y(t) = k·A·h(t) at t = i·Δt. Equal time constants take the limit form of the response.
double modelledOrdinate(const LagModelRequest& request, double t);

// Fills the series (N, Δt, their texts, T1..T3, sourceOrdinates, ordinates), sets dataReady and
// writes the modelling lines to `protocol`. Refused with a message and nothing changed when a
// time constant is not above 0, N is not in 1..100 or Δt is not a number above 0.
platform::Outcome modelStepResponse(LabState& state, const LagModelRequest& request,
                                    std::ostream& protocol);

// The title of the series' graph file, "Ин. звено 2 порядка ,T1=..." with the gain.
std::string modelGraphTitle(const LagModelRequest& request);

}  // namespace firno
