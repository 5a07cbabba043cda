#pragma once
// "[X] Option": a choice that is on or off; Space, its hot key or a click turns it over.

#include "platform/tui/view.h"

#include <string>

namespace platform::tui {

class CheckBox : public View {
public:
    CheckBox(std::string text, bool checked = false) : text_(std::move(text)), checked_(checked) {}

    void draw(Console& console, const DrawContext& context) const override;
    void handleEvent(Event& event, Application& application) override;
    bool focusable() const override { return true; }
    char hotKey() const override;
    void hotKeyPressed() override { toggle(); }
    std::optional<CursorPlace> cursor() const override;

    bool checked() const { return checked_; }
    void setChecked(bool checked) { checked_ = checked; }
    void toggle() { checked_ = !checked_; }

private:
    std::string text_;
    bool checked_;
};

}  // namespace platform::tui
