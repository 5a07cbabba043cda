/*
 * Carries a run's drawing calls over to the plot frames and the graphics screen. Points and marks
 * go through the PlotFrame, which does its own scaling, while segments and polylines are clipped
 * to the frame's rectangle here and drawn directly. Graphics settings are shared by both frames,
 * so drawFrame and fillBand put back the colour and line style they found.
 */
#include "phaseplane/shell/plot_frame_view.h"

#include "phaseplane/kit/segment_clip.h"

#include <algorithm>

namespace phaseplane {

void PlotFrameRun::drawFrame() {
    const int colour = g_.colour();
    const platform::LineSettings line = g_.lineSettings();
    frame_.Draw();
    g_.setColour(colour);
    g_.setLineStyle(line);
}

// Thickness 3 gives a thick line, any other value a normal one. The colour is set twice because
// the frame keeps a pen colour of its own beside that of the graphics.
void PlotFrameRun::setPen(int colour, LineKind kind, int thickness) {
    g_.setColour(colour);
    g_.setLineStyle(
        kind == LineKind::Dashed ? platform::LineStyle::Dashed : platform::LineStyle::Solid, 0,
        thickness == 3 ? platform::LineThickness::Thick : platform::LineThickness::Normal);
    frame_.penColor = colour;
}

// The frame's pen colour is lent to the mark and then put back, so the curve goes on in its own
// colour. The fill style stays changed.
void PlotFrameRun::mark(double x, double y, int r, int colour) {
    const int pen = frame_.penColor;
    frame_.penColor = colour;
    g_.setFillStyle(platform::FillStyle::Solid, colour);
    frame_.Mark(x, y, r);
    frame_.penColor = pen;
}

void PlotFrameRun::clippedLine(std::int32_t xa, std::int32_t ya, std::int32_t xb, std::int32_t yb) {
    const std::optional<PixelSegment> part = clipSegment({xa, ya, xb, yb}, frame_.rect());
    if (part) g_.line(part->xa, part->ya, part->xb, part->yb);
}

void PlotFrameRun::segment(double xa, double ya, double xb, double yb) {
    clippedLine(frame_.column(xa), frame_.row(ya), frame_.column(xb), frame_.row(yb));
}

void PlotFrameRun::polyline(const std::vector<FramePixel>& points) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        clippedLine(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
    }
    // A single point has no segment, so it is drawn as a line from itself to itself.
    if (points.size() == 1) clippedLine(points[0].x, points[0].y, points[0].x, points[0].y);
}

void PlotFrameRun::fillBand(double yLow, double yHigh, int colour) {
    // Rows grow downwards, so yHigh gives the top. Both ends are cut to the frame, and a band
    // wholly above or below it ends with top > bottom and draws nothing.
    const int top = std::max<std::int32_t>(frame_.y1, frame_.row(yHigh));
    const int bottom = std::min<std::int32_t>(frame_.y2, frame_.row(yLow));
    if (top > bottom) return;
    const int pen = g_.colour();
    const platform::LineSettings line = g_.lineSettings();
    g_.setFillStyle(platform::FillStyle::Solid, colour);
    // One pixel is left free at each side so that the vertical borders stay.
    g_.bar(frame_.x1 + 1, top, frame_.x2 - 1, bottom);
    // The axes through the band again, as the frame draws them.
    g_.setColour(frame_.colors[entry::axes]);
    g_.setLineStyle(platform::LineStyle::Solid, 0, platform::LineThickness::Normal);
    if (frame_.x1 < frame_.originX && frame_.originX < frame_.x2) {
        g_.line(frame_.originX, top, frame_.originX, bottom);
    }
    if (top < frame_.originY && frame_.originY < bottom) {
        g_.line(frame_.x1 + 1, frame_.originY, frame_.x2 - 1, frame_.originY);
    }
    g_.setColour(pen);
    g_.setLineStyle(line);
}

void PlotFramesView::clearScreen(int colour) {
    g_.setFillStyle(platform::FillStyle::Solid, colour);
    g_.bar(0, 0, g_.maxX(), g_.maxY());
}

bool KeyboardEscape::escapePressed() {
    // The key is read before the || is decided, so the queue is emptied even after Esc was found.
    // Other waiting keys are discarded.
    bool escape = false;
    while (keyboard_.keyPressed()) escape = keyboard_.readKeyEvent().is(27) || escape;
    return escape;
}

}  // namespace phaseplane
