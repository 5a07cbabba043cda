#pragma once
// The spread the noise causes: the same identification repeated on M fresh noisy records made
// from the source ordinates, with the noise (and the smoothing) last chosen, and the 5 %–95 %
// bands and the means of the results. A seed gives the same records, and so the same bands, on
// every machine.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "firno/ident/model_kind.h"
#include "firno/lab/lab_state.h"
#include "firno/lab/weight_file.h"
#include "firno/prep/noise.h"

namespace firno {

inline constexpr int maxMonteCarloRuns = 1000;

struct SmoothingStep {
    int order = 1;
    int window = 3;
    WeightFile weights;
};

struct MonteCarloRequest {
    ModelKind kind = ModelKind::SecondOrder;
    int runs = 200;  // 1..maxMonteCarloRuns
    NoiseRequest noise;
    std::optional<SmoothingStep> smoothing;  // applied after the noise, as the student did
    std::uint32_t seed = 1;
    bool leastSquares = false;
};

// Sorted values: the 5 % and 95 % points (linear between order statistics) and the mean.
struct Band {
    int count = 0;  // values it is taken over; 0: no band
    double p5 = 0, mean = 0, p95 = 0;
};

Band bandOf(std::vector<double> values);

enum class RunRefusal {
    Unusable,         // the noisy record cannot be standardised
    Inadmissible,     // the areas give no model of the kind
    NoStableStart,    // least squares: no stable model to start from
    NotConverged,     // least squares: the iteration limit
    TooFewOrdinates,  // least squares: the record is shorter than the fit needs
};

struct RefusedRun {
    int run = 0;  // 1-based
    RunRefusal reason = RunRefusal::Unusable;
};

// The results of one method over the runs it identified.
struct MethodBands {
    Band S1, S2, S3, tau;
    // The real time constants, largest first, over the runs whose roots are all real.
    std::array<Band, 3> T;
    // The model's curve in the data's units: 5 % and 95 % at each sample time.
    std::vector<double> curveLow, curveHigh;
    std::vector<RefusedRun> refused;
    int identified = 0;
};

struct MonteCarloStudy {
    MonteCarloRequest request;
    int done = 0;          // runs made (fewer than asked when stopped)
    bool stopped = false;  // stopped by the student
    MethodBands area, leastSquares;
    // The model identified the same way from the record without noise, in the data's units; empty
    // when that record gives no model.
    std::vector<double> noiseFreeArea, noiseFreeLeastSquares;
};

// Runs the study on the source ordinates of `state` (N, Δt and the file names as they are).
// `goOn` is asked after each run with the number done; false stops the study there, and what was
// done is kept.
MonteCarloStudy runMonteCarlo(const LabState& state, const MonteCarloRequest& request,
                              const std::function<bool(int)>& goOn = {});

}  // namespace firno
