#pragma once
// A button: green, with a shadow and a hot letter; pressing it (Enter or Space while it has the
// focus, its hot key, a click) gives its command, unless the command is disabled (then it is
// grey). The default button is pressed by Enter from anywhere in its dialog.

#include "platform/tui/view.h"

#include <string>

namespace platform::tui {

class Button : public View {
public:
    Button(std::string title, int command, bool isDefault = false)
        : title_(std::move(title)), command_(command), default_(isDefault) {}

    void draw(Console& console, const DrawContext& context) const override;
    void handleEvent(Event& event, Application& application) override;
    bool focusable() const override { return true; }
    char hotKey() const override;

    int command() const { return command_; }
    bool isDefault() const { return default_; }
    const std::string& title() const { return title_; }

private:
    std::string title_;
    int command_;
    bool default_;
    bool pressedByMouse_ = false;
};

}  // namespace platform::tui
