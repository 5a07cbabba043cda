#pragma once
// One more run onto the picture of the runs before, for a phase portrait: the screen, the
// frames and the switching lines stay as they are drawn; only the new trajectory and its
// transient are added.

#include "phaseplane/sim/run_view.h"

namespace phaseplane {

class PortraitFrame final : public RunFrame {
public:
    explicit PortraitFrame(RunFrame& frame) : frame_(frame) {}

    FrameGeometry geometry() const override { return frame_.geometry(); }
    void drawFrame() override {}
    void setPen(int colour, LineKind kind, int thickness) override {
        frame_.setPen(colour, kind, thickness);
    }
    void plotPoint(double x, double y) override { frame_.plotPoint(x, y); }
    void lineTo(double x, double y) override { frame_.lineTo(x, y); }
    void mark(double x, double y, int r, int colour) override { frame_.mark(x, y, r, colour); }
    bool moved() const override { return frame_.moved(); }
    bool outside() const override { return frame_.outside(); }
    void segment(double, double, double, double) override {}
    void polyline(const std::vector<FramePixel>&) override {}
    void fillBand(double, double, int) override {}

private:
    RunFrame& frame_;
};

class PortraitView final : public RunView {
public:
    explicit PortraitView(RunView& view) : phase_(view.phaseFrame()), time_(view.timeFrame()) {}
    void clearScreen(int) override {}
    RunFrame& phaseFrame() override { return phase_; }
    RunFrame& timeFrame() override { return time_; }

private:
    PortraitFrame phase_;
    PortraitFrame time_;
};

}  // namespace phaseplane
