// The graph screen's area dialog and cursor in the running program.

#include "invlaplace/tests/program_harness.h"
#include "platform/testing/pixel_art.h"

#include <gtest/gtest.h>

namespace invlaplace {
namespace {

using testing::ProgramHarness;

// 1/(s + 1): the window is 0..3, three time constants.
const char* typeFirstOrderLag =
    R"(Enter "0 1" End "1" Down "1" Right Right Right Right Right "1" End)";

// Returns a copy, so the picture can be compared after the program has drawn over it.
std::vector<std::uint8_t> screenPixels(const ProgramHarness& h) {
    auto pixels = h.display.graphics().pixels();
    return {pixels.begin(), pixels.end()};
}

// The space after each key lets the result be joined directly to further keys.
std::string repeat(const std::string& key, int times) {
    std::string keys;
    for (int i = 0; i < times; ++i) keys += key + " ";
    return keys;
}

// Keys and checks are queued and take effect in run(), so what the checks capture by reference has
// to live until then.
TEST(AreaDialog, WindowsBeforeZeroAreRefusedAndLargeValuesCut) {
    ProgramHarness h;
    std::vector<std::uint8_t> before;
    h.keys(typeFirstOrderLag);
    h.check([&](ProgramHarness& h) {
        // The label four steps along: 0..3 has a step of 0.6, so it reads 2.40.
        EXPECT_TRUE(h.shows(23, 64, h.attributes().graphText, "   ~2~.~4~0", 1));
        before = screenPixels(h);
    });
    h.keys(R"(Down Enter "-5    -1" Enter)");
    h.check([&](ProgramHarness& h) { EXPECT_EQ(screenPixels(h), before); });
    // Values are typed six characters apart, so the spaces count. The end is cut to 40, which
    // makes the step 8 and the fourth label 32.00.
    h.keys(R"(Down Enter "0     1000" Enter)");
    h.check([](ProgramHarness& h) {
        EXPECT_TRUE(h.shows(23, 24, h.attributes().graphText, "   ~0~.~0~0", 1));
        EXPECT_TRUE(h.shows(23, 64, h.attributes().graphText, "  ~3~2~.~0~0", 1));
    });
    // A start before zero moves the window to 0..5, hence 4.00 after four steps of 1.
    h.keys(R"(Down Enter "-3    2     -1000 1000" Enter)");
    h.check([](ProgramHarness& h) {
        EXPECT_TRUE(h.shows(23, 64, h.attributes().graphText, "   ~4~.~0~0", 1));
        EXPECT_TRUE(h.shows(22, 22, h.attributes().graphText, "~-~4~0~0~.~0~0"));
    });
    h.keys("F10");
    EXPECT_EQ(h.run(), 0);
}

TEST(Cursor, StopsAtTheEdgesOfThePlot) {
    ProgramHarness h;
    const std::uint8_t highlight = h.attributes().highlight;
    h.keys(typeFirstOrderLag);
    // The cross starts 40 pixels in: 40 + 22 * 16 = 392, and 392 / 80 * 0.6 = 2.94.
    h.keys("Down Down Down Enter F2 " + repeat("Right", 22));
    h.check(
        [=](ProgramHarness& h) { EXPECT_TRUE(h.shows(25, 55, highlight, "   2.94     2.50 ")); });
    // 392 + 16 would leave the plot: refused, and no readout is written.
    h.keys("Right");
    h.check([=](ProgramHarness& h) {
        EXPECT_TRUE(h.shows(25, 55, highlight, "   2.94     2.50 "));
        // The cross (F) stays whole inside the plot's right edge (3).
        EXPECT_EQ(platform::testing::pixelArt(h.display.graphics(), 224 + 386, 28 + 24, 15, 9),
                  platform::testing::art({
                      "..............3",
                      "..............3",
                      "......F.......3",
                      "......F.......3",
                      "....FFFFF.....3",
                      "......F.......3",
                      "......F.......3",
                      "..............3",
                      "..............3",
                  }));
    });
    // F2 changes the step size. From 392 the right edge is 8 pixels away and the top 28, so 9 and
    // 30 presses reach both even at one pixel each, and the surplus is refused.
    h.keys("F2 " + repeat("Right", 9) + repeat("Up", 30));
    h.check(
        [=](ProgramHarness& h) { EXPECT_TRUE(h.shows(25, 55, highlight, "   3.00     3.00 ")); });
    // Back to large steps: at a text row of 14 pixels each, 20 presses cover the 280 pixels of
    // height and the last one is refused.
    h.keys("F2 " + repeat("Down", 21));
    h.check(
        [=](ProgramHarness& h) { EXPECT_TRUE(h.shows(25, 55, highlight, "   3.00    -2.00 ")); });
    h.keys("F2 Down Left Esc F10");
    EXPECT_EQ(h.run(), 0);
}

TEST(GraphScreen, ALateWindowIsDrawnAlthoughItsFirstPointsLieFarOff) {
    // 1/s: f = 1. From t = 0 the points of a window from 39 lie more than 10000 pixels left.
    ProgramHarness h;
    h.keys(R"(Enter "0 1" End "1" Down "1" End)");
    h.keys(R"(Down Enter "39    40    0     2" Enter)");
    h.check([](ProgramHarness& h) {
        EXPECT_TRUE(h.shows(23, 24, h.attributes().graphText, "  ~3~9~.~0~0", 1));
        // y = 1 lies 2.5 steps of 0.4 up: 280 - 140.
        int curve = 0;
        // Column 0 is left out. Of the 399 columns tested, at most 8 may lack the curve's colour.
        for (int x = 1; x < 400; ++x) curve += h.pixel(224 + x, 28 + 140) == h.settings().drawing();
        EXPECT_GT(curve, 390);
    });
    h.keys("F10");
    EXPECT_EQ(h.run(), 0);
}

}  // namespace
}  // namespace invlaplace
