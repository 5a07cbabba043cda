/*
 * Adds an editable number after a label's caption. Drawing the caption fixes the column where the
 * value starts, and editing reuses that column, so the field must be drawn before it is edited. An
 * edit runs editNumber, checks the outcome against the limits and repeats after an error message
 * until the number fits or Esc is pressed.
 */
#include "phaseplane/kit/number_field.h"

#include "phaseplane/kit/status_line.h"
#include "phaseplane/kit/text_fit.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/tidy_number.h"

#include <algorithm>

namespace phaseplane {
namespace {

using namespace platform::literals;
using platform::HorizontalJustify;
using platform::VerticalJustify;

constexpr std::size_t maxValueCharacters = 8;

}  // namespace

NumberField::NumberField(platform::Pc& pc, int x1, int y1, int x2, int y2, std::string caption)
    : Label(pc, x1, y1, x2, y2, std::move(caption)) {}

void NumberField::Draw() {
    Label::Draw();
    drawValue();
}

std::string fieldValueText(double value, int room, int digitWidth) {
    // One digit's width is kept free. With room 50 and digits 10 wide, 50 / 10 - 1 gives 4
    // characters and 1 decimal; room 100 gives 9, cut to 8, with 5 decimals. Too little room ends
    // as width 0.
    const int characters = std::min<int>(room / std::max(digitWidth, 1) - 1, maxValueCharacters);
    const int width = std::max(characters, 0);
    return platform::tidyFixed(value, width, std::max(width - 3, 0));
}

void NumberField::drawValue() {
    platform::Graphics& g = graphics();
    // The caption may have ended in a subscript, which leaves the small font selected.
    selectFont(g, font, fontSize);
    valueColumn = g.x();
    g.setTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
    g.setColour(colors[entry::text]);
    g.outTextXY(valueColumn, y1, fieldValueText(value, x2 - valueColumn, g.textWidth("8")));
}

int NumberField::Edit(double& v, StatusLine& status) { return EditStartingWith(0, v, status); }

int NumberField::EditStartingWith(char first, double& v, StatusLine& status) {
    platform::Graphics& g = graphics();
    // The starting character counts for the first attempt only; after an error the editor opens
    // empty.
    for (;; first = 0) {
        selectFont(g, font, fontSize);
        const int textHeight = g.textHeight(text);
        g.setColour(colors[entry::text]);
        g.setFillStyle(platform::FillStyle::Solid, colors[entry::background]);
        double entered = value;
        const int key =
            editNumber(pc(), entered, valueColumn, y1 + 1, x2 - 3, y1 + textHeight, first);
        if (key == platform::keys::Esc) {
            Draw();  // the editor cleared the old value; it still holds
            return key;
        }
        // F1 and F10 drop the typed text and keep the stored value, which still has to lie within
        // the limits. Both limits are allowed values.
        const double candidate = key == platform::keys::Enter ? entered : value;
        if (lower <= candidate && candidate <= upper) {
            value = candidate;
            v = candidate;
            Draw();
            return key;
        }
        showInputError(pc(), status);
    }
}

// Neither checks the limits nor redraws; the new number shows at the next Draw.
void NumberField::SetValue(double v) { value = v; }

void NumberField::SetLimits(double low, double high) {
    lower = low;
    upper = high;
}

void showInputError(platform::Pc& pc, StatusLine& status) {
    StatusLine message(pc, status.height, "  НЕВЕРНЫЙ ВВОД   "_cp866);
    message.colors[entry::background] = 4;
    message.colors[entry::text] = 15;
    message.Draw();
    // Waits until a key is pressed so that the message can be read; that key is consumed and does
    // not reach the editor.
    pc.keyboard().readKeyEvent();
    status.Draw();
}

}  // namespace phaseplane
