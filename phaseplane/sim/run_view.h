#pragma once
// What a run draws into and listens to, so that it runs the same on the screen, in a test or
// in the batch mode: the two plot frames (the phase plane and the time plot), the screen
// they stand on, and the keyboard's "is Esc waiting".

#include "phaseplane/sim/frame_geometry.h"

#include <cstdint>
#include <vector>

namespace phaseplane {

enum class LineKind : std::uint8_t { Solid, Dashed };

// A plot frame as a run uses it. The pen calls behave as the frame's PlotPoint, LineTo and
// Mark: the same pixels, and the same `moved` and `outside` flags after each call.
class RunFrame {
public:
    virtual ~RunFrame() = default;

    virtual FrameGeometry geometry() const = 0;
    // The whole frame: background, border, axes, grid and labels.
    virtual void drawFrame() = 0;
    // Colour (also the pen colour of points and marks), line kind and thickness (1 or 3) of
    // what follows.
    virtual void setPen(int colour, LineKind kind, int thickness) = 0;

    virtual void plotPoint(double x, double y) = 0;
    virtual void lineTo(double x, double y) = 0;
    // A filled circle of radius r in the colour, the pen colour left as it was.
    virtual void mark(double x, double y, int r, int colour) = 0;
    // The last lineTo between two inside points moved the pen by a pixel or more.
    virtual bool moved() const = 0;
    // The pen lies outside the frame.
    virtual bool outside() const = 0;

    // Switching lines and curves: a segment in world coordinates and a polyline of pixels,
    // both clipped to the frame; neither moves the pen.
    virtual void segment(double xa, double ya, double xb, double yb) = 0;
    virtual void polyline(const std::vector<FramePixel>& points) = 0;
    // Fills the rows of world y between the two values across the frame.
    virtual void fillBand(double yLow, double yHigh, int colour) = 0;
};

class RunView {
public:
    virtual ~RunView() = default;
    // Fills the whole screen with the colour.
    virtual void clearScreen(int colour) = 0;
    virtual RunFrame& phaseFrame() = 0;
    virtual RunFrame& timeFrame() = 0;
};

// Reads the keys pressed during a run; true when one of them was Esc. Other keys are
// dropped.
class EscapeWatch {
public:
    virtual ~EscapeWatch() = default;
    virtual bool escapePressed() = 0;
};

}  // namespace phaseplane
