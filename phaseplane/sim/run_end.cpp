/*
 * Derives the time scales that describe a stalled run, and gives listeners default handlers, of
 * which only the switching event passes its data on.
 */
#include "phaseplane/sim/run_end.h"

#include <cmath>
#include <limits>

namespace phaseplane {

RunStall stallOf(long long work, bool withoutProgress, long double a1, long double a2,
                 long double acceleration, long double yPixel, long double tPixel) {
    const long double infinite = std::numeric_limits<long double>::infinity();
    // The largest |root| of p^2 + a1 p + a2: (|a1| + sqrt(D))/2 for real roots, sqrt(a2)
    // for a complex pair.
    const long double D = a1 * a1 - 4 * a2;
    // For a1 = 3, a2 = 2, D is 1 and the largest root magnitude 2, so fastest becomes 0.5. A
    // negative D implies a2 > 0, which keeps the second square root real.
    const long double largest = D >= 0 ? (std::fabs(a1) + std::sqrt(D)) / 2 : std::sqrt(a2);
    RunStall s;
    s.work = work;
    s.withoutProgress = withoutProgress;
    s.fastest = largest > 0 ? 1 / largest : infinite;
    s.control = acceleration > 0 ? yPixel / acceleration : infinite;
    s.pixel = tPixel;
    return s;
}

void RunListener::evaluated(long double, long double, long double) {}

void RunListener::switched(long double, long double, long double, int) {}

void RunListener::switching(const SwitchEvent& e) { switched(e.t, e.x, e.y, e.after); }

void RunListener::sliding(bool, long double, long double, long double) {}

}  // namespace phaseplane
