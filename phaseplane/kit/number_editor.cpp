/*
 * Runs a keystroke loop that edits a number in place on the screen. NumberEntry decides which keys
 * change the text, and EditorPicture repaints just the part that changed. The picture keeps no
 * copy of the text: the graphics current position marks its end, so nothing else may move that
 * position between calls.
 */
#include "phaseplane/kit/number_entry.h"
#include "phaseplane/kit/number_field.h"
#include "platform/keyboard/keys.h"

namespace phaseplane {
namespace {

using platform::HorizontalJustify;
using platform::VerticalJustify;

// The editor's drawing: the typed text hangs from the top of the rectangle, so that all of it
// lies inside what the editor clears (its box reaches below the digits, to the descenders),
// and an underline cursor on the bottom row stands under the next character.
class EditorPicture {
public:
    EditorPicture(platform::Graphics& g, int x1, int y1, int x2, int y2)
        : g_(g), x1_(x1), y1_(y1), x2_(x2), y2_(y2) {
        // The cursor is inset by an eighth of a digit on each side: a digit 16 pixels wide gives a
        // gap of 2 and a line from x + 2 to x + 14.
        const int gap = g.textWidth("8") / 8;
        cursorFrom_ = gap;
        cursorTo_ = 7 * gap;
        g.bar(x1, y1, x2, y2);
        textColour_ = g.colour();
        // Sampled after the fill, so that drawing the cursor in this colour hides it.
        backgroundColour_ = g.getPixel(x1 + 1, y2 - 1);
        g.setTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
        drawCursor(x1, textColour_);
        g.moveTo(x1, y1);
    }

    // The old cursor has to go first, while the current position still points at it; writing the
    // character moves that position on.
    void append(char c) {
        drawCursor(g_.x(), backgroundColour_);
        g_.setColour(textColour_);
        g_.outText(std::string_view(&c, 1));
        drawCursor(g_.x(), textColour_);
    }

    // Expects the text already shortened: filling from its new end wipes both the erased character
    // and the old cursor.
    void showRemaining(const std::string& text) {
        const int end = x1_ + g_.textWidth(text);
        g_.bar(end, y1_, x2_, y2_);
        g_.moveTo(end, y1_);
        drawCursor(end, textColour_);
    }

    void removeCursor() { g_.bar(g_.x(), y1_, x2_, y2_); }

private:
    void drawCursor(int x, int colour) {
        g_.setColour(colour);
        g_.line(x + cursorFrom_, y2_, x + cursorTo_, y2_);
        g_.setColour(textColour_);
    }

    platform::Graphics& g_;
    int x1_, y1_, x2_, y2_;
    int cursorFrom_ = 0, cursorTo_ = 0;
    int textColour_ = 15;
    int backgroundColour_ = 0;
};

}  // namespace

int editNumber(platform::Pc& pc, double& v, int x1, int y1, int x2, int y2, char first) {
    EditorPicture picture(pc.graphics(), x1, y1, x2, y2);
    NumberEntry entry;
    if (first != 0 && entry.type(first)) picture.append(entry.text().back());
    for (;;) {
        const platform::KeyEvent event = pc.keyboard().readKeyEvent();
        const int key = event.code;
        if (event.extended()) {
            if (event.scan == platform::scan::F1 || event.scan == platform::scan::F10) {
                return event.scan;
            }
        } else if (key == platform::keys::Enter) {
            v = entry.value();
            picture.removeCursor();
            return key;
        } else if (key == platform::keys::Esc) {
            return key;
        } else if (key == platform::keys::Backspace) {
            if (entry.erase()) picture.showRemaining(entry.text());
        } else if (entry.type(char(key))) {
            // Drawn from the entry, not from the key, because a typed comma is stored as a point.
            picture.append(entry.text().back());
        }
    }
}

}  // namespace phaseplane
