#pragma once
// What the studies of identification remember between the lab's actions: the noise and the
// smoothing the student chose last (a Monte-Carlo study repeats them), and the last approximation
// with its least-squares refinement and its Monte-Carlo study (the view of the model over the
// data shows them).

#include <optional>

#include "firno/ident/least_squares.h"
#include "firno/ident/model_kind.h"
#include "firno/ident/monte_carlo.h"
#include "firno/lab/lab_state.h"
#include "firno/prep/noise.h"
#include "firno/shell/commands.h"

namespace firno {

struct StudyMemory {
    std::optional<NoiseRequest> noise;     // the last noise run
    std::optional<Smoothing> smoothing;    // a smoothing since that noise
    std::optional<LabState> approximated;  // the state right after the last done approximation
    ModelKind kind = ModelKind::SecondOrder;
    std::optional<LeastSquaresFit> fit;    // refining that approximation
    std::optional<MonteCarloStudy> study;  // of that approximation's kind

    // A new series: what was approximated and studied no longer belongs to it.
    void newSeries() {
        smoothing.reset();
        forgetApproximation();
    }
    void forgetApproximation() {
        approximated.reset();
        fit.reset();
        study.reset();
    }
};

}  // namespace firno
