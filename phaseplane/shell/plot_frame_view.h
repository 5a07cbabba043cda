/*
 * Adapters between a run, which knows only the interfaces RunFrame, RunView and EscapeWatch, and
 * the real screen and keyboard. PlotFramesView wraps the phase and time frames in one PlotFrameRun
 * each, and both draw through the same Graphics. The adapters hold references and own nothing, so
 * the frames, graphics and keyboard must outlive them.
 */
#pragma once
// The program's plot frames as a run draws into them, and the keyboard as a run listens to
// it for Esc.

#include "phaseplane/kit/plot_frame.h"
#include "phaseplane/sim/run_view.h"

namespace phaseplane {

class PlotFrameRun final : public RunFrame {
public:
    PlotFrameRun(platform::Graphics& graphics, PlotFrame& frame) : g_(graphics), frame_(frame) {}

    FrameGeometry geometry() const override { return frame_.geometry(); }
    // The pen set before stays for what follows.
    void drawFrame() override;
    void setPen(int colour, LineKind kind, int thickness) override;
    void plotPoint(double x, double y) override { frame_.PlotPoint(x, y); }
    void lineTo(double x, double y) override { frame_.LineTo(x, y); }
    void mark(double x, double y, int r, int colour) override;
    // Where the pen stands is kept in the frame itself, so it is shared by whatever adapters draw
    // into the same frame.
    bool moved() const override { return frame_.pen.moved; }
    bool outside() const override { return frame_.pen.outside; }
    void segment(double xa, double ya, double xb, double yb) override;
    void polyline(const std::vector<FramePixel>& points) override;
    void fillBand(double yLow, double yHigh, int colour) override;

private:
    // Takes pixel coordinates that may lie far outside the frame and draws just the part inside
    // it.
    void clippedLine(std::int32_t xa, std::int32_t ya, std::int32_t xb, std::int32_t yb);

    platform::Graphics& g_;
    PlotFrame& frame_;
};

class PlotFramesView final : public RunView {
public:
    PlotFramesView(platform::Graphics& graphics, PlotFrame& phase, PlotFrame& time)
        : g_(graphics), phase_(graphics, phase), time_(graphics, time) {}

    void clearScreen(int colour) override;
    RunFrame& phaseFrame() override { return phase_; }
    RunFrame& timeFrame() override { return time_; }

private:
    platform::Graphics& g_;
    PlotFrameRun phase_;
    PlotFrameRun time_;
};

// Asking consumes input: each call takes the waiting keys off the keyboard, and an Esc is reported
// by one call only.
class KeyboardEscape final : public EscapeWatch {
public:
    explicit KeyboardEscape(platform::Keyboard& keyboard) : keyboard_(keyboard) {}
    bool escapePressed() override;

private:
    platform::Keyboard& keyboard_;
};

}  // namespace phaseplane
