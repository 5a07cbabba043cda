#pragma once
// The protocol section of the Monte-Carlo study: its request, the 5 %–95 % bands and means of
// each method and the runs each refused.

#include <ostream>

#include "firno/ident/monte_carlo.h"

namespace firno {

void writeMonteCarloSection(std::ostream& protocol, const LabState& state,
                            const MonteCarloStudy& study);

}  // namespace firno
