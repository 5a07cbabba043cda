#pragma once
// The clipboard of the desktop a window lives on, in UTF-8: what other programs copied, and
// where a program's own copies go. A host without a desktop has none.

#include <optional>
#include <string>

namespace platform {

class DesktopClipboard {
public:
    virtual ~DesktopClipboard() = default;
    // Nothing when the desktop holds no text.
    virtual std::optional<std::string> text() = 0;
    virtual void setText(const std::string& utf8) = 0;
};

}  // namespace platform
