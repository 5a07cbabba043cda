#pragma once
// A model of the area method's family in a form that any parameters can take: the gain K times
// the step response of 1 / (S3·p³ + S2·p² + S1·p + 1), delayed by tau. Least squares moves all of
// them at once, so the response is computed without choosing a root formula: by the exact
// discretisation of the model's state equations (a matrix exponential), which holds for real,
// complex and repeated roots alike.

#include "firno/ident/model_kind.h"
#include "firno/lab/lab_state.h"

namespace firno {

struct LagModel {
    int order = 1;  // 1: K·(1 - e^(-x/S1)); 2 and 3: the denominator S2·p² + S1·p + 1, and so on
    double gain = 1;
    double S1 = 0, S2 = 0, S3 = 0;
    double tau = 0;
};

// Whether the model is stable and its numbers usable: S1 > 0 for the first order, all
// coefficients positive for the second, and S1·S2 > S3 besides for the third (Hurwitz).
bool isStable(const LagModel& model);

// The model's response at t = j·dt, j = 0..n-1, into `out` (0 up to and including t = tau).
// False, with `out` undefined, when the model is not stable or a value is not finite.
bool sampleLagModel(const LagModel& model, double dt, int n, double* out);

// The model the area method found in the state (its areas and delay, gain 1).
LagModel areaModel(const ModelParameters& parameters, ModelKind kind);

}  // namespace firno
