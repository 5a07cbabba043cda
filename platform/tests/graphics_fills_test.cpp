/*
 * Checks filled shapes: bars, standard and user patterns, bars with depth, and flood fill. Colour
 * and fill style stay in force in the Graphics object until changed, so the order of calls
 * matters: setColour decides the outline that a later floodFill stops at, and setFillStyle what is
 * painted inside. Results are compared with pictures whose characters are hexadecimal colours, or
 * by counting ink.
 */
#include "graphics_fixture.h"

namespace platform::testing {
namespace {

using FillTest = GraphicsTest;

TEST_F(FillTest, BarFillsBothCornersWithoutOutline) {
    graphics.setColour(4);
    graphics.setFillStyle(FillStyle::Solid, 2);
    graphics.bar(4, 3, 1, 1);  // corners in any order
    EXPECT_EQ(picture(0, 0, 6, 5), art({"......", ".2222.", ".2222.", ".2222.", "......"}));
}

TEST_F(FillTest, PatternsAreAnchoredToTheScreenWithZeroBitsInTheBackground) {
    // The floor of colour 7 shows that zero bits are painted in colour 0 and not left transparent.
    graphics.setFillStyle(FillStyle::Solid, 7);
    graphics.bar(0, 0, 11, 9);
    graphics.setFillStyle(FillStyle::LightSlash, 3);
    graphics.bar(2, 1, 7, 9);
    graphics.setViewport(4, 0, 100, 100, true);
    // The origin is now at x = 4, so this bar covers screen columns 8 to 11. The lit pixels are
    // those where (x + y) % 8 is 7 on the screen: the diagonal goes from column 8 in row 7 to
    // column 7 in row 8 across the seam.
    graphics.bar(4, 1, 7, 9);  // seen from another origin, the same diagonals continue
    EXPECT_EQ(
        picture(0, 0, 12, 10),
        art({"777777777777", "77....3.....", "77...3......", "77..3.......", "77.3.......3",
             "773.......3.", "77.......3..", "77......3...", "77.....3....", "77....3....."}));
}

TEST_F(FillTest, StandardPatterns) {
    struct Case {
        FillStyle style;
        std::initializer_list<const char*> rows;
    };
    const Case cases[] = {
        {FillStyle::Empty, {"........", "........"}},
        {FillStyle::Line, {"EEEEEEEE", "EEEEEEEE", "........", "........"}},
        {FillStyle::Hatch, {"EEEEEEEE", "E...E...", "E...E...", "E...E...", "EEEEEEEE"}},
        {FillStyle::CrossHatch, {"E......E", ".E....E.", "..E..E..", "...EE..."}},
        {FillStyle::Interleave, {"EE..EE..", "..EE..EE"}},
        {FillStyle::WideDot, {"E.......", "........", "....E...", "........"}},
        {FillStyle::CloseDot, {"E...E...", "........", "..E...E.", "........"}},
    };
    for (const Case& c : cases) {
        // Laid over a solid 9, a background pixel that the pattern skipped would show as 9 and not
        // as a dot.
        graphics.setFillStyle(FillStyle::Solid, 9);
        graphics.bar(0, 0, 7, 7);
        graphics.setFillStyle(c.style, 14);
        graphics.bar(0, 0, 7, 7);
        const int rows = static_cast<int>(c.rows.size());
        EXPECT_EQ(picture(0, 0, 8, rows), art(c.rows)) << static_cast<int>(c.style);
    }
}

TEST_F(FillTest, UserPatternAndItsSettings) {
    const FillPattern checker{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
    graphics.setFillPattern(checker, 5);
    EXPECT_EQ(graphics.fillSettings(), (FillSettings{FillStyle::User, 5}));
    EXPECT_EQ(graphics.userFillPattern(), checker);
    graphics.bar(0, 0, 3, 1);
    // The highest bit of a row is its leftmost pixel: 0xAA is 10101010 and gives "5.5.".
    EXPECT_EQ(picture(0, 0, 4, 2), art({"5.5.", ".5.5"}));
    // Colours end at 15, so 16 is refused and the earlier settings stay in force.
    graphics.setFillStyle(FillStyle::Solid, 16);
    EXPECT_EQ(graphics.graphicsResult(), GraphicsResult::InvalidInput);
    EXPECT_EQ(graphics.fillSettings().colour, 5);
}

TEST_F(FillTest, Bar3dHasOutlineSideAndTop) {
    graphics.setFillStyle(FillStyle::Solid, 2);
    // The front face spans columns 0 to 3 and rows 2 to 5. Depth 2 shifts its top and right edges
    // two columns right and two rows up, so the far corner is at (5, 0). Only the front is filled.
    graphics.bar3d(0, 2, 3, 5, 2, true);
    EXPECT_EQ(picture(0, 0, 6, 6),
              art({"..FFFF", ".F..FF", "FFFF.F", "F22F.F", "F22FF.", "FFFF.."}));
}

TEST_F(FillTest, HugeBarCoversTheScreenOnly) {
    graphics.setFillStyle(FillStyle::Solid, 1);
    graphics.bar(-70000, -70000, 1'000'000, 1'000'000);
    EXPECT_EQ(ink(), 640 * 480);
}

using FloodFillTest = GraphicsTest;

TEST_F(FloodFillTest, FillsUpToTheBorderAroundHolesAndOverOtherColours) {
    graphics.setColour(4);
    graphics.rectangle(0, 0, 9, 6);
    graphics.rectangle(3, 2, 6, 4);  // a hole bounded by the border colour
    graphics.setColour(2);
    graphics.line(1, 5, 8, 5);  // another colour is filled over
    graphics.setFillStyle(FillStyle::Solid, 14);
    graphics.floodFill(1, 1, 4);
    EXPECT_EQ(picture(0, 0, 11, 8),
              art({"4444444444.", "4EEEEEEEE4.", "4EE4444EE4.", "4EE4..4EE4.", "4EE4444EE4.",
                   "4EEEEEEEE4.", "4444444444.", "..........."}));
}

TEST_F(FloodFillTest, PatternColoursEqualToTheBorderDoNotStopTheFill) {
    graphics.setColour(4);
    graphics.rectangle(0, 0, 5, 3);
    // The one bits paint the border colour itself. A fill that tested pixels it had already
    // painted could take them for the border and stop early.
    graphics.setFillStyle(FillStyle::Interleave, 4);
    graphics.floodFill(2, 2, 4);
    EXPECT_EQ(picture(0, 0, 6, 4), art({"444444", "4.44.4", "44..44", "444444"}));
}

TEST_F(FloodFillTest, AGapLetsTheFillOutAndTheClipStopsIt) {
    graphics.setColour(4);
    graphics.rectangle(10, 10, 20, 20);
    graphics.putPixel(15, 10, 0);
    // Seen from the new origin, the seed (10, 10) is screen pixel (15, 15), inside the box. The
    // fill leaves through the gap at (15, 10) and spreads to the viewport's corners, but not a
    // pixel beyond.
    graphics.setViewport(5, 5, 30, 30, true);
    graphics.setFillStyle(FillStyle::Solid, 1);
    graphics.floodFill(10, 10, 4);
    EXPECT_EQ(display.graphics().pixel(5, 5), 1);
    EXPECT_EQ(display.graphics().pixel(30, 30), 1);
    EXPECT_EQ(display.graphics().pixel(4, 4), 0);
    EXPECT_EQ(display.graphics().pixel(31, 30), 0);
}

TEST_F(FloodFillTest, SeedOnTheBorderOrOutsideFillsNothing) {
    graphics.setColour(4);
    graphics.rectangle(0, 0, 5, 5);
    graphics.floodFill(0, 0, 4);
    graphics.floodFill(-3, 700, 4);
    // The outline of a 6 x 6 square has 4 * 5 = 20 pixels; more would mean that a fill had spread.
    EXPECT_EQ(ink(), 20);
}

}  // namespace
}  // namespace platform::testing
