/*
 * Draws a line of text glyph by glyph, from a placement that already holds its origin and
 * direction. Both kinds of font work in distances along and across the text, and pixelAt and
 * pointAt turn these into screen coordinates, so the drawing loops are the same for horizontal and
 * vertical text. Bitmap glyphs are first tested as whole boxes against the canvas's clip rectangle
 * and then filled square by square. Stroked glyphs become chains of solid lines handed to
 * drawLine.
 */
#include "platform/graphics/text_raster.h"

#include "platform/graphics/line_raster.h"

#include <algorithm>
#include <cmath>

namespace platform::raster {

namespace {

bool vertical(const TextPlacement& place) { return place.direction == TextDirection::Vertical; }

// The screen pixel of the unit square (along, across) of the text frame.
Point64 pixelAt(const TextPlacement& place, long long along, long long across) {
    const long long x = std::llround(place.originX);
    const long long y = std::llround(place.originY);
    // A pixel covers a unit square, and the first one of vertical text lies just above the origin,
    // hence the 1: with the origin at y = 140, along 0 is row 139 and along 39 is row 100.
    if (vertical(place)) return {x + across, y - 1 - along};
    return {x + along, y + across};
}

// The screen point of (along, across) in continuous text-frame coordinates.
Point64 pointAt(const TextPlacement& place, double along, double across) {
    // The offset is added before rounding, so each point is at most half a pixel out. pixelAt
    // rounds the origin first instead, which keeps all squares of a bitmap glyph the same size.
    if (vertical(place)) {
        return {std::llround(place.originX + across), std::llround(place.originY - along)};
    }
    return {std::llround(place.originX + along), std::llround(place.originY + across)};
}

ClipRect glyphBox(const TextPlacement& place, long long along, long long width, long long height) {
    const Point64 first = pixelAt(place, along, 0);
    const Point64 last = pixelAt(place, along + width - 1, height - 1);
    // In vertical text the last pixel is above the first, so the corners must be sorted. From
    // origin (0,140), a 16 by 16 cell runs from (0,139) to (15,124) and gives the box 0,124 to
    // 15,139.
    return {std::min(first.x, last.x), std::min(first.y, last.y), std::max(first.x, last.x),
            std::max(first.y, last.y)};
}

bool fitsWhole(const ClipRect& clip, const ClipRect& box) {
    // Both are upright rectangles, so two opposite corners inside mean the whole box is inside.
    return clip.contains(box.left, box.top) && clip.contains(box.right, box.bottom);
}

bool overlaps(const ClipRect& clip, const ClipRect& box) { return !clip.intersect(box).empty(); }

// Each set glyph pixel is a square of scale x scale screen pixels.
void drawGlyph(Canvas& canvas, std::span<const std::uint8_t> rows, long long scale,
               const TextPlacement& place, long long along, int colour) {
    const Brush ink{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, colour};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (long long column = 0; column < 8; ++column) {
            // The highest bit is the first column along the text: a row of 0xC0 sets columns 0 and
            // 1.
            if (!((rows[row] >> (7 - column)) & 1u)) continue;
            const long long across = static_cast<long long>(row) * scale;
            const Point64 first = pixelAt(place, along + column * scale, across);
            // Both corners belong to the square, hence the 1 taken off: at scale 3, column 2
            // covers along + 6 to along + 8.
            const Point64 last =
                pixelAt(place, along + (column + 1) * scale - 1, across + scale - 1);
            canvas.fill({std::min(first.x, last.x), std::min(first.y, last.y),
                         std::max(first.x, last.x), std::max(first.y, last.y)},
                        ink);
        }
    }
}

}  // namespace

void drawBitmapText(Canvas& canvas, const fonts::BitmapFont& font, int scale,
                    const TextPlacement& place, std::string_view text, int colour,
                    bool wholeGlyphsOnly) {
    // Widened before multiplying, so a large scale cannot overflow int.
    const long long cell = static_cast<long long>(font.width) * scale;
    const long long height = static_cast<long long>(font.height) * scale;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const long long along = static_cast<long long>(index) * cell;
        const ClipRect box = glyphBox(place, along, cell, height);
        // Each glyph is judged alone, and its place comes from its index, so a skipped glyph
        // leaves a gap and the following ones do not move.
        if (wholeGlyphsOnly ? !fitsWhole(canvas.clip(), box) : !overlaps(canvas.clip(), box)) {
            continue;
        }
        drawGlyph(canvas, font.glyph(static_cast<std::uint8_t>(text[index])), scale, place, along,
                  colour);
    }
}

void drawStrokedText(Canvas& canvas, const fonts::StrokedFont& font, double scaleX, double scaleY,
                     const TextPlacement& place, std::string_view text, int colour) {
    const Pen pen{colour, 0xFFFF};
    // Kept as a fraction through the whole line; rounding each advance would let errors add up and
    // part the text from its measured length.
    double penAlong = 0;
    for (const char code : text) {
        const fonts::StrokedGlyph& glyph = font.glyph(static_cast<std::uint8_t>(code));
        // Starts anew for each glyph, so a glyph's moves must open with the pen up to set the
        // point from which the first line is drawn.
        Point64 last{};
        for (const fonts::StrokeMove& move : glyph.moves) {
            // Glyph heights count upwards and `across` counts downwards, so y is turned over:
            // capitalHeight lands on the top edge of the box, and a negative y lies below the
            // baseline.
            const Point64 point =
                pointAt(place, penAlong + move.x * scaleX, (font.capitalHeight - move.y) * scaleY);
            if (move.penDown) drawLine(canvas, last, point, pen);
            last = point;
        }
        penAlong += glyph.advance * scaleX;
    }
}

}  // namespace platform::raster
