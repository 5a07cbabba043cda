#pragma once
// A window that shows one line of text sized to its height; text between two tildes is
// written as a subscript ("T~2~= " shows T with a small 2 below it).

#include "phaseplane/kit/window.h"

#include <string>

namespace phaseplane {

class StatusLine;

class Label : public Window {
public:
    static constexpr std::size_t maxTextLength = 255;

    Label(platform::Pc& pc, int x1, int y1, int x2, int y2, std::string text);

    // The window, then the text in colour entry 5 from x1 + 10.
    void Draw() override;
    // Operations that an input field fills; a plain label does nothing. Edit returns the key
    // that ended the editing (0 here); the screen's status line carries its messages.
    virtual int Edit(double& value, StatusLine& status);
    virtual void SetValue(double value);
    virtual void SetLimits(double low, double high);

    // The text is sized to height * multiplier / divisor.
    std::uint8_t heightDivisor = 3;
    std::uint8_t heightMultiplier = 3;
    std::string text;

protected:
    // Writes the text with its subscripts from the current position.
    void drawText();
};

}  // namespace phaseplane
