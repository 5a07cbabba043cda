#include "phaseplane/switching/hand_line_switching.h"

#include <cmath>
#include <limits>

namespace phaseplane {

SwitchingSide HandLineSwitching::side(long double x, long double y) {
    const long double v = lineValue(line_, x) - y;
    // On the line itself v is 0 and the sign is -1.
    return {v > 0 ? 1 : -1, v};
}

// The segment i (1..n) between vertices i-1 and i, the last one continued, the first one
// through the origin into the other half-plane, each mirrored through the origin.
std::optional<LinePiece> HandLineSwitching::pieceAt(long double x, int dir) const {
    const int n = line_.n();
    const long double s = x > 0 || (x == 0 && dir > 0) ? 1 : -1;
    const long double a = std::fabs(x);
    const long double outwards = s * dir;  // the way |x| moves
    int i = 1;
    while (i < n && !(a < line_.X[i] || (a == line_.X[i] && outwards < 0))) ++i;
    const long double X0 = line_.X[i - 1], X1 = line_.X[i];
    const long double slope = ((long double)line_.Y[i] - line_.Y[i - 1]) / (X1 - X0);
    const long double far = std::numeric_limits<long double>::infinity();
    LinePiece piece;
    piece.slope = slope;
    piece.intercept = s * (line_.Y[i] - X1 * slope);
    const long double outer = i == n ? far : X1;
    if (i == 1) {
        piece.from = -outer;
        piece.to = outer;
    } else if (s > 0) {
        piece.from = X0;
        piece.to = outer;
    } else {
        piece.from = -outer;
        piece.to = -X0;
    }
    return piece;
}

void HandLineSwitching::draw(RunFrame& phase) {
    phase.drawFrame();
    const FrameGeometry g = phase.geometry();
    // Spans a frame symmetric about x = 0.
    const long double step = 2 * (long double)g.xMax / 600;
    long double x = g.xMin;
    for (int i = 0; i < 600; ++i) {
        const long double next = x + step;
        phase.segment(double(x), double(lineValue(line_, x)), double(next),
                      double(lineValue(line_, next)));
        x = next;
    }
}

}  // namespace phaseplane
