#pragma once
// An input field: a caption followed by the current value, with the range of values it
// accepts. Edit lets the student type a new value and refuses one out of range.

#include "phaseplane/kit/label.h"

namespace phaseplane {

class NumberField : public Label {
public:
    NumberField(platform::Pc& pc, int x1, int y1, int x2, int y2, std::string caption);

    // The caption, then the value in as many characters as fit (at most 8).
    void Draw() override;
    // Edits until a value in range is entered (Enter), or F1 / F10 is pressed while the
    // current value is in range, or Esc. Returns that key (13, 27, or the scan code 59 / 68);
    // on all but Esc, value and `v` hold the accepted value. A refused value is told on the
    // screen's status line.
    int Edit(double& v, StatusLine& status) override;
    // As Edit, with `first` taken as the first key typed (a key the screen has already read).
    int EditStartingWith(char first, double& v, StatusLine& status);
    void SetValue(double v) override;
    void SetLimits(double low, double high) override;

    int valueColumn = 0;  // where the value text starts, set by Draw
    double value = 0;
    double upper = 100000;  // largest accepted value, inclusive
    double lower = -100000;

private:
    void drawValue();
};

// The value as a field shows it in `room` pixels after its caption: as many characters of
// `digitWidth` as fit less one, at most 8, with three fewer decimals, then tidied.
std::string fieldValueText(double value, int room, int digitWidth);

// The editor inside a rectangle, the cursor on its bottom row: digits, one point, a
// leading minus, Backspace. Returns 13 (v := the number typed; an empty or incomplete text
// reads as 0), 27, or the scan code of F1 (59) or F10 (68), which leave v unchanged. The
// caller has set the text colour and the fill of the background. A `first` other than 0 is
// taken as the first key typed.
int editNumber(platform::Pc& pc, double& v, int x1, int y1, int x2, int y2, char first = 0);

// "  НЕВЕРНЫЙ ВВОД   " in red over the status line until a key is pressed, then the status
// line as it was.
void showInputError(platform::Pc& pc, StatusLine& status);

}  // namespace phaseplane
