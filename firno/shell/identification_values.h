#pragma once
// The "NAME VALUE" lines of the batch approximation (--values): the model's numbers with 17
// significant digits, for instructors' checks and scripts.

#include <optional>
#include <string>

#include "firno/ident/approximation_run.h"
#include "firno/ident/least_squares.h"
#include "firno/ident/monte_carlo.h"

namespace firno {

// A number with 17 significant digits, as C's "%.17g" writes it.
std::string valueText(double value);

// S1, S2 (the areas, for every kind), S3 (third order), tau (kinds with a delay), maxerror, settled
// yes|no; with a least-squares fit ls.status and, when it converged, ls.gain, ls.S1.., ls.tau,
// ls.rms, area.rms.
std::string approximationValues(const ApproximationRun& run, ModelKind kind,
                                const std::optional<LeastSquaresFit>& fit);

// "band NAME p5 mean p95" for S1, S2 (S3, tau where the kind has them), "refused COUNT"; the same
// with "ls." for the least-squares fits; "runs DONE".
std::string monteCarloValues(const MonteCarloStudy& study);

}  // namespace firno
