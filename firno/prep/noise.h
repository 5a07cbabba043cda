#pragma once
// Random noise added to the current series in place, so that it accumulates over runs.

#include <ostream>
#include <random>
#include <string>

#include "firno/lab/lab_state.h"
#include "platform/text/outcome.h"

namespace firno {

enum class NoiseKind { AdditiveWhite = 0, MultiplicativeWhite = 1, Autoregressive = 2 };

struct NoiseRequest {
    NoiseKind kind = NoiseKind::AdditiveWhite;
    double variance = 0.01;       // D
    double autoregression = 0.5;  // a, for the autoregressive kind
};

// The kind as the protocol names it: "аддитивный белый шум", ... (CP866).
std::string noiseKindText(NoiseKind kind);

// An approximately standard normal number: twelve uniform numbers in [0, 1) less 6.
double standardNormal(std::mt19937& generator);

// Adds the noise to `ordinates` 0..n-1 in place (the autoregressive values go to `noise`), with
// nothing checked: the values a run of the given request draws from `generator`. The engine's
// sequence for a seed is fixed by the language, and the numbers are made from it here, so a seed
// gives the same noise on every machine.
void applyNoise(Ordinates& ordinates, Ordinates& noise, int n, const NoiseRequest& request,
                std::mt19937& generator);

// Empty when |a| < 1, otherwise the message (CP866) that refuses the coefficient: with |a| >= 1
// the autoregression does not settle to a stationary noise but grows without limit.
std::string autoregressionRangeRefusal(double autoregression);

// Adds the noise to ordinates 0..N-1 (the autoregressive values go to workOrdinates), sets
// dataReady and writes the noise lines to `protocol`. The caller seeds the generator (from the
// clock in the program). Refused with a message and nothing changed for a negative variance, an
// autoregressive kind whose |a| >= 1, or when the noisy series would not be finite.
platform::Outcome addNoise(LabState& state, const NoiseRequest& request, std::mt19937& generator,
                           std::ostream& protocol);

// "Зашумленная переходная хар-ка", the title of the noisy series' graph file.
std::string noisyGraphTitle();

}  // namespace firno
