#pragma once
// The root of the screen objects: a rectangle of the graphics screen with a background, a
// border that shows whether the window is highlighted, a font and colour entries for what
// descendants draw in it. Drawing is immediate; nothing is retained.

#include "platform/graphics/graphics.h"
#include "platform/machine/pc.h"

#include <array>
#include <cstdint>

namespace phaseplane {

// Roles of the colour entries (BGI colour numbers).
namespace entry {
inline constexpr int background = 0;  // fill; border when not highlighted
inline constexpr int highlight = 1;   // border when highlighted; readout box
inline constexpr int axes = 2;        // plot axes
inline constexpr int grid = 3;        // plot grid; relay card axes
inline constexpr int labels = 4;      // plot labels, captions, readout values
inline constexpr int text = 5;        // window text
inline constexpr int pen = 6;         // plot pen and cursor
}  // namespace entry

// The colour entries a window starts with; entry 10 is not used.
inline constexpr std::array<std::uint8_t, 11> defaultColours = {8, 15, 15, 7, 14, 14,
                                                                4, 8,  8,  8, 0};

class Window {
public:
    Window(platform::Pc& pc, int x1, int y1, int x2, int y2);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The operations in their fixed order: Done (the destructor), Draw, DrawFrame, SetBounds.
    virtual ~Window() = default;
    // The background bar, then the border.
    virtual void Draw();
    // The border: white-ish when highlighted (state 1), the background colour otherwise.
    virtual void DrawFrame();
    // Moves the window; draws nothing.
    virtual void SetBounds(int x1, int y1, int x2, int y2);

    int state = 0;       // 1 = highlighted
    int x1, y1, x2, y2;  // corners included
    int font = 1;        // triplex
    int fontSize = 2;
    int height;  // y2 - y1
    int width;   // x2 - x1
    std::array<std::uint8_t, 11> colors;
    int lineThickness = 1;

protected:
    platform::Pc& pc() { return pc_; }
    platform::Graphics& graphics() { return pc_.graphics(); }

private:
    platform::Pc& pc_;
};

// Border thickness as the drawing library takes it (1 or 3).
platform::LineThickness thicknessOf(int lineThickness);

}  // namespace phaseplane
