#pragma once
// Filling the 4-connected area around a seed that is bounded by pixels of one colour.

#include "platform/graphics/canvas.h"

namespace platform::raster {

// Paints every pixel of the area with the brush; the area stops at `border` and the clip.
void floodFill(Canvas& canvas, Point64 seed, int border, const Brush& brush);

}  // namespace platform::raster
