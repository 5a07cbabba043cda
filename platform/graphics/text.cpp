// Text styles, measuring and writing text: the 8x8 bitmap font scaled by whole pixels, and
// the stroked fonts scaled by size / 4 or by the user character size.

#include "platform/fonts/fonts.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/text_raster.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

// The size at which a stroked font is drawn at exactly its pixelsPerUnitAtSize4.
constexpr int userSizeBase = 4;

// Every font but Small gives the triplex strokes, Default included, so callers deal with the
// bitmap font before they come here.
const fonts::StrokedFont& strokedFontOf(Font font) {
    return font == Font::Small ? fonts::smallFont() : fonts::triplexFont();
}

// Size 0 is accepted by setTextStyle, but a bitmap glyph needs at least one screen pixel for each
// of its own.
int bitmapScale(const TextSettings& text) { return text.size > 0 ? text.size : 1; }

// Pixels per font unit in the text's own frame, not in screen axes: for vertical text `along` is
// measured up the screen.
struct StrokeScale {
    double along;
    double across;
};

StrokeScale strokeScale(const TextSettings& text, const UserCharSize& user) {
    const fonts::StrokedFont& font = strokedFontOf(text.font);
    const double perUnit = font.pixelsPerUnitAtSize4;
    // Size 0 selects the user character size, taken relative to size 4: multX 3 with divX 2 gives
    // text one and a half times as wide as at size 4. The divisors must not be zero, which
    // setUserCharSize checks.
    if (text.size == 0) {
        return {perUnit * font.widthFactor * user.multX / user.divX,
                perUnit * user.multY / user.divY};
    }
    // The product is already a double when it is divided, so size 2 gives half scale and not zero.
    const double factor = perUnit * text.size / userSizeBase;
    return {factor * font.widthFactor, factor};
}

double strokedAdvance(const fonts::StrokedFont& font, std::string_view text) {
    double units = 0;
    // A plain char may be negative for codes above 127; the cast turns it into 128..255 before the
    // glyph is looked up.
    for (const char code : text) units += font.glyph(static_cast<std::uint8_t>(code)).advance;
    return units;
}

// The text box: its length along the text and its height across it, in pixels.
struct TextBox {
    double along;
    double across;
};

// Both measuring and drawing take the box from here, so text is justified by the same extent that
// textWidth and textHeight report. The height does not depend on the characters: an empty line has
// length 0 but full height.
TextBox textBoxOf(const TextSettings& text, const UserCharSize& user, std::string_view line) {
    if (text.font == Font::Default) {
        const fonts::BitmapFont& font = fonts::font8x8();
        const double scale = bitmapScale(text);
        return {static_cast<double>(line.size()) * font.width * scale, font.height * scale};
    }
    const fonts::StrokedFont& font = strokedFontOf(text.font);
    const StrokeScale scale = strokeScale(text, user);
    return {strokedAdvance(font, line) * scale.along,
            (font.capitalHeight + font.descent) * scale.across};
}

double horizontalShift(HorizontalJustify justify, double extent) {
    switch (justify) {
        case HorizontalJustify::Left: return 0;
        // Rounding down keeps the shift a whole number of pixels: an extent of 15 moves the text
        // back by 7.
        case HorizontalJustify::Centre: return -std::floor(extent / 2);
        case HorizontalJustify::Right: return -extent;
    }
    return 0;
}

double verticalShift(VerticalJustify justify, double extent) {
    switch (justify) {
        case VerticalJustify::Top: return 0;
        case VerticalJustify::Centre: return -std::floor(extent / 2);
        case VerticalJustify::Bottom: return -extent;
    }
    return 0;
}

// Justification works in screen axes: horizontal justification places the text's extent
// along x, vertical along y, whichever way the text runs.
raster::TextPlacement placementOf(const TextSettings& text, const TextBox& box,
                                  raster::Point64 point) {
    const double x = static_cast<double>(point.x);
    const double y = static_cast<double>(point.y);
    if (text.direction == TextDirection::Vertical) {
        // Vertical text starts at the bottom of its box and runs up, so the origin lies a full
        // length below the top. With y = 100 and a length of 40, Top puts the origin at 140 and
        // Bottom puts it at 100, with the text above the point.
        return {x + horizontalShift(text.horizontal, box.across),
                y + box.along + verticalShift(text.vertical, box.along), text.direction};
    }
    return {x + horizontalShift(text.horizontal, box.along),
            y + verticalShift(text.vertical, box.across), text.direction};
}

