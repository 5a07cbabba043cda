/*
 * Gives each mode its size and colour count and switches the display between modes. A picture
 * survives a visit to text mode, because setMode leaves the graphics screen alone there and
 * returnToGraphics takes it up again.
 */
#include "platform/video/display.h"

namespace platform {

ModeGeometry geometryOf(VideoMode mode) {
    switch (mode) {
        case VideoMode::Text80x25: return {640, 400, 16};
        case VideoMode::Graphics640x200x16: return {640, 200, 16};
        case VideoMode::Graphics640x350x16: return {640, 350, 16};
        case VideoMode::Graphics640x480x16: return {640, 480, 16};
        case VideoMode::Graphics640x200x2: return {640, 200, 2};
    }
    return {640, 400, 16};
}

bool isGraphicsMode(VideoMode mode) { return mode != VideoMode::Text80x25; }

Display::Display() { text_.clear(); }

void Display::setMode(VideoMode mode) {
    mode_ = mode;
    if (!isGraphicsMode(mode)) return;
    const ModeGeometry geometry = geometryOf(mode);
    graphics_.resize(geometry.width, geometry.height);
    // Palette changes end here, while returnToGraphics keeps them when the sizes agree.
    graphics_.resetPalette();
}

void Display::returnToGraphics(VideoMode mode) {
    const ModeGeometry geometry = geometryOf(mode);
    // Only sizes are compared, so the 16-colour and 2-colour 640x200 modes can take over each
    // other's pixels.
    if (!isGraphicsMode(mode) || graphics_.width() != geometry.width ||
        graphics_.height() != geometry.height) {
        setMode(mode);
        return;
    }
    mode_ = mode;
}

Display::Picture Display::render(bool blinkPhaseOn) const {
    Picture picture;
    render(picture, blinkPhaseOn);
    return picture;
}

}  // namespace platform
