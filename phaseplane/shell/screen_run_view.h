#pragma once
// A run drawn live on the screen: the run's frames are the program's two plot frames, and Esc
// is looked for on the keyboard.

#include "phaseplane/kit/plot_frame.h"
#include "phaseplane/shell/program_frames.h"
#include "phaseplane/sim/run_view.h"

namespace phaseplane {

class ScreenRunFrame final : public RunFrame {
public:
    ScreenRunFrame(PlotFrame& frame, platform::Graphics& graphics)
        : frame_(frame), graphics_(graphics) {}

    FrameGeometry geometry() const override;
    void drawFrame() override { frame_.Draw(); }
    void setPen(int colour, LineKind kind, int thickness) override;
    void plotPoint(double x, double y) override { frame_.PlotPoint(x, y); }
    void lineTo(double x, double y) override { frame_.LineTo(x, y); }
    void mark(double x, double y, int r, int colour) override;
    bool moved() const override { return frame_.moved; }
    bool outside() const override { return frame_.outside; }
    void segment(double xa, double ya, double xb, double yb) override;
    void polyline(const std::vector<FramePixel>& points) override;
    void fillBand(double yLow, double yHigh, int colour) override;

private:
    PlotFrame& frame_;
    platform::Graphics& graphics_;
};

class ScreenRunView final : public RunView {
public:
    ScreenRunView(platform::Graphics& graphics, ProgramFrames& frames)
        : graphics_(graphics), phase_(frames.phase, graphics), time_(frames.time, graphics) {}
    void clearScreen(int colour) override;
    RunFrame& phaseFrame() override { return phase_; }
    RunFrame& timeFrame() override { return time_; }

private:
    platform::Graphics& graphics_;
    ScreenRunFrame phase_;
    ScreenRunFrame time_;
};

// Esc among the keys pressed during a run; the others are read and dropped.
class KeyboardEscapeWatch final : public EscapeWatch {
public:
    explicit KeyboardEscapeWatch(platform::Keyboard& keyboard) : keyboard_(keyboard) {}
    bool escapePressed() override;

private:
    platform::Keyboard& keyboard_;
};

}  // namespace phaseplane
