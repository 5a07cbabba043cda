// Circles, arcs and ellipses. A circle's vertical radius is corrected by the shape of the
// mode's pixels so that it looks round on a 4:3 screen: the pixel is 4/3 * height/width
// as tall as wide, so 640x480 has square pixels, 640x350 a ratio of 0.729 and 640x200
// of 0.417 (the ratio comes out of aspectRatio as xAspect / 10000).

#include "platform/graphics/canvas.h"
#include "platform/graphics/ellipse_raster.h"
#include "platform/graphics/graphics.h"

#include <cmath>

namespace platform {

namespace {

constexpr int aspectUnit = 10000;

}  // namespace

void Graphics::aspectRatio(int& xAspect, int& yAspect) const {
    const ModeGeometry geometry = geometryOf(graphicsMode_);
    const double pixelShape = 4.0 * geometry.height / (3.0 * geometry.width);
    xAspect = static_cast<int>(std::lround(aspectUnit * pixelShape));
    yAspect = aspectUnit;
}

void Graphics::circle(int x, int y, int radius) { arc(x, y, 0, 360, radius); }

void Graphics::arc(int x, int y, int startAngle, int endAngle, int radius) {
    int xAspect = aspectUnit;
    int yAspect = aspectUnit;
    aspectRatio(xAspect, yAspect);
    const long long yRadius = std::llround(static_cast<double>(radius) * xAspect / yAspect);
    ellipse(x, y, startAngle, endAngle, radius, static_cast<int>(yRadius));
}

// Thick outlines are three concentric ones.
void Graphics::ellipse(int x, int y, int startAngle, int endAngle, int xRadius, int yRadius) {
    if (xRadius < 0 || yRadius < 0) {
        report(GraphicsResult::InvalidInput);
        return;
    }
    raster::Canvas target = canvas();
    const raster::Point64 centre = toScreen(x, y);
    const raster::ArcRange range{startAngle, endAngle};
    const int spread = state_.line.thickness == LineThickness::Thick ? 1 : 0;
    for (int grow = -spread; grow <= spread; ++grow) {
        const long long across = static_cast<long long>(xRadius) + grow;
        const long long down = static_cast<long long>(yRadius) + grow;
        if (across < 0 || down < 0) continue;
        raster::drawEllipse(target, centre, across, down, range, state_.colour);
    }
}

}  // namespace platform
