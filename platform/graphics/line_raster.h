#pragma once
// Straight lines of one pixel, clipped exactly: the pixels drawn are those the whole line
// would have, so a clipped line joins its unclipped neighbours and keeps its style phase.

#include "platform/graphics/canvas.h"

#include <cstdint>

namespace platform::raster {

struct Pen {
    int colour = 15;
    std::uint16_t pattern = 0xFFFF;  // bit 15 for the first pixel, repeating every 16
};

// Both end points included.
void drawLine(Canvas& canvas, Point64 from, Point64 to, const Pen& pen);

}  // namespace platform::raster
