#pragma once
// A run's view whose phase frame keeps where the run put its marks, on pens that keep the
// pixel geometry of the program's frames.

#include "phaseplane/sim/pixel_pen.h"

#include <utility>
#include <vector>

namespace phaseplane {

// Forwards to a pen and keeps the marks.
class MarkCounter final : public RunFrame {
public:
    explicit MarkCounter(RunFrame& pen) : pen_(pen) {}
    FrameGeometry geometry() const override { return pen_.geometry(); }
    void drawFrame() override {}
    void setPen(int, LineKind, int) override {}
    void plotPoint(double x, double y) override { pen_.plotPoint(x, y); }
    void lineTo(double x, double y) override { pen_.lineTo(x, y); }
    void mark(double x, double y, int r, int colour) override {
        marks.push_back({x, y});
        pen_.mark(x, y, r, colour);
    }
    bool moved() const override { return pen_.moved(); }
    bool outside() const override { return pen_.outside(); }
    void segment(double, double, double, double) override {}
    void polyline(const std::vector<FramePixel>&) override {}
    void fillBand(double, double, int) override {}
    std::vector<std::pair<double, double>> marks;

private:
    RunFrame& pen_;
};

class MarkedView final : public RunView {
public:
    explicit MarkedView(PixelPenView& view) : view_(view), phase(view.phaseFrame()) {}
    void clearScreen(int) override {}
    RunFrame& phaseFrame() override { return phase; }
    RunFrame& timeFrame() override { return view_.timeFrame(); }

private:
    PixelPenView& view_;

public:
    MarkCounter phase;
};

}  // namespace phaseplane
