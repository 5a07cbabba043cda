#pragma once
// The describing-function method for a relay system: the analytic N(A) of the relay
// characteristic, the plant's frequency response G(jw) as its card shows the plant, and the
// harmonic balance G(jw)*N(A) = -1 with the stability of each cycle it predicts.

#include "phaseplane/sim/plant_model.h"
#include "phaseplane/sim/relay_characteristic.h"

#include <complex>
#include <vector>

namespace phaseplane {

using Complex = std::complex<long double>;

// Kinds 1..6; the relay on x + T*y acts on more than x and has no describing function of x.
bool hasDescribingFunction(RelayKind kind);

// N(A) of the characteristic (output levels +-1) for x = A sin(wt); 0 where an amplitude A
// never switches it on.
Complex describingFunction(const RelayCharacteristic& relay, long double A);

// G(jw) = K e^(-jw tau) / (A (jw)^2 + B jw + C), the coefficients from the time constants.
Complex plantResponse(PlantModel plant, long double omega);

struct PredictedCycle {
    long double A = 0;      // amplitude of x
    long double omega = 0;  // angular frequency
    bool stable = false;    // an amplitude a little off returns to A
    long double period() const;
};

// The frequencies the harmonic balance is searched in: periods from about 6e-4 to 6e4, and
// with a delay no more than ten turns of its phase.
struct FrequencyRange {
    long double low = 0, high = 0;
};
FrequencyRange searchRange(const PlantModel& plant);

// Every cycle G(jw) N(A) = -1 has in the search range, by rising frequency; none when the
// balance has no solution (or, for a double integrator under an ideal or dead-zone relay
// without delay, a whole family of them and so no cycle of its own). The plant's
// coefficients are computed from its time constants.
std::vector<PredictedCycle> predictCycles(PlantModel plant, const RelayCharacteristic& relay);

// Of the predicted cycles the stable one nearest in amplitude to A (the one a run settles
// into), or the first stable one for A <= 0; none when no cycle is stable.
const PredictedCycle* settledCycle(const std::vector<PredictedCycle>& cycles, long double A = 0);

}  // namespace phaseplane
