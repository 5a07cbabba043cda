// Modes, the drawing state and colours.

#include "platform/graphics/graphics.h"

#include <algorithm>

namespace platform {

Graphics::Graphics(Display& display) : display_(display) {}

// A newer result replaces one that was not read yet, so only the last survives.
void Graphics::report(GraphicsResult result) const { result_ = result; }

GraphicsResult Graphics::graphicsResult() {
    const GraphicsResult result = result_;
    result_ = GraphicsResult::Ok;
    return result;
}

void Graphics::start(VideoMode mode) { enter(mode, false); }

void Graphics::setGraphicsMode(VideoMode mode) { enter(mode, true); }

// The mode is checked before anything changes, so a refusal leaves the old mode and drawing state
// in place.
void Graphics::enter(VideoMode mode, bool keepPicture) {
    if (!isGraphicsMode(mode)) {
        report(GraphicsResult::InvalidMode);
        return;
    }
    graphicsMode_ = mode;
    started_ = true;
    if (keepPicture) {
        display_.returnToGraphics(mode);
    } else {
        display_.setMode(mode);
    }
    // Must follow the assignment of `graphicsMode_`, from which maxX, maxY and maxColour derive
    // the viewport and colours.
    resetState();
    report(GraphicsResult::Ok);
}

// `graphicsMode_` is kept, so maxX and the like still answer for the last mode.
void Graphics::close() {
    display_.graphics().clear();
    display_.setMode(VideoMode::Text80x25);
    started_ = false;
}

void Graphics::restoreTextMode() { display_.setMode(VideoMode::Text80x25); }

int Graphics::maxX() const { return geometryOf(graphicsMode_).width - 1; }
int Graphics::maxY() const { return geometryOf(graphicsMode_).height - 1; }
int Graphics::maxColour() const { return geometryOf(graphicsMode_).colours - 1; }

void Graphics::resetState() {
    // The defaults alone would not do: their viewport is a single pixel, and their colour is 15
    // even where maxColour is 1.
    state_ = DrawingState{};
    state_.colour = maxColour();
    state_.fill.colour = maxColour();
    state_.viewport = Viewport{0, 0, maxX(), maxY(), true};
    display_.graphics().setPaletteEntry(0, egaPalette()[0]);
}

void Graphics::setState(const DrawingState& state) {
    state_ = state;
    // Copying the state does not reach the palette, so the setter is called to make entry 0 show
    // the restored background.
    setBackgroundColour(state.backgroundColour);
}

void Graphics::setColour(int colour) {
    if (colour < 0 || colour > 15) {
        report(GraphicsResult::InvalidInput);
        return;
    }
    state_.colour = colour;
}

void Graphics::setBackgroundColour(int colour) {
    if (colour < 0 || colour > 15) {
        report(GraphicsResult::InvalidInput);
        return;
    }
    state_.backgroundColour = colour;
    // Pixels keep their value 0 and only its palette entry changes, so nothing is redrawn.
    display_.graphics().setPaletteEntry(0, egaPalette()[static_cast<std::size_t>(colour)]);
}

}  // namespace platform
