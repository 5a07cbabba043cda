#pragma once
// Outlines of axis-aligned ellipses (circles included), whole or as an arc. The work grows
// with the visible part only, so a huge radius costs no more than the screen it crosses.

#include "platform/graphics/canvas.h"

namespace platform::raster {

// Degrees counter-clockwise from 3 o'clock; from start to end, wrapping past 360.
struct ArcRange {
    long long start = 0;
    long long end = 360;
};

void drawEllipse(Canvas& canvas, Point64 centre, long long xRadius, long long yRadius,
                 const ArcRange& range, int colour);

}  // namespace platform::raster
