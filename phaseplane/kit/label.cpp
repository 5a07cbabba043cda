/*
 * Draws a window with one line of text, sized once at construction and written piece by piece so
 * that parts between tildes become subscripts. Drawing leaves the graphics position after the
 * text, where a derived field can go on writing.
 */
#include "phaseplane/kit/label.h"

#include "phaseplane/kit/text_fit.h"

namespace phaseplane {
namespace {

using platform::HorizontalJustify;
using platform::VerticalJustify;

}  // namespace

Label::Label(platform::Pc& pc, int x1, int y1, int x2, int y2, std::string caption)
    : Window(pc, x1, y1, x2, y2), text(std::move(caption)) {
    if (text.size() > maxTextLength) text.resize(maxTextLength);
    // Multiplying before dividing keeps the integer result exact for longer: 10 * 2 / 3 is 6, but
    // 10 * (2 / 3) is 0. The size is fixed here, so changing the factors or the text later does
    // not refit it.
    const int maxHeight = height * heightMultiplier / heightDivisor;
    fontSize = largestFittingSize(graphics(), font, text, maxHeight);
}

void Label::Draw() {
    Window::Draw();
    graphics().moveTo(x1 + 10, y1);
    drawText();
}

int Label::Edit(double&, StatusLine&) { return 0; }

void Label::SetValue(double) {}

void Label::SetLimits(double, double) {}

void Label::drawText() {
    platform::Graphics& g = graphics();
    g.setColour(colors[entry::text]);
    selectFont(g, font, fontSize);
    const int textHeight = g.textHeight(text);
    std::size_t from = 0;
    while (from < text.size()) {
        // For "T~2~= " the passes write T, then 2 as a subscript, then "= ". With no further
        // tilde, npos makes substr take the rest of the text; an unclosed tilde makes the whole
        // remainder a subscript.
        const std::size_t tilde = text.find('~', from);
        // The previous pass may have left the small subscript font selected.
        selectFont(g, font, fontSize);
        g.setTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
        g.outText(std::string_view(text).substr(from, tilde - from));
        if (tilde == std::string::npos) break;
        const std::size_t close = text.find('~', tilde + 1);
        selectFont(g, int(platform::Font::Small), fontSize + 1);
        g.setTextJustify(HorizontalJustify::Left, VerticalJustify::Bottom);
        g.moveRel(0, textHeight + 1);
        g.outText(std::string_view(text).substr(tilde + 1, close - tilde - 1));
        g.moveRel(0, -textHeight);
        if (close == std::string::npos) break;
        from = close + 1;
    }
    g.setTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
}

}  // namespace phaseplane
