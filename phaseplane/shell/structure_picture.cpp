/*
 * Paints the opening picture from fixed pixel coordinates, back to front, and then reads keys
 * until handleProgramKey returns false. The background, the title and the frame come first, then
 * the panel, the three empty blocks and what is drawn inside and between them; a later fill would
 * wipe out anything drawn before it. Colour, font, justification and line style are shared state
 * of the graphics object, so the helpers set what they need and put thick lines back to normal.
 */
#include "phaseplane/shell/structure_picture.h"

#include "phaseplane/shell/screen_keys.h"

#include "platform/graphics/graphics.h"
#include "platform/text/cp866_literal.h"

#include <cmath>

namespace phaseplane {
namespace {

using namespace platform::literals;
using H = platform::HorizontalJustify;
using V = platform::VerticalJustify;

// With a width of 160 the blocks span 70-230, 240-400 and 410-570, which leaves gaps of 10 pixels
// for the arrows between them.
constexpr int blockTop = 185, blockBottom = 270, blockWidth = 160;
constexpr int blockLeft[] = {70, 240, 410};
constexpr int signalRow = 205;  // the loop's forward path
constexpr int feedbackRow = 300;

// The font stays selected after the call, and callers rely on that when they measure with
// textWidth or textHeight straight afterwards.
void text(platform::Graphics& g, platform::Font font, int size, int x, int y, std::string_view s) {
    g.setTextStyle(font, platform::TextDirection::Horizontal, size);
    g.outTextXY(x, y, s);
}

// The head lies wholly to the left of xTo, so the tip touches the target without entering it. xTo
// must be to the right of xFrom for the head to point along the line.
void arrowRight(platform::Graphics& g, int xFrom, int xTo, int y) {
    g.line(xFrom, y, xTo, y);
    g.line(xTo - 5, y - 3, xTo, y);
    g.line(xTo - 5, y + 3, xTo, y);
}

void drawBlocks(platform::Graphics& g) {
    g.setLineStyle(platform::LineStyle::Solid, 0, platform::LineThickness::Normal);
    g.setFillStyle(platform::FillStyle::Solid, 0);
    g.setColour(15);
    for (const int left : blockLeft) {
        // The fill comes before the outline, because the bar covers the same rectangle and would
        // erase it.
        g.bar(left, blockTop, left + blockWidth, blockBottom);
        g.rectangle(left, blockTop, left + blockWidth, blockBottom);
    }
}

// The summing point, the loop closed from the plant's output, and the small transient.
void drawSummingBlock(platform::Graphics& g) {
    // The circle is centred at x = 150, so the arrows meet it at 140 and leave it at 160.
    const int cx = blockLeft[0] + blockWidth / 2, r = 10;
    g.setColour(15);
    g.circle(cx, signalRow, r);
    g.line(cx - 7, signalRow - 7, cx + 7, signalRow + 7);
    g.line(cx - 7, signalRow + 7, cx + 7, signalRow - 7);
    arrowRight(g, blockLeft[0] + 5, cx - r, signalRow);
    // This arrow starts inside the first block and crosses its right edge at 230 to reach the
    // relay block at 240.
    arrowRight(g, cx + r, blockLeft[1], signalRow);
    // Feedback: from the plant's output round under the blocks into the summing point.
    const int outputEnd = blockLeft[2] + blockWidth + 30;
    // The feedback path runs from (570, 205) to (600, 205), down to row 300, left to x = 50, up to
    // row 205 and by the arrow into the first block at x = 70.
    g.line(blockLeft[2] + blockWidth, signalRow, outputEnd, signalRow);
    g.line(outputEnd, signalRow, outputEnd, feedbackRow);
    g.line(outputEnd, feedbackRow, 50, feedbackRow);
    g.line(50, feedbackRow, 50, signalRow);
    arrowRight(g, 50, blockLeft[0], signalRow);
    g.setTextJustify(H::Left, V::Bottom);
    text(g, platform::Font::Triplex, 2, outputEnd - 25, signalRow - 2, "x");
    text(g, platform::Font::Triplex, 2, 56, feedbackRow - 2, "x,x");
    // The dot of the derivative over the second x.
    const int dotX = 56 + g.textWidth("x,") + g.textWidth("x") / 2;
    // The text is bottom-justified on feedbackRow - 2, so taking off its height gives the top edge
    // of the letter.
    const int dotY = feedbackRow - 2 - g.textHeight("x");
    // Four pixels make the dot two pixels square, which a single putPixel could not.
    for (int dx = -1; dx <= 0; ++dx) {
        for (int dy = -1; dy <= 0; ++dy) g.putPixel(dotX + dx, dotY + dy, 15);
    }
    g.setTextJustify(H::Left, V::Top);
    g.setColour(14);
    // Screen y grows downwards, so the falling value is a rising curve: from (80, 257) at step 0
    // to (220, 223) at step 140. The cosine adds a ripple of 3 pixels either way with a period of
    // about 57 steps. The curve stays within the first block, 70-230.
    for (int step = 0; step <= 140; ++step) {
        const double y = 260 - step / 3.5 - 3 * std::cos(step / 9.0);
        g.putPixel(80 + step, int(std::nearbyint(y)), 14);
    }
}

void drawRelayBlock(platform::Graphics& g) {
    // The axes cross at (320, 235); the extra 8 pixels put them a little below the middle of the
    // block.
    const int cx = blockLeft[1] + blockWidth / 2, cy = (blockTop + blockBottom) / 2 + 8;
    const int level = 25, reach = 60;
    g.setColour(7);
    g.line(cx - reach, cy, cx + reach, cy);
    g.line(cx, cy - level - 12, cx, cy + level + 12);
    g.setColour(14);
    g.setLineStyle(platform::LineStyle::Solid, 0, platform::LineThickness::Thick);
    // The left branch is the output -1: it is drawn at cy + level = 260, below the axis, and the
    // jump at cx leads up to row 210 for the output 1.
    g.line(cx - reach, cy + level, cx, cy + level);
    g.line(cx, cy + level, cx, cy - level);
    g.line(cx, cy - level, cx + reach, cy - level);
    // Without this the arrow to the plant and the fraction bar would be drawn thick as well.
    g.setLineStyle(platform::LineStyle::Solid, 0, platform::LineThickness::Normal);
    g.setColour(15);
    g.setTextJustify(H::Right, V::Centre);
    text(g, platform::Font::Small, 5, cx - 4, cy - level, "1");
    g.setTextJustify(H::Left, V::Centre);
    text(g, platform::Font::Small, 5, cx + 4, cy + level, "-1");
    g.setTextJustify(H::Left, V::Top);
    arrowRight(g, blockLeft[1] + blockWidth, blockLeft[2], signalRow);
}

// K e^(-tau p) over A p^2 + B p + C, its exponents raised.
void drawPlantBlock(platform::Graphics& g) {
    const int cx = blockLeft[2] + blockWidth / 2, bar = (blockTop + blockBottom) / 2;
    g.setColour(15);
    g.line(blockLeft[2] + 10, bar, blockLeft[2] + blockWidth - 10, bar);
    // Bottom justification stands the numerator on the fraction bar; the top justification set
    // further down hangs the denominator under it.
    g.setTextJustify(H::Left, V::Bottom);
    text(g, platform::Font::Triplex, 2, cx - 24, bar - 3, "ke");
    text(g, platform::Font::Small, 4, cx + 2, bar - 14, "-tp");
    g.setTextJustify(H::Left, V::Top);
    const int left = blockLeft[2] + 22;
    text(g, platform::Font::Triplex, 2, left, bar + 4, "A p  + B p + C");
    // This has to be measured before the next call selects the small font, while the denominator's
    // font is still current. The two spaces after the first "p" leave room for the raised 2.
    const int square = left + g.textWidth("A p");
    text(g, platform::Font::Small, 4, square, bar + 1, "2");
}

}  // namespace

void showStructure(platform::Pc& pc) {
    platform::Graphics& g = pc.graphics();
    g.setFillStyle(platform::FillStyle::Solid, 1);
    g.bar(0, 0, g.maxX(), g.maxY());
    g.setColour(15);
    g.setTextJustify(H::Left, V::Top);
    // The small font at size 7, or smaller where the line would run off the screen.
    const std::string_view title = " Исследование нелинейной системы методом"_cp866;
    int size = 7;
    // Takes the largest size at which the line, starting at x = 80, ends at least 10 pixels before
    // the right edge: on a screen with maxX 639 the width may be 549 at most. If sizes 7 to 2 are
    // all too wide, size is left at 1 without being measured.
    for (; size > 1; --size) {
        g.setTextStyle(platform::Font::Small, platform::TextDirection::Horizontal, size);
        if (80 + g.textWidth(title) <= g.maxX() - 10) break;
    }
    text(g, platform::Font::Small, size, 80, 40, title);
    text(g, platform::Font::Triplex, 4, 160, 75, "\"Фазовой Плоскости\""_cp866);
    // Each rectangle is one pixel further in than the one before and uses the next colour, which
    // gives a striped frame.
    for (int i = 0; i <= 15; ++i) {
        g.setColour(i);
        g.rectangle(i, i, 638 - i, 350 - i);
    }
    g.setFillStyle(platform::FillStyle::Solid, 8);
    g.bar(40, 170, 600, 315);
    drawBlocks(g);
    drawSummingBlock(g);
    drawRelayBlock(g);
    drawPlantBlock(g);
    // Any key goes on; F1 shows the help first, Alt-X and F10 end the program here too.
    while (handleProgramKey(pc, pc.keyboard().readKeyEvent())) {
    }
}

}  // namespace phaseplane
