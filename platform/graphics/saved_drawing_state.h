#pragma once
// Puts the whole drawing state of Graphics back when a scope ends: colours, line style and
// thickness, fill, font, direction, size, justification, viewport and position. A widget that
// changes any of them for its own drawing holds one, so its caller finds the state it left.

#include "platform/graphics/graphics.h"

namespace platform {

class SavedDrawingState {
public:
    explicit SavedDrawingState(Graphics& graphics)
        : graphics_(graphics), saved_(graphics.state()) {}
    ~SavedDrawingState() { graphics_.setState(saved_); }
    SavedDrawingState(const SavedDrawingState&) = delete;
    SavedDrawingState& operator=(const SavedDrawingState&) = delete;

private:
    Graphics& graphics_;
    DrawingState saved_;
};

}  // namespace platform
