#pragma once
// The PC's 2D drawing library: graphics modes, pixels, lines and their styles, rectangles,
// bars and fill patterns, circles and arcs, flood fill, viewports, screen images and text in
// the bitmap and stroked fonts. It draws into the graphics screen of a Display.
//
// Conventions, as the old library had them:
// - coordinates are in pixels relative to the current viewport, y grows downwards;
// - rectangles, bars and images include both corners;
// - drawing is always clipped to the screen, and to the viewport when its clip flag is on;
// - coordinates of any size are accepted (they are clipped in 64-bit arithmetic);
// - text is CP866 bytes, one byte a character.

#include "platform/video/display.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

namespace raster {
class Canvas;
struct Point64;
}  // namespace raster

// What the last call that can fail reported; reading it with graphicsResult() clears it.
enum class GraphicsResult {
    Ok,
    InvalidMode,   // asked for a mode that is not a graphics mode
    InvalidFont,   // a font number the library does not know (triplex is used instead)
    InvalidInput,  // a bad argument: a size, thickness, pattern or colour out of range
};

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// Screen coordinates, both corners included.
struct Viewport {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool clip = true;
    friend bool operator==(const Viewport&, const Viewport&) = default;
};

enum class LineStyle { Solid, Dotted, Centre, Dashed, User };

enum class LineThickness { Normal = 1, Thick = 3 };

struct LineSettings {
    LineStyle style = LineStyle::Solid;
    std::uint16_t userPattern = 0xFFFF;  // used with LineStyle::User; bit 15 is the first pixel
    LineThickness thickness = LineThickness::Normal;
    friend bool operator==(const LineSettings&, const LineSettings&) = default;
};

enum class FillStyle {
    Empty,           // background colour everywhere
    Solid,           // fill colour everywhere
    Line,            // horizontal lines ---
    LightSlash,      // ///
    Slash,           // /// thick
    Backslash,       // \\\ thick
    LightBackslash,  // \\\.
    Hatch,           // +++
    CrossHatch,      // xxx
    Interleave,
    WideDot,
    CloseDot,
    User,  // the user pattern given to setFillPattern
};

// 8 rows of 8 pixels, most significant bit leftmost; 1 = fill colour, 0 = background.
using FillPattern = std::array<std::uint8_t, 8>;

struct FillSettings {
    FillStyle style = FillStyle::Solid;
    int colour = 15;
    friend bool operator==(const FillSettings&, const FillSettings&) = default;
};

// Fonts by their old numbers.
enum class Font { Default = 0, Triplex = 1, Small = 2 };

enum class TextDirection { Horizontal, Vertical };  // vertical: turned 90 degrees to the left

// Where the reference point lies on the text box (the box is as wide as textWidth and as
// high as textHeight): Left means the box starts at the point, Right that it ends there.
// Justification works in screen axes, also for vertical text, whose box is turned.
enum class HorizontalJustify { Left, Centre, Right };
// Top: the box hangs from the point, and no glyph reaches above it. Bottom: it stands on it.
enum class VerticalJustify { Bottom, Centre, Top };

struct TextSettings {
    Font font = Font::Default;
    TextDirection direction = TextDirection::Horizontal;
    int size = 1;  // 0 with a stroked font: the user character size; 0 with the default: 1
    HorizontalJustify horizontal = HorizontalJustify::Left;
    VerticalJustify vertical = VerticalJustify::Top;
    friend bool operator==(const TextSettings&, const TextSettings&) = default;
};

// Size 0 of a stroked font: size 4 scaled by multX/divX across and multY/divY up.
struct UserCharSize {
    int multX = 1;
    int divX = 1;
    int multY = 1;
    int divY = 1;
    friend bool operator==(const UserCharSize&, const UserCharSize&) = default;
};

// Everything a drawing call depends on, as one value that a caller saves and puts back.
struct DrawingState {
    Point position;  // the current position, viewport-relative
    int colour = 15;
    int backgroundColour = 0;  // which EGA colour colour 0 shows
    LineSettings line;
    FillSettings fill;
    FillPattern userFillPattern{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    Viewport viewport;  // the whole screen after a mode is started
    TextSettings text;
    UserCharSize userCharSize;
    friend bool operator==(const DrawingState&, const DrawingState&) = default;
};

// How putImage combines the image with the screen.
enum class PutOperation { Copy, Xor, Or, And, Not };

// A saved rectangle of the screen.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // row by row, colour indices
    friend bool operator==(const Image&, const Image&) = default;
};

class Graphics {
public:
    explicit Graphics(Display& display);

    // --- Modes ---------------------------------------------------------------------------
    // Starts a graphics mode: clears its screen, resets the drawing state. A text mode
    // is refused with InvalidMode and changes nothing.
    void start(VideoMode mode);
    // The adapter the old library would find on a VGA machine: 640x480x16.
    static VideoMode detectMode() { return VideoMode::Graphics640x480x16; }
    void startDetected() { start(detectMode()); }
    // Ends graphics: the text mode, the graphics screen forgotten (cleared).
    void close();
    // Back to the text mode for a while; the graphics screen is kept for later.
    void restoreTextMode();
    // Re-enters a graphics mode after restoreTextMode: the drawing state is reset, the
    // picture is kept when the mode's size is the same.
    void setGraphicsMode(VideoMode mode);
    // The mode last started (graphics), also while the text mode is shown.
    VideoMode graphicsMode() const { return graphicsMode_; }
    bool started() const { return started_; }
    int maxX() const;
    int maxY() const;
    int maxColour() const;
    // x:y pixel shape the circles use, as xAspect/yAspect (see circles.cpp).
    void aspectRatio(int& xAspect, int& yAspect) const;
    GraphicsResult graphicsResult();

