#include "platform/tui/clipboard.h"

#include "platform/text/cp866.h"

namespace platform::tui {

void Clipboard::set(std::string text) {
    text_ = std::move(text);
    if (!desktop_) return;
    sent_ = cp866ToUtf8(text_);
    desktop_->setText(sent_);
}

std::string Clipboard::text() const {
    if (!desktop_) return text_;
    const std::optional<std::string> copied = desktop_->text();
    if (!copied || *copied == sent_) return text_;
    std::string text = utf8ToCp866(*copied, '?');
    std::erase(text, '\r');  // line ends of other systems: lines are separated by "\n" here
    return text;
}

}  // namespace platform::tui
