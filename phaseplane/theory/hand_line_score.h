#pragma once
// How good a hand-built switching line is: the time its run took to the origin against the
// time-optimal run from the same start point, with the switchings and sliding segments the
// line needed.

#include "phaseplane/sim/plant_model.h"
#include "phaseplane/sim/run_end.h"
#include "phaseplane/sim/run_view.h"
#include "phaseplane/theory/run_record.h"

#include <optional>

namespace phaseplane {

struct LineScore {
    long double lineTime = 0;     // the hand-built line's run to the origin
    long double optimalTime = 0;  // the optimal curve's run from the same start
    long double penalty = 0;      // lineTime - optimalTime
    int switchings = 0;
    int slides = 0;
};

// The process time at which the optimal run from (x0, y0) came within half a pixel of the
// origin, run headless in frames of these geometries; none when it did not get there.
std::optional<long double> optimalTime(const PlantModel& plant, long double x0, long double y0,
                                       const FrameGeometry& phase, const FrameGeometry& time);

// The score of a hand-line run that started at (x0, y0) (after any correction) and ended as
// `end`; none when it did not reach the origin, or the optimal run did not.
std::optional<LineScore> scoreHandLine(const PlantModel& plant, long double x0, long double y0,
                                       const RunEnd& end, const RunRecord& record,
                                       const FrameGeometry& phase, const FrameGeometry& time);

}  // namespace phaseplane
