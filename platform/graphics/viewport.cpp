// Viewports, clearing, pixels and the canvases the other drawing calls go through.

#include "platform/graphics/canvas.h"
#include "platform/graphics/graphics.h"

namespace platform {

raster::Canvas Graphics::canvas() const {
    const Viewport& view = state_.viewport;
    // The screen bounds apply even when the viewport does not clip, so drawing outside the
    // viewport still ends at the screen's edge.
    raster::ClipRect clip{0, 0, maxX(), maxY()};
    if (view.clip) clip = clip.intersect({view.left, view.top, view.right, view.bottom});
    return raster::Canvas(display_.graphics(), clip, maxColour() == 1);
}

// Ignores the viewport, for calls that must reach pixels whatever its clip flag says.
raster::Canvas Graphics::screenCanvas() const {
    return raster::Canvas(display_.graphics(), {0, 0, maxX(), maxY()}, maxColour() == 1);
}

// Works in long long, so an int coordinate near its limit does not wrap when the viewport's corner
// is added.
raster::Point64 Graphics::toScreen(long long x, long long y) const {
    return {x + state_.viewport.left, y + state_.viewport.top};
}

void Graphics::setViewport(int left, int top, int right, int bottom, bool clip) {
    // The bounds are inclusive, so a viewport of one pixel is allowed. A refused call keeps the
    // old viewport and position.
    if (left < 0 || top < 0 || right > maxX() || bottom > maxY() || left > right || top > bottom) {
        report(GraphicsResult::InvalidInput);
        return;
    }
    state_.viewport = {left, top, right, bottom, clip};
    // Positions count from the viewport's corner, so the old one would mean another place on the
    // screen.
    state_.position = {0, 0};
}

void Graphics::clearViewport() {
    const Viewport& view = state_.viewport;
    raster::Canvas target = screenCanvas();
    target.fill({view.left, view.top, view.right, view.bottom}, raster::Brush{{}, 0});
    state_.position = {0, 0};
}

void Graphics::clearDevice() {
    display_.graphics().clear(0);
    // The viewport stays in force, so this is its top left corner and not necessarily the
    // screen's.
    state_.position = {0, 0};
}

void Graphics::putPixel(int x, int y, int colour) {
    const raster::Point64 point = toScreen(x, y);
    canvas().plot(point.x, point.y, colour);
}

int Graphics::getPixel(int x, int y) const {
    const raster::Point64 point = toScreen(x, y);
    return screenCanvas().pixel(point.x, point.y);
}

}  // namespace platform
