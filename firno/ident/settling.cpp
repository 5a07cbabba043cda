#include "firno/ident/settling.h"

#include <algorithm>
#include <cmath>

#include "firno/ident/areas.h"
#include "firno/lab/protocol.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/number_format.h"
#include "platform/text/text_lines.h"

namespace firno {

using namespace platform::literals;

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

std::string percentText(double share) { return platform::formatFixed(100 * share, 3, 2) + " %"; }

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

void writeSettlingSection(std::ostream& out, const SettlingCheck& check, double dt) {
    platform::writeLine(out);
    platform::writeLine(out, "  УСТАНОВИЛАСЬ ЛИ КРИВАЯ :"_cp866);
    platform::writeLine(out);
    platform::writeLine(out, "  За последние 10 % записи (от t = "_cp866 +
                                 platform::formatFixed(check.fromIndex * dt, 3, 3) +
                                 ") кривая изменилась на "_cp866 + percentText(check.lastChange));
    platform::writeLine(out, "  своего приращения (допустимо 0.1 %): запись оборвана до"_cp866);
    platform::writeLine(out, "  установления, и площади, особенно S2, смещены."_cp866);
    platform::writeLine(out, "  Площади той же записи:"_cp866);
    for (const CutAreas* cut : {&check.cutBy10, &check.cutBy20}) {
        const std::string share =
            cut == &check.cutBy10 ? std::string("на 10 %"_cp866) : std::string("на 20 %"_cp866);
        std::string line = "    укороченной "_cp866 + share +
                           " (N = " + std::to_string(cut->ordinateCount) + ", до t = "_cp866 +
                           platform::formatFixed((cut->ordinateCount - 1) * dt, 3, 3) + "):";
        if (cut->usable) {
            line += " S1=" + platform::formatFixed(cut->S1, 6, 3) +
                    "  S2=" + platform::formatFixed(cut->S2, 6, 3);
        } else {
            line += " кривую нельзя стандартизировать"_cp866;
        }
        platform::writeLine(out, line);
    }
    writeClosingLine(out, approximationClosingWidth);
}

}  // namespace firno
