/*
 * Holds a text screen and a pixel screen as flat arrays stored row after row. Reads outside the
 * grid return a default value and writes there are dropped, so drawing code can run past an edge
 * without a check of its own.
 */
#include "platform/video/display.h"

#include <algorithm>

namespace platform {

TextScreen::TextScreen() : cells_(static_cast<std::size_t>(columns) * rows) {}

TextCell TextScreen::cell(int column, int row) const {
    if (column < 0 || row < 0 || column >= columns || row >= rows) return TextCell{};
    return cells_[static_cast<std::size_t>(row) * columns + column];
}

void TextScreen::setCell(int column, int row, TextCell cell) {
    if (column < 0 || row < 0 || column >= columns || row >= rows) return;
    cells_[static_cast<std::size_t>(row) * columns + column] = cell;
}

void TextScreen::clear(std::uint8_t attribute) {
    std::fill(cells_.begin(), cells_.end(), TextCell{' ', attribute});
}

void TextScreen::setCursor(int column, int row) {
    // Out-of-range positions move to the nearest edge instead of being ignored as in setCell:
    // column -5 becomes 0.
    cursorColumn_ = std::clamp(column, 0, columns - 1);
    cursorRow_ = std::clamp(row, 0, rows - 1);
}

void GraphicsScreen::resize(int width, int height) {
    // A negative size becomes 0, since its conversion to std::size_t below would ask for an
    // enormous array.
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // The old picture is dropped even when the size stays the same.
    pixels_.assign(static_cast<std::size_t>(width_) * height_, 0);
}

std::uint8_t GraphicsScreen::pixel(int x, int y) const {
    if (!contains(x, y)) return 0;
    // At width 320, pixel (5, 2) is element 645.
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void GraphicsScreen::setPixel(int x, int y, std::uint8_t colour) {
    if (!contains(x, y)) return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = colour;
}

void GraphicsScreen::clear(std::uint8_t colour) {
    std::fill(pixels_.begin(), pixels_.end(), colour);
}

void GraphicsScreen::setPaletteEntry(int index, Rgb colour) {
    if (index < 0 || index >= static_cast<int>(palette_.size())) return;
    palette_[static_cast<std::size_t>(index)] = colour;
}

void GraphicsScreen::resetPalette() { palette_ = egaPalette(); }

}  // namespace platform
