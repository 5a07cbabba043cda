/*
 * Finds a closed cycle in a list of switchings and measures its period and amplitude. The search
 * walks back from the last switching to an earlier one that matches it, and the period is the time
 * between the two. The motion is then rebuilt in closed form, one segment per switching, to find
 * the peak of |x|, which may lie between events. The overload for a recorded run adds a check for
 * slides.
 */
#include "phaseplane/theory/limit_cycle.h"

#include "phaseplane/sim/free_motion.h"
#include "phaseplane/sim/relay_run.h"

#include <algorithm>
#include <cmath>

namespace phaseplane {
namespace {

bool samePoint(const SwitchEvent& p, const SwitchEvent& q) {
    // The tolerance scales with the first value once its size exceeds 1: at u = 50 the two may
    // differ by 5e-8, at u = 0.2 by 1e-9.
    auto near = [](long double u, long double v) {
        return std::fabs(u - v) <= cycleTolerance * std::max(1.0L, std::fabs(u));
    };
    return near(p.x, q.x) && near(p.y, q.y);
}

// The largest |x| of the motion from the event over the duration: at its ends or where y
// passes zero between them.
long double largestX(FreeMotion& m, const PlantModel& plant, const SwitchEvent& from,
                     long double duration) {
    constexpr int samples = 256;
    m.fit(from.x, from.y, relayInput(m, plant, from.after));
    long double largest = std::fabs(from.x);
    long double t0 = 0;
    m.evaluate(0);
    long double y0 = m.y;
    for (int i = 1; i <= samples; ++i) {
        const long double t1 = duration * i / samples;
        m.evaluate(t1);
        largest = std::max(largest, std::fabs(m.x));
        const long double y1 = m.y;
        // A sign change of y between samples brackets a peak of |x| that the samples can miss; y0
        // = 0 is skipped because x at t0 has been counted already.
        if ((y0 < 0) != (y1 < 0) && y0 != 0) {
            long double lo = t0, hi = t1, ylo = y0;
            for (int k = 0; k < 100 && hi - lo > 0; ++k) {
                const long double mid = (lo + hi) / 2;
                // No representable value is left between lo and hi, so halving further would
                // change nothing.
                if (mid <= lo || mid >= hi) break;
                m.evaluate(mid);
                if ((m.y < 0) == (ylo < 0)) {
                    lo = mid;
                    ylo = m.y;
                } else {
                    hi = mid;
                }
            }
            m.evaluate(lo);
            largest = std::max(largest, std::fabs(m.x));
        }
        t0 = t1;
        y0 = y1;
    }
    return largest;
}

}  // namespace

std::optional<MeasuredCycle> measureCycle(const std::vector<SwitchEvent>& events, PlantModel plant,
                                          const FrameGeometry& phase) {
    if (events.size() < 3) return std::nullopt;
    // The nearest earlier return to the same switching at the same point: one turn, or a
    // few where the cycle passes the same line more than once.
    constexpr int turns = 16;
    const std::size_t last = events.size() - 1;
    std::size_t first = last;
    int seen = 0;
    // With two alternating switchings and last = 9, k = 8 is passed over without counting and k =
    // 7 is compared; if the points agree, first = 7.
    for (std::size_t k = last; k-- > 0 && seen < turns;) {
        const SwitchEvent& e = events[k];
        if (e.before != events[last].before || e.after != events[last].after ||
            e.line.kind != events[last].line.kind || e.line.c != events[last].line.c) {
            continue;
        }
        ++seen;
        if (samePoint(e, events[last])) {
            first = k;
            break;
        }
    }
    if (first == last) return std::nullopt;
    long double xLow = events[first].x, xHigh = xLow, yLow = events[first].y, yHigh = yLow;
    for (std::size_t k = first; k <= last; ++k) {
        xLow = std::min(xLow, events[k].x);
        xHigh = std::max(xHigh, events[k].x);
        yLow = std::min(yLow, events[k].y);
        yHigh = std::max(yHigh, events[k].y);
    }
    if ((xHigh - xLow) * phase.xScale < 1 && (yHigh - yLow) * phase.yScale < 1) {
        return std::nullopt;
    }
    plant.computeCoefficients();
    FreeMotion m;
    m.classify(plant.A, plant.B, plant.C);
    MeasuredCycle cycle;
    cycle.first = first;
    cycle.last = last;
    cycle.period = events[last].t - events[first].t;
    // Stops before last, whose motion already belongs to the next turn.
    for (std::size_t k = first; k < last; ++k) {
        cycle.A = std::max(cycle.A, largestX(m, plant, events[k], events[k + 1].t - events[k].t));
    }
    // Written as a negation so that a NaN period is rejected too.
    if (!(cycle.period > 0) || !std::isfinite(cycle.A)) return std::nullopt;
    return cycle;
}

std::optional<MeasuredCycle> measureCycle(const RunRecord& record, const PlantModel& plant,
                                          const FrameGeometry& phase) {
    std::optional<MeasuredCycle> cycle = measureCycle(record.events, plant, phase);
    if (!cycle) return cycle;
    const long double from = record.events[cycle->first].t, to = record.events[cycle->last].t;
    for (const SlideEvent& s : record.slides) {
        if (s.t >= from && s.t <= to) return std::nullopt;
    }
    return cycle;
}

}  // namespace phaseplane
