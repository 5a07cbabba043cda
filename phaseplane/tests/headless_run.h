#pragma once
// What the run tests share: the program's frames as headless pens, an Esc that never comes,
// and a listener that keeps the switchings.

#include "phaseplane/sim/pixel_pen.h"
#include "phaseplane/sim/run_end.h"
#include "phaseplane/sim/run_view.h"

#include <vector>

namespace phaseplane {

// The program's phase frame for x in [-X, X] and y in [-Y, Y], and its time frame for t in
// [0, T] with x in [-X, X].
inline FrameGeometry phaseFrame(double X, double Y) {
    return frameGeometry(20, 10, 620, 319, -X, X, -Y, Y);
}
inline FrameGeometry timeFrame(double T, double X) {
    return frameGeometry(20, 329, 620, 474, 0, T, -X, X);
}

// The program's frames with the investigation screen's default ranges, time up to tEnd.
inline PixelPenView defaultView(double tEnd = 100) {
    return PixelPenView(phaseFrame(10, 10), timeFrame(tEnd, 10));
}

class NoEscape final : public EscapeWatch {
public:
    bool escapePressed() override { return false; }
};

struct Switching {
    long double t, x, y;
    int u;
};

class Recorder final : public RunListener {
public:
    void switched(long double t, long double x, long double y, int u) override {
        switchings.push_back({t, x, y, u});
    }
    std::vector<Switching> switchings;
};

}  // namespace phaseplane
