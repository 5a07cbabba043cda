// The current mode as ARGB pixels: graphics through the palette, text from the 8x16 font.

#include "platform/fonts/fonts.h"
#include "platform/video/display.h"

#include <algorithm>

namespace platform {

namespace {

constexpr std::uint32_t opaque = 0xFF000000u;
constexpr int cellWidth = 8;
constexpr int cellHeight = 16;
constexpr int normalCursorLines = 2;

// Pure red {0xFF, 0, 0} becomes 0xFFFF0000.
std::uint32_t argbOf(Rgb colour) {
    return opaque | (std::uint32_t{colour.r} << 16) | (std::uint32_t{colour.g} << 8) | colour.b;
}

// The 16 colour numbers as ARGB; the 2-colour mode shows 0 black and everything else white.
std::array<std::uint32_t, 256> colourTable(const GraphicsScreen& screen, bool twoColours) {
    // One entry for each value a byte can have, so no pixel can index outside the table.
    std::array<std::uint32_t, 256> table{};
    for (std::size_t index = 0; index < table.size(); ++index) {
        if (twoColours) {
            table[index] = index == 0 ? opaque : argbOf({0xFF, 0xFF, 0xFF});
        } else {
            // Only the low four bits choose the colour: a pixel of 0x1F shows as colour 15.
            table[index] = argbOf(screen.palette()[index & 0x0F]);
        }
    }
    return table;
}

// argb must already hold as many pixels as the screen; render sizes it and compares the dimensions
// before calling.
void renderGraphics(const GraphicsScreen& screen, bool twoColours, Display::Picture& picture) {
    const std::array<std::uint32_t, 256> table = colourTable(screen, twoColours);
    const std::span<const std::uint8_t> source = screen.pixels();
    std::transform(source.begin(), source.end(), picture.argb.begin(),
                   [&table](std::uint8_t colour) { return table[colour]; });
}

struct CellColours {
    std::uint32_t foreground;
    std::uint32_t background;
};

// With blink on, bit 7 is no part of the background: 0x9F is colour 15 on 1 and blinks. With blink
// off it is 15 on 9 and steady. The colours come from the standard palette, so changes to the
// graphics palette do not reach text.
CellColours coloursOf(std::uint8_t attribute, bool blinkEnabled, bool blinkPhaseOn) {
    const std::array<Rgb, 16>& palette = egaPalette();
    const int foreground = attribute & 0x0F;
    int background = (attribute >> 4) & 0x0F;
    bool hidden = false;
    if (blinkEnabled) {
        hidden = (attribute & 0x80) != 0 && !blinkPhaseOn;
        background &= 0x07;
    }
    const std::uint32_t back = argbOf(palette[static_cast<std::size_t>(background)]);
    // A blinking character vanishes by being drawn in its background colour.
    const std::uint32_t fore =
        hidden ? back : argbOf(palette[static_cast<std::size_t>(foreground)]);
    return {fore, back};
}

// The rows of the cell the cursor covers, as [first, last).
struct CursorRows {
    // Equal bounds cover no row, so the defaults mean no cursor.
    int first = 0;
    int last = 0;
};

CursorRows cursorRowsOf(CursorShape shape) {
    switch (shape) {
        case CursorShape::Normal: return {cellHeight - normalCursorLines - 1, cellHeight - 1};
        case CursorShape::Block: return {0, cellHeight};
        case CursorShape::Hidden: return {};
    }
    return {};
}

void renderCell(const TextScreen& text, int column, int row, bool blinkPhaseOn,
                Display::Picture& picture) {
    const TextCell cell = text.cell(column, row);
    const CellColours colours = coloursOf(cell.attribute, text.blinkEnabled(), blinkPhaseOn);
    const std::span<const std::uint8_t> glyph = fonts::font8x16().glyph(cell.code);
    // The cursor blinks with the same phase as the characters, but also when character blink is
    // disabled.
    const bool cursorHere =
        blinkPhaseOn && column == text.cursorColumn() && row == text.cursorRow();
    const CursorRows cursor = cursorHere ? cursorRowsOf(text.cursorShape()) : CursorRows{};
    // The cell's top left pixel: column 2 of row 1 starts at 1 * 16 * 640 + 2 * 8 = 10256.
    std::uint32_t* out = picture.argb.data() +
                         static_cast<std::size_t>(row * cellHeight) * picture.width +
                         column * cellWidth;
    for (int line = 0; line < cellHeight; ++line, out += picture.width) {
        const bool cursorLine = line >= cursor.first && line < cursor.last;
        // Cursor lines are solid in the character's foreground colour. The highest bit of a glyph
        // byte is its leftmost pixel.
        const unsigned bits = cursorLine ? 0xFFu : glyph[static_cast<std::size_t>(line)];
        for (int x = 0; x < cellWidth; ++x) {
            out[x] = (bits & (0x80u >> x)) ? colours.foreground : colours.background;
        }
    }
}

// 80 cells of 8 pixels by 25 of 16 fill the 640x400 picture exactly, so nothing needs clearing
// first.
void renderText(const TextScreen& text, bool blinkPhaseOn, Display::Picture& picture) {
    for (int row = 0; row < TextScreen::rows; ++row) {
        for (int column = 0; column < TextScreen::columns; ++column) {
            renderCell(text, column, row, blinkPhaseOn, picture);
        }
    }
}

}  // namespace

void Display::render(Picture& picture, bool blinkPhaseOn) const {
    const ModeGeometry geometry = geometryOf(mode_);
    picture.width = geometry.width;
    picture.height = geometry.height;
    // A picture passed in again for the same mode keeps its memory.
    picture.argb.resize(static_cast<std::size_t>(geometry.width) * geometry.height);
    if (!inGraphics()) {
        renderText(text_, blinkPhaseOn, picture);
        return;
    }
    // graphics() lets callers resize the screen apart from the mode; when the sizes differ the
    // picture is plain black, as copying could run past argb.
    if (graphics_.width() != geometry.width || graphics_.height() != geometry.height) {
        std::fill(picture.argb.begin(), picture.argb.end(), opaque);
        return;
    }
    renderGraphics(graphics_, geometry.colours == 2, picture);
}

}  // namespace platform
