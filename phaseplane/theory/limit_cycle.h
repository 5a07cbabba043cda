#pragma once
// The limit cycle a relay run settled into, measured from its exact switchings: the run has
// come back to the same switching at the same point (within 1e-9) one period later.

#include "phaseplane/sim/plant_model.h"
#include "phaseplane/sim/run_end.h"
#include "phaseplane/sim/run_view.h"
#include "phaseplane/theory/run_record.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace phaseplane {

// Two returns to the same switching this close (in x and y, relative beyond 1) are one point.
inline constexpr long double cycleTolerance = 1e-9L;

struct MeasuredCycle {
    long double A = 0;       // the largest |x| on the cycle
    long double period = 0;  // between the two returns
    // The cycle runs from events[first] to events[last], the same switching.
    std::size_t first = 0, last = 0;
};

// The cycle the last switching closes, or none when the run had not settled (or switched
// too few times, or only chattered on a line: a cycle whose switchings all lie within a
// pixel of the phase frame). The amplitude is the largest |x| of the closed-form motion
// between the switchings of one period, as the relay run moves the plant (its input under
// each output).
std::optional<MeasuredCycle> measureCycle(const std::vector<SwitchEvent>& events, PlantModel plant,
                                          const FrameGeometry& phase);

// The same for a recorded run, none when a sliding segment lies in the cycle (the motion
// there is not the closed form under one output).
std::optional<MeasuredCycle> measureCycle(const RunRecord& record, const PlantModel& plant,
                                          const FrameGeometry& phase);

}  // namespace phaseplane