// Measures of absurdly long or large text stay at the edge of int.
int wholePixels(double extent) {
    // Clamping comes before rounding, because converting a double beyond the integer's range has
    // no defined result.
    constexpr double largest = std::numeric_limits<int>::max();
    return static_cast<int>(std::lround(std::clamp(extent, -largest, largest)));
}

}  // namespace

void Graphics::setTextStyle(int font, TextDirection direction, int size) {
    // A negative size refuses the call and changes nothing. An unknown font number is reported
    // too, but the call goes on with Triplex and still stores the direction and size.
    if (size < 0) {
        report(GraphicsResult::InvalidInput);
        return;
    }
    Font chosen = Font::Triplex;
    if (font >= static_cast<int>(Font::Default) && font <= static_cast<int>(Font::Small)) {
        chosen = static_cast<Font>(font);
    } else {
        report(GraphicsResult::InvalidFont);
    }
    state_.text.font = chosen;
    state_.text.direction = direction;
    state_.text.size = size;
}

void Graphics::setTextStyle(Font font, TextDirection direction, int size) {
    // Goes through the int overload so that both share its checks; the cast is what selects it.
    setTextStyle(static_cast<int>(font), direction, size);
}

void Graphics::setTextJustify(HorizontalJustify horizontal, VerticalJustify vertical) {
    state_.text.horizontal = horizontal;
    state_.text.vertical = vertical;
}

void Graphics::setUserCharSize(int multX, int divX, int multY, int divY) {
    // strokeScale divides by two of these and the others would give text without extent, so one
    // bad value rejects all four. The values take effect only with a stroked font at size 0.
    if (multX <= 0 || divX <= 0 || multY <= 0 || divY <= 0) {
        report(GraphicsResult::InvalidInput);
        return;
    }
    state_.userCharSize = {multX, divX, multY, divY};
}

int Graphics::textWidth(std::string_view text) const {
    // The length along the text, even when it is vertical and that length runs up the screen.
    return wholePixels(textBoxOf(state_.text, state_.userCharSize, text).along);
}

int Graphics::textHeight(std::string_view text) const {
    return wholePixels(textBoxOf(state_.text, state_.userCharSize, text).across);
}

void Graphics::drawTextAt(long long x, long long y, std::string_view text) {
    const TextSettings& settings = state_.text;
    // The box is measured with the settings used for drawing, and the point is moved from viewport
    // to screen coordinates before it is justified.
    const raster::TextPlacement place =
        placementOf(settings, textBoxOf(settings, state_.userCharSize, text), toScreen(x, y));
    raster::Canvas target = canvas();
    if (settings.font == Font::Default) {
        // The viewport's clip flag doubles as wholeGlyphsOnly: a clipping viewport drops glyphs
        // that would be cut, while without clipping a glyph at the screen edge is drawn in part.
        raster::drawBitmapText(target, fonts::font8x8(), bitmapScale(settings), place, text,
                               state_.colour, state_.viewport.clip);
        return;
    }
    const StrokeScale scale = strokeScale(settings, state_.userCharSize);
    raster::drawStrokedText(target, strokedFontOf(settings.font), scale.along, scale.across, place,
                            text, state_.colour);
}

void Graphics::outText(std::string_view text) {
    drawTextAt(state_.position.x, state_.position.y, text);
    // Only horizontal, left-justified text moves the position, so that the next call continues
    // where this one ended. Two glyphs 8 pixels wide at size 2 advance it by 32.
    const bool advances = state_.text.direction == TextDirection::Horizontal &&
                          state_.text.horizontal == HorizontalJustify::Left;
    if (advances) moveRel(textWidth(text), 0);
}

// The current position is left alone, unlike in outText.
void Graphics::outTextXY(int x, int y, std::string_view text) { drawTextAt(x, y, text); }

}  // namespace platform
