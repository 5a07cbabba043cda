// Fill styles and the filled shapes: bars, 3D bars and flood fill.

#include "platform/graphics/canvas.h"
#include "platform/graphics/flood_fill.h"
#include "platform/graphics/graphics.h"

#include <algorithm>

namespace platform {

namespace {

bool validColour(int colour) { return colour >= 0 && colour <= 15; }

}  // namespace

// Only User reads `userPattern`; the other styles ignore it. In CloseDot 0x88 lights pixels 0 and
// 4 of its row and 0x22 lights pixels 2 and 6, so the dots of successive dotted rows are
// staggered.
FillPattern Graphics::patternOf(FillStyle style, const FillPattern& userPattern) {
    switch (style) {
        case FillStyle::Empty: return {0, 0, 0, 0, 0, 0, 0, 0};
        case FillStyle::Solid: return {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
        case FillStyle::Line: return {0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0};
        case FillStyle::LightSlash: return {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80};
        case FillStyle::Slash: return {0xE0, 0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70};
        case FillStyle::Backslash: return {0xF0, 0x78, 0x3C, 0x1E, 0x0F, 0x87, 0xC3, 0xE1};
        case FillStyle::LightBackslash: return {0xA5, 0xD2, 0x69, 0xB4, 0x5A, 0x2D, 0x96, 0x4B};
        case FillStyle::Hatch: return {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88};
        case FillStyle::CrossHatch: return {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81};
        case FillStyle::Interleave: return {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33};
        case FillStyle::WideDot: return {0x80, 0, 0x08, 0, 0x80, 0, 0x08, 0};
        case FillStyle::CloseDot: return {0x88, 0, 0x22, 0, 0x88, 0, 0x22, 0};
        case FillStyle::User: return userPattern;
    }
    // Reached only by a value outside the enumeration, which is then treated as User.
    return userPattern;
}

// A refused colour leaves both style and colour as they were. Choosing User here takes the pattern
// already held in the state, which this call does not change.
void Graphics::setFillStyle(FillStyle style, int colour) {
    if (!validColour(colour)) {
        report(GraphicsResult::InvalidInput);
        return;
    }
    state_.fill = {style, colour};
}

void Graphics::setFillPattern(const FillPattern& pattern, int colour) {
    if (!validColour(colour)) {
        report(GraphicsResult::InvalidInput);
        return;
    }
    state_.userFillPattern = pattern;
    state_.fill = {FillStyle::User, colour};
}

// The corners may come in any order: they are sorted first, so (9, 9) to (0, 0) fills the same 10
// by 10 pixels as the reverse.
void Graphics::bar(int left, int top, int right, int bottom) {
    const raster::Point64 a = toScreen(std::min(left, right), std::min(top, bottom));
    const raster::Point64 b = toScreen(std::max(left, right), std::max(top, bottom));
    const raster::Brush brush{patternOf(state_.fill.style, state_.userFillPattern),
                              state_.fill.colour};
    canvas().fill({a.x, a.y, b.x, b.y}, brush);
}

void Graphics::bar3d(int left, int top, int right, int bottom, int depth, bool topFace) {
    bar(left, top, right, bottom);
    rectangle(left, top, right, bottom);
    // Without depth only the outlined front is drawn, even when `topFace` is set.
    if (depth <= 0) return;
    // Widened before the arithmetic, as `right + depth` and `top - depth` can leave the range of
    // int.
    const long long back = static_cast<long long>(right) + depth;
    const long long rise = static_cast<long long>(top) - depth;
    const auto edge = [this](long long x1, long long y1, long long x2, long long y2) {
        drawStyledLine(toScreen(x1, y1), toScreen(x2, y2));
    };
    // The side goes back by `depth` both across and up: with right 100, bottom 50 and depth 10
    // this edge runs from (100, 50) to (110, 40), and the next one climbs to `rise`.
    edge(right, bottom, back, static_cast<long long>(bottom) - depth);
    edge(back, static_cast<long long>(bottom) - depth, back, rise);
    if (!topFace) return;
    edge(back, rise, static_cast<long long>(left) + depth, rise);
    edge(static_cast<long long>(left) + depth, rise, left, top);
    edge(right, top, back, rise);
}

void Graphics::floodFill(int x, int y, int border) {
    if (!validColour(border)) {
        report(GraphicsResult::InvalidInput);
        return;
    }
    // A named canvas is needed because the filler takes it by non-const reference, which a
    // temporary cannot bind to.
    raster::Canvas target = canvas();
    const raster::Brush brush{patternOf(state_.fill.style, state_.userFillPattern),
                              state_.fill.colour};
    raster::floodFill(target, toScreen(x, y), border, brush);
}

}  // namespace platform
