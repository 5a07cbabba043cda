#pragma once
// Text in a dialog: lines broken at CR or LF and, where a line is wider than the view, at the
// last blank that fits.

#include "platform/tui/view.h"

#include <string>
#include <vector>

namespace platform::tui {

class StaticText : public View {
public:
    explicit StaticText(std::string text) : text_(std::move(text)) {}
    void draw(Console& console, const DrawContext& context) const override;
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
};

// The lines a text takes in the width.
std::vector<std::string> wrapText(const std::string& text, int width);

}  // namespace platform::tui
