/*
 * Connects the simulation's drawing calls to a plot frame and the graphics screen. World
 * coordinates become pixels through the frame, lines are clipped to its rectangle before they are
 * drawn, and fills put back the fill style they found, so that drawing a run does not disturb
 * other users of the same graphics.
 */
#include "phaseplane/shell/screen_run_view.h"

#include "phaseplane/kit/segment_clip.h"

#include <algorithm>

namespace phaseplane {

// A copy of the frame's present state: a later change of ranges or scales does not reach it, so it
// has to be taken after rescaling.
FrameGeometry ScreenRunFrame::geometry() const {
    FrameGeometry g;
    g.x1 = frame_.x1;
    g.y1 = frame_.y1;
    g.x2 = frame_.x2;
    g.y2 = frame_.y2;
    g.xMin = frame_.xMin;
    g.xMax = frame_.xMax;
    g.yMin = frame_.yMin;
    g.yMax = frame_.yMax;
    g.xScale = frame_.xScale;
    g.yScale = frame_.yScale;
    g.originX = frame_.originX;
    g.originY = frame_.originY;
    return g;
}

void ScreenRunFrame::setPen(int colour, LineKind kind, int thickness) {
    platform::Graphics& g = graphics_;
    g.setColour(colour);
    // The frame keeps its own record of the pen colour, which mark swaps and restores, so it must
    // follow the graphics colour.
    frame_.penColor = colour;
    g.setLineStyle(kind == LineKind::Dashed ? platform::LineStyle::Dashed
                                            : platform::LineStyle::Solid,
                   0, thicknessOf(thickness));
}

void ScreenRunFrame::mark(double x, double y, int r, int colour) {
    platform::Graphics& g = graphics_;
    const platform::FillSettings fill = g.fillSettings();
    const int pen = frame_.penColor;
    g.setFillStyle(platform::FillStyle::Solid, colour);
    frame_.penColor = colour;
    frame_.Mark(x, y, r);
    frame_.penColor = pen;
    g.setFillStyle(fill.style, fill.colour);
}

void ScreenRunFrame::segment(double xa, double ya, double xb, double yb) {
    // A segment wholly outside the rectangle yields no part, and nothing is drawn.
    const std::optional<PixelSegment> part = clipSegment(
        {frame_.column(xa), frame_.row(ya), frame_.column(xb), frame_.row(yb)}, frame_.rect());
    if (part) graphics_.line(part->xa, part->ya, part->xb, part->yb);
}

void ScreenRunFrame::polyline(const std::vector<FramePixel>& points) {
    // The points are already pixels, so only clipping remains. Starting at 1 means an empty list
    // or a single point draws nothing.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const std::optional<PixelSegment> part = clipSegment(
            {points[i - 1].x, points[i - 1].y, points[i].x, points[i].y}, frame_.rect());
        if (part) graphics_.line(part->xa, part->ya, part->xb, part->yb);
    }
}

void ScreenRunFrame::fillBand(double yLow, double yHigh, int colour) {
    platform::Graphics& g = graphics_;
    // The higher y has the smaller row. In a frame of rows 50 to 430, a band from row 20 to row
    // 100 is cut to 50..100; one from row 10 to row 30 gives top 50 and bottom 30 and is skipped.
    const int top = std::max<std::int32_t>(frame_.row(yHigh), frame_.y1);
    const int bottom = std::min<std::int32_t>(frame_.row(yLow), frame_.y2);
    if (top > bottom) return;
    const platform::FillSettings fill = g.fillSettings();
    g.setFillStyle(platform::FillStyle::Solid, colour);
    g.bar(frame_.x1, top, frame_.x2, bottom);
    g.setFillStyle(fill.style, fill.colour);
}

void ScreenRunView::clearScreen(int colour) {
    const platform::FillSettings fill = graphics_.fillSettings();
    graphics_.setFillStyle(platform::FillStyle::Solid, colour);
    graphics_.bar(0, 0, graphics_.maxX(), graphics_.maxY());
    graphics_.setFillStyle(fill.style, fill.colour);
}

bool KeyboardEscapeWatch::escapePressed() {
    bool escape = false;
    // The queue is emptied even after an Esc has been found, so keys typed during a run do not act
    // on the screen afterwards.
    while (keyboard_.keyPressed()) {
        const platform::KeyEvent key = keyboard_.readKeyEvent();
        // An extended key is excluded first, because its code is not that of a character.
        escape = escape || (!key.extended() && key.code == platform::keys::Esc);
    }
    return escape;
}

}  // namespace phaseplane
