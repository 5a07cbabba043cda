/*
 * Turns a relay's kind and thresholds into the strokes that show where it switches. drawRelayLines
 * reads the frame's geometry, sets the pen, then picks strokes by kind through the helpers. The
 * pen stays set afterwards, so the run sets its own before tracing.
 */
#include "phaseplane/sim/relay_lines.h"

namespace phaseplane {
namespace {

void fullHeight(RunFrame& phase, const FrameGeometry& g, double x) {
    phase.segment(x, g.yMax, x, g.yMin);
}

void upperHalf(RunFrame& phase, const FrameGeometry& g, double x) {
    phase.segment(x, 0, x, g.yMax);
}

void lowerHalf(RunFrame& phase, const FrameGeometry& g, double x) {
    phase.segment(x, 0, x, g.yMin);
}

void originColumn(RunFrame& phase, const FrameGeometry& g) {
    phase.polyline({{g.originX, g.y1 + 1}, {g.originX, g.y2 - 1}});
}

}  // namespace

void drawRelayLines(RunFrame& phase, const RelayCharacteristic& relay) {
    const FrameGeometry g = phase.geometry();
    const bool dashed = relayKindRow(relay.kind).reversedLoop;
    phase.setPen(4, dashed ? LineKind::Dashed : LineKind::Solid, 1);
    const double a = relay.a, b = relay.b;
    switch (relay.kind) {
        case RelayKind::Ideal: originColumn(phase, g); break;
        case RelayKind::DeadZone:
        case RelayKind::NegativeHysteresis:
            fullHeight(phase, g, -a);
            fullHeight(phase, g, a);
            break;
        // y is the rate of x: in the upper half the point moves right and switches at a, in the
        // lower half it moves left and switches at -a.
        case RelayKind::Hysteresis:
            lowerHalf(phase, g, -a);
            upperHalf(phase, g, a);
            break;
        case RelayKind::DeadZoneHysteresis:
            lowerHalf(phase, g, -b);
            lowerHalf(phase, g, a);
            upperHalf(phase, g, -a);
            upperHalf(phase, g, b);
            break;
        case RelayKind::DeadZoneNegativeHysteresis:
            for (double x : {-b, -a, a, b}) fullHeight(phase, g, x);
            break;
        case RelayKind::Lead: {
            if (!(a > 0)) {  // T = 0: the relay acts on x alone
                originColumn(phase, g);
                break;
            }
            // With T = 2 and yMin = -3 the line meets the bottom at x1 = 6; if xMax is 4 it starts
            // at (4, -2) instead. The other end mirrors this one, which relies on limits symmetric
            // about the origin.
            const double c = -1 / a, x1 = g.yMin / c;
            if (x1 <= g.xMax) {
                phase.segment(x1, g.yMin, -x1, g.yMax);
            } else {
                phase.segment(g.xMax, c * g.xMax, g.xMin, -c * g.xMax);
            }
            break;
        }
    }
}

}  // namespace phaseplane
