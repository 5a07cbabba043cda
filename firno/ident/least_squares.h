#pragma once
// The model of an approximation refined by least squares: Levenberg–Marquardt from the area
// method's estimates, over the same standardised record, with the gain free (the area method
// fixes it by the last ordinate) and the delay free where the model kind has one.

#include "firno/ident/lag_model.h"
#include "firno/ident/model_kind.h"
#include "firno/lab/lab_state.h"

namespace firno {

enum class FitStatus {
    Converged,
    NotConverged,     // the iteration limit was reached first
    Refused,          // the area estimates give no stable model to start from
    TooFewOrdinates,  // fewer than leastSquaresMinimumOrdinates(kind)
};

// The ordinates a fit needs: one more than the parameters it moves (the gain, the areas of the
// order and the delay where the kind has one).
int leastSquaresMinimumOrdinates(ModelKind kind);

struct LeastSquaresFit {
    FitStatus status = FitStatus::Refused;
    LagModel start;       // the area method's model the iteration starts from
    double startRms = 0;  // root mean square of its errors
    LagModel model;       // the refined model (the start when refused)
    int iterations = 0;   // accepted steps
    double rms = 0;       // root mean square of the errors, standardised units
    double maxAbsError = 0;
    Ordinates computedOrdinates{};  // the refined model, standardised units
    Ordinates errors{};             // standardised ordinate minus the refined model
};

// Root mean square of the area model's errors (approximationErrors 0..N-1).
double areaRms(const LabState& approximated);

// Refines the model of the last approximation in `approximated` (standardOrdinates, the areas
// and tau). Only the model's own parameters move; the record is not changed.
LeastSquaresFit fitLeastSquares(const LabState& approximated, ModelKind kind);

}  // namespace firno