    // --- State -----------------------------------------------------------------------------
    const DrawingState& state() const { return state_; }
    // Puts a saved state back, the background colour and viewport included.
    void setState(const DrawingState& state);
    // The state after a mode is started: whole-screen viewport with clipping, colour and fill
    // colour maxColour(), solid thin lines, solid fill, the default font at size 1,
    // left/top justification, background colour 0.
    void resetState();

    // Colours 0..15 in every mode (the 2-colour mode stores all but 0 as 1); others are
    // refused with InvalidInput.
    void setColour(int colour);
    int colour() const { return state_.colour; }
    // Shows EGA colour `colour` for colour 0.
    void setBackgroundColour(int colour);
    int backgroundColour() const { return state_.backgroundColour; }

    // --- Pixels ------------------------------------------------------------------------------
    void putPixel(int x, int y, int colour);  // clipped as lines are
    int getPixel(int x, int y) const;         // anywhere on the screen; 0 off it

    // --- Lines ---------------------------------------------------------------------------------
    void setLineStyle(LineStyle style, std::uint16_t userPattern, LineThickness thickness);
    void setLineStyle(const LineSettings& settings);
    const LineSettings& lineSettings() const { return state_.line; }
    void line(int x1, int y1, int x2, int y2);  // the current position does not move
    void lineTo(int x, int y);
    void lineRel(int dx, int dy);
    void moveTo(int x, int y);
    void moveRel(int dx, int dy);
    Point position() const { return state_.position; }
    int x() const { return state_.position.x; }
    int y() const { return state_.position.y; }

    // --- Rectangles and fills ---------------------------------------------------------------
    void rectangle(int left, int top, int right, int bottom);  // outline in the line style
    void setFillStyle(FillStyle style, int colour);
    // Selects FillStyle::User with this pattern.
    void setFillPattern(const FillPattern& pattern, int colour);
    const FillSettings& fillSettings() const { return state_.fill; }
    const FillPattern& userFillPattern() const { return state_.userFillPattern; }
    // The 8x8 pattern a fill style stands for.
    static FillPattern patternOf(FillStyle style, const FillPattern& userPattern);
    void bar(int left, int top, int right, int bottom);  // filled, no outline
    // A bar with its outline and a side and (if `top`) a top face of the given depth.
    void bar3d(int left, int top, int right, int bottom, int depth, bool topFace);
    // Fills outwards from (x, y) up to pixels of the border colour.
    void floodFill(int x, int y, int border);

    // --- Circles -------------------------------------------------------------------------------
    void circle(int x, int y, int radius);
    // Angles in degrees, counter-clockwise from 3 o'clock.
    void arc(int x, int y, int startAngle, int endAngle, int radius);
    void ellipse(int x, int y, int startAngle, int endAngle, int xRadius, int yRadius);

    // --- Viewports -----------------------------------------------------------------------------
    // Screen coordinates, corners included; the current position moves to its (0, 0).
    // A viewport outside the screen or inverted is refused with InvalidInput.
    void setViewport(int left, int top, int right, int bottom, bool clip);
    const Viewport& viewport() const { return state_.viewport; }
    // Clears the viewport to the background and moves to its (0, 0).
    void clearViewport();
    // Clears the whole screen to the background and moves to (0, 0) of the viewport.
    void clearDevice();

    // --- Images ----------------------------------------------------------------------------------
    // The bytes the old library needed for the image of this rectangle (4 planes).
    static std::size_t imageSize(int left, int top, int right, int bottom);
    // The rectangle's pixels (viewport-relative corners; pixels outside the screen read 0).
    Image getImage(int left, int top, int right, int bottom) const;
    // Puts an image with its top left corner at (x, y), clipped to the screen only.
    void putImage(int x, int y, const Image& image, PutOperation operation);

    // --- Text ----------------------------------------------------------------------------
    // Any font number; unknown numbers use triplex and report InvalidFont. Any size >= 0;
    // a negative one is refused with InvalidInput.
    void setTextStyle(int font, TextDirection direction, int size);
    void setTextStyle(Font font, TextDirection direction, int size);
    void setTextJustify(HorizontalJustify horizontal, VerticalJustify vertical);
    void setUserCharSize(int multX, int divX, int multY, int divY);
    const TextSettings& textSettings() const { return state_.text; }
    const UserCharSize& userCharSize() const { return state_.userCharSize; }
    // At the current position; left-justified horizontal text moves it past the text.
    void outText(std::string_view text);
    void outTextXY(int x, int y, std::string_view text);
    // In pixels with the current font and size: the length along the text and the height
    // across it, whichever its direction.
    int textWidth(std::string_view text) const;
    int textHeight(std::string_view text) const;

    Display& display() { return display_; }
    const Display& display() const { return display_; }

private:
    void report(GraphicsResult result) const;
    void enter(VideoMode mode, bool keepPicture);
    // Drawing through the viewport (clipped to it when its flag is on) or to the whole screen.
    raster::Canvas canvas() const;
    raster::Canvas screenCanvas() const;
    raster::Point64 toScreen(long long x, long long y) const;
    void drawStyledLine(raster::Point64 from, raster::Point64 to);
    void drawTextAt(long long x, long long y, std::string_view text);

    Display& display_;
    DrawingState state_;
    VideoMode graphicsMode_ = VideoMode::Graphics640x480x16;
    bool started_ = false;
    mutable GraphicsResult result_ = GraphicsResult::Ok;  // a diagnostic, set by const calls too
};

}  // namespace platform
