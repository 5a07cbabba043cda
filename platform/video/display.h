#pragma once
// The PC's screen: one current video mode, a text screen of 80x25 cells and a graphics
// screen of colour indices. The two screens are kept apart, so a program can leave graphics
// for a text viewer and find its picture again when it comes back.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

enum class VideoMode {
    Text80x25,           // 8x16 cells, 16 colours, blink
    Graphics640x200x16,  // EGA/VGA low resolution
    Graphics640x350x16,  // EGA high resolution
    Graphics640x480x16,  // VGA high resolution
    Graphics640x200x2,   // CGA high resolution, black and white
};

struct ModeGeometry {
    int width;    // pixels (text mode: 80 cells of 8 pixels)
    int height;   // pixels (text mode: 25 cells of 16 pixels)
    int colours;  // 16 or 2
};

ModeGeometry geometryOf(VideoMode mode);
bool isGraphicsMode(VideoMode mode);

struct Rgb {
    std::uint8_t r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The standard EGA colours 0..15 (0 black, 1 blue, ..., 7 light grey, 8 dark grey, ..., 15 white).
const std::array<Rgb, 16>& egaPalette();

// One character cell: a CP866 code and an attribute (high nibble background, low nibble
// foreground; with blink enabled bit 7 blinks instead of brightening the background).
struct TextCell {
    std::uint8_t code = ' ';
    std::uint8_t attribute = 0x07;
    friend bool operator==(const TextCell&, const TextCell&) = default;
};

enum class CursorShape { Normal, Hidden, Block };

class TextScreen {
public:
    static constexpr int columns = 80;
    static constexpr int rows = 25;

    TextScreen();
    // 0-based column and row; out-of-range access is ignored on write and reads a blank.
    TextCell cell(int column, int row) const;
    void setCell(int column, int row, TextCell cell);
    std::span<TextCell> cells() { return cells_; }
    std::span<const TextCell> cells() const { return cells_; }
    void clear(std::uint8_t attribute = 0x07);

    int cursorColumn() const { return cursorColumn_; }
    int cursorRow() const { return cursorRow_; }
    void setCursor(int column, int row);
    CursorShape cursorShape() const { return cursorShape_; }
    void setCursorShape(CursorShape shape) { cursorShape_ = shape; }
    bool blinkEnabled() const { return blinkEnabled_; }
    void setBlinkEnabled(bool on) { blinkEnabled_ = on; }

private:
    std::vector<TextCell> cells_;
    int cursorColumn_ = 0;
    int cursorRow_ = 0;
    CursorShape cursorShape_ = CursorShape::Normal;
    bool blinkEnabled_ = true;
};

class GraphicsScreen {
public:
    // A new size clears every pixel to colour 0.
    void resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // Out-of-range pixels read as 0 and are not written.
    std::uint8_t pixel(int x, int y) const;
    void setPixel(int x, int y, std::uint8_t colour);
    std::span<std::uint8_t> pixels() { return pixels_; }
    std::span<const std::uint8_t> pixels() const { return pixels_; }
    void clear(std::uint8_t colour = 0);

    // Which RGB colour each of the 16 colour numbers shows (the EGA palette at start).
    const std::array<Rgb, 16>& palette() const { return palette_; }
    void setPaletteEntry(int index, Rgb colour);
    void resetPalette();

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::array<Rgb, 16> palette_ = egaPalette();
};

class Display {
public:
    Display();
    VideoMode mode() const { return mode_; }
    // Entering a graphics mode clears the graphics screen to the new size; entering the text
    // mode leaves the graphics screen as it was.
    void setMode(VideoMode mode);
    // The way back from a text viewer: as setMode, but keeps the picture when the sizes agree.
    void returnToGraphics(VideoMode mode);
    bool inGraphics() const { return isGraphicsMode(mode_); }

    TextScreen& text() { return text_; }
    const TextScreen& text() const { return text_; }
    GraphicsScreen& graphics() { return graphics_; }
    const GraphicsScreen& graphics() const { return graphics_; }

    // The current mode as 0xAARRGGBB pixels at the mode's own size (text: 640x400).
    // blinkPhaseOn: whether blinking cells and the cursor are in their visible half.
    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> argb;
    };
    void render(Picture& picture, bool blinkPhaseOn = true) const;
    Picture render(bool blinkPhaseOn = true) const;

private:
    VideoMode mode_ = VideoMode::Text80x25;
    TextScreen text_;
    GraphicsScreen graphics_;
};

}  // namespace platform
