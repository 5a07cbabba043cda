#pragma once
// The text cut or copied in the editors (CP866, lines ended by CR LF).

#include <string>

namespace platform::tui {

class Clipboard {
public:
    void set(std::string text) { text_ = std::move(text); }
    const std::string& text() const { return text_; }
    bool empty() const { return text_.empty(); }

private:
    std::string text_;
};

}  // namespace platform::tui
