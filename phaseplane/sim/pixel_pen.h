#pragma once
// A plot frame that draws nothing: it keeps the pen's pixel and its `moved` and `outside`
// flags exactly as a drawn frame of the same geometry does, so a run without a screen makes
// the same steps and finds the same switchings.

#include "phaseplane/sim/pen_track.h"
#include "phaseplane/sim/run_view.h"

namespace phaseplane {

class PixelPen final : public RunFrame {
public:
    explicit PixelPen(const FrameGeometry& geometry) : geometry_(geometry) {}

    FrameGeometry geometry() const override { return geometry_; }
    void drawFrame() override {}
    void setPen(int, LineKind, int) override {}
    void plotPoint(double x, double y) override;
    void lineTo(double x, double y) override;
    void mark(double x, double y, int r, int colour) override;
    bool moved() const override { return pen_.moved; }
    bool outside() const override { return pen_.outside; }
    void segment(double, double, double, double) override {}
    void polyline(const std::vector<FramePixel>&) override {}
    void fillBand(double, double, int) override {}

    // How many pixels the pen has moved over, counted along the larger of the two
    // directions of each drawn step.
    long long pixelsMoved() const { return pixelsMoved_; }

private:
    FrameGeometry geometry_;
    PenTrack pen_;
    long long pixelsMoved_ = 0;
};

// Two pens on the program's frames for the given ranges, as a run without a screen uses them.
class PixelPenView final : public RunView {
public:
    PixelPenView(const FrameGeometry& phase, const FrameGeometry& time)
        : phase_(phase), time_(time) {}
    void clearScreen(int) override {}
    PixelPen& phaseFrame() override { return phase_; }
    PixelPen& timeFrame() override { return time_; }

private:
    PixelPen phase_;
    PixelPen time_;
};

}  // namespace phaseplane
