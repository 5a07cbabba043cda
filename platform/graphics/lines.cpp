// Lines in the current style and thickness, the current position, rectangles.

#include "platform/graphics/canvas.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/line_raster.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace platform {

namespace {

// Read each value from the top bit down, as Pen does: 0xCCCC is two pixels on and two off, 0xFC78
// is six on, three off, four on, three off, and 0xF8F8 is five on and three off.
std::uint16_t linePatternOf(const LineSettings& line) {
    switch (line.style) {
        case LineStyle::Solid: return 0xFFFF;
        case LineStyle::Dotted: return 0xCCCC;
        case LineStyle::Centre: return 0xFC78;
        case LineStyle::Dashed: return 0xF8F8;
        case LineStyle::User: return line.userPattern;
    }
    // Reached only by a value outside the enumerators, which draws solid.
    return 0xFFFF;
}

// Relative moves far beyond the screen stay at the edge of int instead of wrapping.
int saturated(long long value) {
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

}  // namespace

void Graphics::setLineStyle(LineStyle style, std::uint16_t userPattern, LineThickness thickness) {
    setLineStyle(LineSettings{style, userPattern, thickness});
}

void Graphics::setLineStyle(const LineSettings& settings) {
    // An enum can carry a number cast from elsewhere, so the thickness is checked before anything
    // is stored; a refused call leaves the old settings whole.
    if (settings.thickness != LineThickness::Normal && settings.thickness != LineThickness::Thick) {
        report(GraphicsResult::InvalidInput);
        return;
    }
    state_.line = settings;
}

// A thick line is three lines side by side, across its main direction.
void Graphics::drawStyledLine(raster::Point64 from, raster::Point64 to) {
    raster::Canvas target = canvas();
    const raster::Pen pen{state_.colour, linePatternOf(state_.line)};
    raster::drawLine(target, from, to, pen);
    if (state_.line.thickness != LineThickness::Thick) return;
    // Equal spans count as mainly horizontal. From (0,0) to (10,3) the side lines are moved in y,
    // to (0,-1)-(10,2) and (0,1)-(10,4).
    const bool xMajor = std::llabs(to.x - from.x) >= std::llabs(to.y - from.y);
    for (const int side : {-1, 1}) {
        const long long dx = xMajor ? 0 : side;
        const long long dy = xMajor ? side : 0;
        raster::drawLine(target, {from.x + dx, from.y + dy}, {to.x + dx, to.y + dy}, pen);
    }
}

void Graphics::line(int x1, int y1, int x2, int y2) {
    drawStyledLine(toScreen(x1, y1), toScreen(x2, y2));
}

void Graphics::lineTo(int x, int y) {
    drawStyledLine(toScreen(state_.position.x, state_.position.y), toScreen(x, y));
    state_.position = {x, y};
}

void Graphics::lineRel(int dx, int dy) {
    // Widened before adding, so the sum cannot overflow int. The line goes to the unclamped point,
    // which keeps its slope; only the stored position is saturated.
    const long long x = static_cast<long long>(state_.position.x) + dx;
    const long long y = static_cast<long long>(state_.position.y) + dy;
    drawStyledLine(toScreen(state_.position.x, state_.position.y), toScreen(x, y));
    state_.position = {saturated(x), saturated(y)};
}

void Graphics::moveTo(int x, int y) { state_.position = {x, y}; }

void Graphics::moveRel(int dx, int dy) {
    state_.position = {saturated(static_cast<long long>(state_.position.x) + dx),
                       saturated(static_cast<long long>(state_.position.y) + dy)};
}

// The sides run round the corners in order, each a separate line that starts the pattern afresh.
// The current position is neither used nor moved.
void Graphics::rectangle(int left, int top, int right, int bottom) {
    line(left, top, right, top);
    line(right, top, right, bottom);
    line(right, bottom, left, bottom);
    line(left, bottom, left, top);
}

}  // namespace platform
