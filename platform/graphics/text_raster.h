#pragma once
// Drawing a line of text in the bitmap or a stroked font, once its place is known.

#include "platform/fonts/fonts.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphics.h"

#include <string_view>

namespace platform::raster {

// Where the text's own frame lies on the screen: `origin` is the top left corner of the text
// box (its start and the top of the capitals); along the text runs to the right, or upwards
// when the text is vertical, and across it runs down, or to the right.
struct TextPlacement {
    double originX = 0;
    double originY = 0;
    TextDirection direction = TextDirection::Horizontal;
};

// Each glyph pixel becomes a square of `scale`; a glyph that does not fit wholly inside the
// canvas is skipped when `wholeGlyphsOnly`, else clipped pixel by pixel.
void drawBitmapText(Canvas& canvas, const fonts::BitmapFont& font, int scale,
                    const TextPlacement& place, std::string_view text, int colour,
                    bool wholeGlyphsOnly);

// Font units become scaleX pixels along the text and scaleY across it.
void drawStrokedText(Canvas& canvas, const fonts::StrokedFont& font, double scaleX, double scaleY,
                     const TextPlacement& place, std::string_view text, int colour);

}  // namespace platform::raster
