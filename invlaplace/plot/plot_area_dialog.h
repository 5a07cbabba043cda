#pragma once
// " Выбор области  ": the student types a new window for the plot, time from/to and value
// from/to, in a small dialog under the menu. Empty fields count as 0.

#include "invlaplace/plot/plot_mapping.h"
#include "invlaplace/screen/session.h"

#include <optional>

namespace invlaplace {

// Values beyond this magnitude are cut to it.
inline constexpr double largestAreaValue = 400;

// The four values as typed (in order, cut to +-400), or nothing after Esc.
std::optional<RequestedArea> editPlotArea(Session& session);

}  // namespace invlaplace
