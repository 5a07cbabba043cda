#pragma once
// Smoothing by a moving least-squares polynomial: each ordinate becomes a weighted sum of W
// neighbouring ordinates of the unsmoothed series, with the weights of a weight file; near both
// ends the first and the last W points are used with the weights of an off-centre point.

#include <filesystem>
#include <ostream>
#include <string>

#include "firno/lab/lab_state.h"
#include "firno/lab/weight_file.h"
#include "platform/text/outcome.h"

namespace firno {

// The smoothed series from `source` 0..N-1 (N >= window).
Ordinates smoothedOrdinates(const Ordinates& source, int n, const WeightFile& weights, int order,
                            int window);

// Smooths `ordinates` with the weights of "ves\ves<W>.dat" under `weightFolder` (beside the
// program, or the current folder), sets dataReady and writes the smoothing lines to `protocol`.
// Refused with a message and nothing changed when the weight file is missing or short, the order is
// not 1..5, the window not odd in 3..21, or the series shorter than the window.
platform::Outcome smoothSeries(LabState& state, int order, int window,
                               const std::filesystem::path& weightFolder, std::ostream& protocol);

// "Сглаженная переходная хар-ка", the title of the smoothed series' graph file.
std::string smoothedGraphTitle();

}  // namespace firno
