#pragma once
// Hershey's complex faces draw heavy parts as two or three strokes side by side. Dropping the
// strokes that run alongside a longer one leaves a single-stroke glyph of the same shape, the
// weight of the plain faces.

#include <vector>

#include "glyph.h"

namespace fontgen {

Glyph singleStroked(const Glyph& glyph);

}  // namespace fontgen
