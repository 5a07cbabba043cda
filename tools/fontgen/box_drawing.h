#pragma once
// The CP866 box-drawing block 0xB0-0xDF drawn with strokes: shades, single and double lines,
// and blocks, in a cell that spans the full line so that neighbouring glyphs join.

#include <cstdint>

#include "glyph.h"

namespace fontgen {

struct BoxCell {
    int width;   // the advance
    int bottom;  // lowest y of the cell (below the baseline)
    int top;     // highest y of the cell
    int gap;     // distance of each line of a double line from the centre line
};

bool isBoxDrawing(std::uint8_t code);

Glyph boxDrawingGlyph(std::uint8_t code, const BoxCell& cell);

}  // namespace fontgen
