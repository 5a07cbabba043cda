#pragma once
// The options of the batch approximation after the data file that ask for more than the area
// method: --values, --least-squares, --monte-carlo M --noise KIND VARIANCE [--autoregression A]
// [--seed S]; and running what they ask on a done approximation.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "firno/ident/approximation_run.h"
#include "firno/ident/monte_carlo.h"
#include "platform/text/outcome.h"

namespace firno {

struct StudyOptions {
    bool values = false;                          // print only NAME VALUE lines
    bool leastSquares = false;                    // refine by least squares
    std::optional<MonteCarloRequest> monteCarlo;  // its kind is set from the run's
};

// The options, or what is wrong with them (UTF-8, for standard error).
platform::Result<StudyOptions> parseStudyOptions(std::span<const std::string_view> args);

struct StudyTexts {
    std::string sections;  // CP866 protocol sections after the approximation's
    std::string values;    // the NAME VALUE lines, when asked for
};

// Runs what the options ask on the done `run` of `state` (the loaded series).
StudyTexts runStudies(const ApproximationRun& run, const LabState& state, ModelKind kind,
                      const StudyOptions& options);

}  // namespace firno
