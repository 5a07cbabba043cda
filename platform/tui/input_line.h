#pragma once
// A line of text to edit, up to a maximum length, scrolled sideways when it is longer than the
// view. On entry its text is selected, so typing replaces it; Ins toggles overwriting. A
// filter refuses characters with a beep; a range check refuses, when the focus would leave or
// the dialog close, a value outside its range with a message that names the range. Text typed
// beyond the maximum length is refused the same way, with a message that names the length, so
// that a name cut short is never taken for the one typed.

#include "platform/tui/view.h"

#include <functional>
#include <optional>
#include <string>

namespace platform::tui {

class InputLine : public View {
public:
    explicit InputLine(int maxLength) : maxLength_(maxLength) {}

    void draw(Console& console, const DrawContext& context) const override;
    void handleEvent(Event& event, Application& application) override;
    bool focusable() const override { return true; }
    void focusGained() override;
    bool valid(Application& application) override;
    std::optional<CursorPlace> cursor() const override;
    bool takesText() const override { return true; }
    std::string* data() override { return &text_; }

    const std::string& text() const { return text_; }
    // The text, cut to the maximum length; the cursor goes to its end.
    void setText(std::string text);
    int maxLength() const { return maxLength_; }

    // Only these characters may be typed (CP866); an empty filter lets every one through.
    void setFilter(std::string allowed) { filter_ = std::move(allowed); }
    // The text must be a whole number in min..max; only digits (and a minus sign when min is
    // negative) may be typed.
    void setRange(long min, long max);
    // A check of the whole text when the focus would leave or the dialog close: the message
    // that refuses it (shown, the focus kept on the line), empty when the text is good.
    using Check = std::function<std::string(const std::string&)>;
    void setCheck(Check check) { check_ = std::move(check); }

private:
    struct Range {
        long min, max;
    };

    int textColumns() const { return bounds().width() - 2; }
    bool hasSelection() const { return selectionStart_ != selectionEnd_; }
    void deleteSelection();
    void typeCharacter(char character, Application& application);
    bool editKey(const KeyEvent& key);
    void moveCursor(int to, bool extend);
    void scrollToCursor();
    void placeCursorAt(int column);

    int maxLength_;
    std::string text_;
    std::string filter_;
    std::optional<Range> range_;
    Check check_;
    int cursor_ = 0;  // index of the character the cursor stands on
    int firstShown_ = 0;
    int selectionStart_ = 0;
    int selectionEnd_ = 0;
    int anchor_ = 0;  // where a selection by Shift or the mouse started
    bool overwrite_ = false;
    bool overflowed_ = false;  // a character was refused for the length since the last deletion
    bool selectingWithMouse_ = false;
};

}  // namespace platform::tui
