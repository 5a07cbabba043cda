#include "phaseplane/shell/plot_frame_view.h"

#include "phaseplane/kit/segment_clip.h"

#include <algorithm>

namespace phaseplane {

FrameGeometry PlotFrameRun::geometry() const {
    const PlotFrame& f = frame_;
    return {f.x1,   f.y1,   f.x2,     f.y2,     f.xMin,    f.xMax,
            f.yMin, f.yMax, f.xScale, f.yScale, f.originX, f.originY};
}

void PlotFrameRun::setPen(int colour, LineKind kind, int thickness) {
    g_.setColour(colour);
    g_.setLineStyle(
        kind == LineKind::Dashed ? platform::LineStyle::Dashed : platform::LineStyle::Solid, 0,
        thickness == 3 ? platform::LineThickness::Thick : platform::LineThickness::Normal);
    frame_.penColor = colour;
}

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
    if (points.size() == 1) clippedLine(points[0].x, points[0].y, points[0].x, points[0].y);
}

void PlotFrameRun::fillBand(double yLow, double yHigh, int colour) {
    const int top = std::max<std::int32_t>(frame_.y1, frame_.row(yHigh));
    const int bottom = std::min<std::int32_t>(frame_.y2, frame_.row(yLow));
    if (top > bottom) return;
    g_.setFillStyle(platform::FillStyle::Solid, colour);
    g_.bar(frame_.x1, top, frame_.x2, bottom);
}

void PlotFramesView::clearScreen(int colour) {
    g_.setFillStyle(platform::FillStyle::Solid, colour);
    g_.bar(0, 0, g_.maxX(), g_.maxY());
}

bool KeyboardEscape::escapePressed() {
    bool escape = false;
    while (keyboard_.keyPressed()) escape = keyboard_.readKeyEvent().is(27) || escape;
    return escape;
}

}  // namespace phaseplane
