/*
 * Runs the optimal curve switching from the same start point and takes its arrival time away from
 * the hand-built line's. Both runs must end at the origin; otherwise there is nothing to compare
 * and the result is empty.
 */
#include "phaseplane/theory/hand_line_score.h"

#include "phaseplane/sim/optimal_run.h"
#include "phaseplane/sim/pixel_pen.h"
#include "phaseplane/switching/switching_source.h"

namespace phaseplane {
namespace {

// Never asks for a stop, so the headless run ends only for reasons of its own.
class NoEscape final : public EscapeWatch {
public:
    bool escapePressed() override { return false; }
};

}  // namespace

std::optional<long double> optimalTime(const PlantModel& plant, long double x0, long double y0,
                                       const FrameGeometry& phase, const FrameGeometry& time) {
    PixelPenView view(phase, time);
    NoEscape escape;
    const RunEnd end = runOptimalSystem(plant, optimalCurveSwitching(), x0, y0, view, escape);
    if (end.reason != RunEndReason::Origin) return std::nullopt;
    return end.t;
}

std::optional<LineScore> scoreHandLine(const PlantModel& plant, long double x0, long double y0,
                                       const RunEnd& end, const RunRecord& record,
                                       const FrameGeometry& phase, const FrameGeometry& time) {
    // Tested first so that a line which missed the origin costs no optimal run.
    if (end.reason != RunEndReason::Origin) return std::nullopt;
    const std::optional<long double> optimal = optimalTime(plant, x0, y0, phase, time);
    if (!optimal) return std::nullopt;
    LineScore score;
    score.lineTime = end.t;
    score.optimalTime = *optimal;
    score.penalty = end.t - *optimal;
    score.switchings = record.switchingCount();
    score.slides = record.slideCount();
    return score;
}

}  // namespace phaseplane
