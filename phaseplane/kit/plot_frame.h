#pragma once
// A window that shows a rectangle of the world plane: axes through the origin, a dotted grid,
// tick labels with a decimal factor, axis captions; it plots points, clipped segments and
// filled marks given in world coordinates, and offers a crosshair cursor with a readout of
// its world coordinates under the lower right corner.

#include "phaseplane/kit/plot_axes.h"
#include "phaseplane/kit/window.h"
#include "phaseplane/sim/pen_track.h"

#include <optional>
#include <string>

namespace phaseplane {

class PlotFrame : public Window, public PlotAxes {
public:
    // Draws nothing; the frame is highlighted (white border). Names are cut to 7 characters.
    PlotFrame(platform::Pc& pc, int x1, int y1, int x2, int y2, double xMin, double xMax,
              double yMin, double yMax, std::string xName, std::string yName);

    // The operations after Done, Draw, DrawFrame, SetBounds, in their fixed order.
    void Draw() override;
    // Stores the range and recomputes scales and origin; draws nothing. Keep min < max.
    virtual void SetRange(double xMin, double xMax, double yMin, double yMax);
    virtual void DrawLabels();
    virtual void ComputeSteps();
    // SetRange with the current fields, after they were changed or the frame was moved.
    virtual void Rescale();
    // Background and border only; colour and line settings stay.
    virtual void Clear();
    // Moves the pen; inside the frame, a circle of radius r in the pen colour, filled with
    // the current fill settings.
    virtual void Mark(double x, double y, int r);

    // The labels and captions again, over the curves drawn since Draw, so that none hides
    // them; the drawing state stays as it was.
    void RedrawLabels();
    // Moves the pen; sets the pixel in the pen colour when it is inside.
    void PlotPoint(double x, double y);
    // Draws from the pen to the point in the current colour and line style, clipped to the
    // frame, and moves the pen there. See `pen`.
    void LineTo(double x, double y);
    void ShowCursor(double x, double y);
    // Moves the crosshair by pixels; the caller keeps it inside the frame.
    void MoveCursor(int dx, int dy);

    PixelRect rect() const { return {x1, y1, x2, y2}; }
    bool inside(std::int32_t px, std::int32_t py) const { return rect().contains(px, py); }
    // What a headless run of this frame computes with.
    FrameGeometry geometry() const { return {*this, x1, y1, x2, y2}; }

    PenTrack pen;
    int penColor;
    int cursorX = 0, cursorY = 0;
    double shownX = 0, shownY = 0;              // values in the readout
    std::optional<platform::Image> cursorSave;  // the 5x5 pixels under the crosshair
    int readoutXPos = 0, readoutBottom = 0, readoutYPos = 0, readoutWidth = 0;

private:
    void DrawGrid();
    void UpdateReadout(bool force);
    void drawClipped(FramePixel from, FramePixel to);
    void drawCross();
    void saveUnderCursor();
};

}  // namespace phaseplane
