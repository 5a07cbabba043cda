// Temporary: bodies still being written, so that programs link against the whole API.
#include "platform/graphics/graphics.h"

namespace platform {
// Equal values for both axes describe square pixels: a ratio of one needs no correction.
void Graphics::aspectRatio(int& xAspect, int& yAspect) const { xAspect = yAspect = 10000; }
void Graphics::putPixel(int, int, int) {}
int Graphics::getPixel(int, int) const { return 0; }
void Graphics::setLineStyle(LineStyle style, std::uint16_t pattern, LineThickness thickness) {
    state_.line = {style, pattern, thickness};
}
void Graphics::setLineStyle(const LineSettings& settings) { state_.line = settings; }
void Graphics::line(int, int, int, int) {}
void Graphics::lineTo(int x, int y) { state_.position = {x, y}; }
// The target is worked out from the current position, and lineTo then stores it, so the position
// changes in one place.
void Graphics::lineRel(int dx, int dy) { lineTo(x() + dx, y() + dy); }
void Graphics::moveTo(int x, int y) { state_.position = {x, y}; }
void Graphics::moveRel(int dx, int dy) { moveTo(x() + dx, y() + dy); }
void Graphics::rectangle(int, int, int, int) {}
// The user pattern is left as it was, so choosing another style does not lose it.
void Graphics::setFillStyle(FillStyle style, int colour) { state_.fill = {style, colour}; }
// Stores the pattern and selects the User style together, so the fill state never names the new
// pattern under an old style.
void Graphics::setFillPattern(const FillPattern& pattern, int colour) {
    state_.userFillPattern = pattern;
    state_.fill = {FillStyle::User, colour};
}
FillPattern Graphics::patternOf(FillStyle, const FillPattern& userPattern) { return userPattern; }
void Graphics::bar(int, int, int, int) {}
void Graphics::bar3d(int, int, int, int, int, bool) {}
void Graphics::floodFill(int, int, int) {}
void Graphics::circle(int, int, int) {}
void Graphics::arc(int, int, int, int, int) {}
void Graphics::ellipse(int, int, int, int, int, int) {}
// Stores the bounds and the clip flag only; the current position keeps its value.
void Graphics::setViewport(int left, int top, int right, int bottom, bool clip) {
    state_.viewport = {left, top, right, bottom, clip};
}
void Graphics::clearViewport() {}
void Graphics::clearDevice() {}
std::size_t Graphics::imageSize(int left, int top, int right, int bottom) {
    // Adding 8 to right - left is the width plus 7, so the division rounds each row up to whole
    // groups of eight pixels. For 0..9 by 0..4 that is 17 / 8 = 2, times 5 rows, times 4, plus 6:
    // 46.
    return 6 + 4 * static_cast<std::size_t>(bottom - top + 1) * ((right - left + 8) / 8);
}
Image Graphics::getImage(int, int, int, int) const { return {}; }
void Graphics::putImage(int, int, const Image&, PutOperation) {}
void Graphics::setTextStyle(int font, TextDirection direction, int size) {
    state_.text.font = static_cast<Font>(font);
    state_.text.direction = direction;
    state_.text.size = size;
}
void Graphics::setTextStyle(Font font, TextDirection direction, int size) {
    // The cast to int selects the other overload; passing the Font itself would make this one call
    // itself without end.
    setTextStyle(static_cast<int>(font), direction, size);
}
void Graphics::setTextJustify(HorizontalJustify horizontal, VerticalJustify vertical) {
    state_.text.horizontal = horizontal;
    state_.text.vertical = vertical;
}
void Graphics::setUserCharSize(int multX, int divX, int multY, int divY) {
    state_.userCharSize = {multX, divX, multY, divY};
}
void Graphics::outText(std::string_view) {}
void Graphics::outTextXY(int, int, std::string_view) {}
// Eight pixels a character whatever the font and size in the state, so "abc" measures 24 and empty
// text 0.
int Graphics::textWidth(std::string_view text) const { return 8 * static_cast<int>(text.size()); }
int Graphics::textHeight(std::string_view) const { return 8; }
}  // namespace platform
