/*
 * Paints a window as a fill followed by a border, with colours from its own entries. Changing
 * bounds or state only alters fields, so the change shows at the next draw.
 */
#include "phaseplane/kit/window.h"

namespace phaseplane {

platform::LineThickness thicknessOf(int lineThickness) {
    return lineThickness >= 3 ? platform::LineThickness::Thick : platform::LineThickness::Normal;
}

Window::Window(platform::Pc& pc, int x1, int y1, int x2, int y2)
    : x1(x1),
      y1(y1),
      x2(x2),
      y2(y2),
      height(y2 - y1),
      width(x2 - x1),
      colors(defaultColours),
      pc_(pc) {}

void Window::Draw() {
    graphics().setFillStyle(platform::FillStyle::Solid, colors[entry::background]);
    graphics().bar(x1, y1, x2, y2);
    DrawFrame();
}

void Window::DrawFrame() {
    graphics().setLineStyle(platform::LineStyle::Solid, 0, thicknessOf(lineThickness));
    // Drawing the border in the background colour wipes an earlier highlight without repainting
    // the contents.
    graphics().setColour(state == 1 ? colors[entry::highlight] : colors[entry::background]);
    graphics().rectangle(x1, y1, x2, y2);
}

void Window::SetBounds(int newX1, int newY1, int newX2, int newY2) {
    x1 = newX1;
    y1 = newY1;
    x2 = newX2;
    y2 = newY2;
    // Both corners are included, so the window covers one pixel more each way than these
    // differences.
    height = y2 - y1;
    width = x2 - x1;
}

}  // namespace phaseplane
