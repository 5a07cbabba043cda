#include "firno/ident/settling.h"

#include <algorithm>
#include <cmath>

#include "firno/ident/areas.h"

namespace firno {

namespace {

CutAreas cutAreas(const LabState& state, int count) {
    CutAreas cut;
    cut.ordinateCount = count;
    LabState work;
    work.ordinateCount = count;
    work.sampleInterval = state.sampleInterval;
    work.ordinates = state.ordinates;
    if (!canStandardise(work) || !riseIsLargeEnough(work)) return cut;
    computeAreas(work);
    cut.usable = std::isfinite(work.model.S1) && std::isfinite(work.model.S2);
    cut.S1 = work.model.S1;
    cut.S2 = work.model.S2;
    return cut;
}

// The record less a share of its ordinates (at least 2 stay).
int cutCount(int n, int percent) {
    const int cut = static_cast<int>(std::nearbyint(n * percent / 100.0));
    return std::max(2, n - cut);
}

}  // namespace

SettlingCheck checkSettling(const LabState& state) {
    SettlingCheck check;
    const int n = state.ordinateCount;
    if (!canStandardise(state)) return check;
    const double first = state.ordinates[0];
    const double last = state.ordinates[n - 1];
    check.usable = true;
    // A short record's last 10 % hold no step of its own: its last step is compared then, or
    // a record of five ordinates or fewer would always pass as settled.
    check.fromIndex = std::min(static_cast<int>(std::nearbyint(0.9 * (n - 1))), n - 2);
    check.lastChange = (last - state.ordinates[check.fromIndex]) / (last - first);
    check.settled = std::abs(check.lastChange) <= settlingTolerance;
    check.cutBy10 = cutAreas(state, cutCount(n, 10));
    check.cutBy20 = cutAreas(state, cutCount(n, 20));
    return check;
}

}  // namespace firno
