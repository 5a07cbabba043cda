#pragma once
// The name of a field, with a hot letter: its hot key or a click gives the field the focus,
// and it lights up while the field has the focus.

#include "platform/tui/view.h"

#include <string>

namespace platform::tui {

class Label : public View {
public:
    Label(std::string text, View& link) : text_(std::move(text)), link_(link) {}
    // focused: the field has the focus.
    void draw(Console& console, const DrawContext& context) const override;
    char hotKey() const override;
    View* focusTarget() override { return &link_; }
    const View& link() const { return link_; }

private:
    std::string text_;
    View& link_;
};

}  // namespace platform::tui
