/*
 * Checks straight lines: their pixels, dash patterns, thickness, clipping and the current
 * position. Short lines are compared with pictures or measured against the exact geometry. Long
 * ones are checked by drawing the same line clipped and unclipped, or by counting ink. Line style
 * and viewport persist in the Graphics object between calls, so a test that draws several times
 * sets them again where they must differ.
 */
#include "graphics_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace platform::testing {
namespace {

using LineTest = GraphicsTest;

std::vector<Point> inkedPixels(const GraphicsScreen& screen) {
    std::vector<Point> points;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            if (screen.pixel(x, y) != 0) points.push_back({x, y});
    return points;
}

TEST_F(LineTest, LinesInEveryOctantIncludeBothEndsAndStayOnTheLine) {
    const Point centre{20, 20};
    const Point ends[] = {{27, 23}, {23, 27}, {17, 27}, {13, 23}, {13, 17}, {17, 13}, {23, 13},
                          {27, 17}, {27, 20}, {20, 27}, {13, 20}, {20, 13}, {26, 26}, {14, 26}};
    for (const Point end : ends) {
        graphics.clearDevice();
        graphics.line(centre.x, centre.y, end.x, end.y);
        const int dx = end.x - centre.x;
        const int dy = end.y - centre.y;
        EXPECT_EQ(display.graphics().pixel(centre.x, centre.y), 15);
        EXPECT_EQ(display.graphics().pixel(end.x, end.y), 15);
        // One pixel for each step along the longer side, plus the starting one: to (27, 23) dx is
        // 7 and dy is 3, which makes 8.
        EXPECT_EQ(ink(), std::max(std::abs(dx), std::abs(dy)) + 1) << end.x << "," << end.y;
        for (const Point p : inkedPixels(display.graphics())) {
            // Within half a pixel of the true line across its main direction.
            const double t = std::abs(dx) >= std::abs(dy) ? double(p.x - centre.x) / dx
                                                          : double(p.y - centre.y) / dy;
            // t is the share of the way to the end, from 0 to 1, so this is the pixel's offset
            // from the true line on the other axis. Measuring t along the longer side also avoids
            // a division by zero: to (20, 27) dx is 0 and dy is used.
            const double across = std::abs(dx) >= std::abs(dy) ? p.y - (centre.y + t * dy)
                                                               : p.x - (centre.x + t * dx);
            EXPECT_LE(std::abs(across), 0.5) << end.x << "," << end.y;
        }
    }
}

TEST_F(LineTest, ShallowLineSteps) {
    // The row is 3 * x / 7 rounded to the nearest: 0, 0, 1, 1, 2, 2, 3, 3.
    graphics.line(0, 0, 7, 3);
    EXPECT_EQ(picture(0, 0, 8, 4), art({"FF......", "..FF....", "....FF..", "......FF"}));
}

TEST_F(LineTest, StylesRepeatTheirPatternAlongTheLine) {
    struct Case {
        LineStyle style;
        std::uint16_t user;
        const char* row;
    };
    // A pattern is 16 pixels long, and the row of 20 shows it starting over. 0x8001 has its first
    // and last bits set, so columns 0 and 15 are inked, and column 16 is the first bit again.
    const Case cases[] = {
        {LineStyle::Solid, 0, "FFFFFFFFFFFFFFFFFFFF"},
        {LineStyle::Dotted, 0, "FF..FF..FF..FF..FF.."},
        {LineStyle::Dashed, 0, "FFFFF...FFFFF...FFFF"},
        {LineStyle::Centre, 0, "FFFFFF...FFFF...FFFF"},
        {LineStyle::User, 0x8001, "F..............FF..."},
    };
    for (const Case& c : cases) {
        graphics.clearDevice();
        graphics.setLineStyle(c.style, c.user, LineThickness::Normal);
        graphics.line(0, 0, 19, 0);
        EXPECT_EQ(picture(0, 0, 20, 1), c.row);
    }
}

TEST_F(LineTest, StyleAppliesAlongSteepLinesToo) {
    graphics.setLineStyle(LineStyle::Dotted, 0, LineThickness::Normal);
    // The line is drawn upwards, so the pattern counts from row 7: rows 7 and 6 are on, 5 and 4
    // off, 3 and 2 on.
    graphics.line(0, 7, 0, 0);
    EXPECT_EQ(picture(0, 0, 1, 8), art({".", ".", "F", "F", ".", ".", "F", "F"}));
}

TEST_F(LineTest, ThickLinesAreThreePixelsAcrossTheirMainDirection) {
    graphics.setLineStyle(LineStyle::Solid, 0, LineThickness::Thick);
    graphics.line(2, 1, 6, 1);
    graphics.line(10, 1, 10, 4);
    // At exactly 45 degrees neither direction is the longer; the line is thickened up and down, so
    // each of columns 13 to 16 holds three pixels.
    graphics.line(13, 1, 16, 4);
    EXPECT_EQ(picture(0, 0, 18, 6),
              art({"..FFFFF......F....", "..FFFFF..FFF.FF...", "..FFFFF..FFF.FFF..",
                   ".........FFF..FFF.", ".........FFF...FF.", "................F."}));
}

TEST_F(LineTest, ThickDottedLineKeepsThePatternInAllThreeRows) {
    graphics.setLineStyle(LineStyle::Dotted, 0, LineThickness::Thick);
    graphics.line(0, 1, 7, 1);
    EXPECT_EQ(picture(0, 0, 8, 3), art({"FF..FF..", "FF..FF..", "FF..FF.."}));
}

TEST_F(LineTest, LineToAndLineRelMoveThePositionLineDoesNot) {
    graphics.moveTo(1, 1);
    graphics.line(10, 10, 12, 10);
    EXPECT_EQ(graphics.position(), (Point{1, 1}));
    // The position goes through (4, 1), (4, 3) and (1, 3) to (2, 3); moveRel crosses columns 3 and
    // 2 without drawing.
    graphics.lineTo(4, 1);
    graphics.lineRel(0, 2);
    graphics.moveRel(-3, 0);
    graphics.lineRel(1, 0);
    EXPECT_EQ(graphics.position(), (Point{2, 3}));
    EXPECT_EQ(picture(0, 0, 6, 4), art({"......", ".FFFF.", "....F.", ".FF.F."}));
}

TEST_F(LineTest, RelativeMovesFarOutSaturateInsteadOfWrapping) {
    graphics.moveTo(2'000'000'000, -2'000'000'000);
    // The sum 4'000'000'000 does not fit a 32-bit int. Wrapped, x would come back as -294'967'296,
    // on the wrong side of the screen.
    graphics.moveRel(2'000'000'000, -2'000'000'000);
    EXPECT_GT(graphics.x(), 2'000'000'000);
    EXPECT_LT(graphics.y(), -2'000'000'000);
    graphics.lineRel(2'000'000'000, 0);
    EXPECT_EQ(ink(), 0);
}

TEST_F(LineTest, RectangleIncludesBothCornersInTheLineStyle) {
    graphics.setColour(4);
    graphics.rectangle(1, 1, 5, 4);
    EXPECT_EQ(picture(0, 0, 7, 6),
              art({".......", ".44444.", ".4...4.", ".4...4.", ".44444.", "......."}));
    graphics.clearDevice();
    graphics.setLineStyle(LineStyle::Dotted, 0, LineThickness::Normal);
    // The pattern starts anew on the upright sides: the right one runs down from its top, so rows
    // 0 and 1 are on, and the left one runs up from the bottom, so rows 3 and 2 are on.
    graphics.rectangle(0, 0, 5, 3);
    EXPECT_EQ(picture(0, 0, 6, 4), art({"44..44", ".....4", "4.....", "44..44"}));
}

// A long line seen through a small clipping viewport has exactly the pixels it has on the
// whole screen there, for lines that start far outside in every direction.
TEST_F(LineTest, ClippedLinesMatchTheirUnclippedPixels) {
    const Viewport view{200, 150, 260, 190, true};
    const int ends[][4] = {{-500, -300, 900, 470},  {639, 0, 0, 479},
                           {230, -9000, 231, 9000}, {-7000, 170, 7000, 171},
                           {100, 400, 400, 10},     {-1'000'000, -700'000, 1'000'000, 800'000}};
    for (const auto& e : ends) {
        graphics.clearDevice();
        graphics.setViewport(0, 0, 639, 479, true);
        graphics.line(e[0], e[1], e[2], e[3]);
        const std::string whole = picture(view.left, view.top, 61, 41);
        graphics.clearDevice();
        graphics.setViewport(view.left, view.top, view.right, view.bottom, true);
        // Line coordinates count from the viewport's corner, so taking view.left and view.top off
        // each end draws the same line on the screen.
        graphics.line(e[0] - view.left, e[1] - view.top, e[2] - view.left, e[3] - view.top);
        EXPECT_EQ(picture(view.left, view.top, 61, 41), whole) << e[0] << "," << e[1];
        EXPECT_EQ(ink(), std::count(whole.begin(), whole.end(), 'F')) << "nothing outside";
    }
}

TEST_F(LineTest, HugeCoordinatesAreClippedNotWrapped) {
    graphics.line(-70000, 100, 1'000'000, 100);
    EXPECT_EQ(ink(), 640);
    EXPECT_EQ(display.graphics().pixel(0, 100), 15);
    EXPECT_EQ(display.graphics().pixel(639, 100), 15);
    graphics.clearDevice();
    // 65636 would wrap to 100 in 16 bits; it must draw nothing.
    graphics.line(0, 65636, 639, 65636);
    // Each side of this line is 4'000'000'000 long, more than a 32-bit int holds. It still has to
    // run exactly through x = y, from (0, 0) to (479, 479).
    graphics.line(-2'000'000'000, -2'000'000'000, 2'000'000'000, 2'000'000'000);
    EXPECT_EQ(ink(), 480) << "the diagonal crosses 480 rows";
    EXPECT_EQ(display.graphics().pixel(0, 0), 15);
    EXPECT_EQ(display.graphics().pixel(479, 479), 15);
}

}  // namespace
}  // namespace platform::testing
