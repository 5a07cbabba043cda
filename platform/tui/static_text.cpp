/*
 * Breaks text into lines, first at CR, LF or the pair, then by width, and paints them padded to
 * the view's box.
 */
#include "platform/tui/static_text.h"

#include "platform/tui/colours.h"

namespace platform::tui {

namespace {

// Needs a positive width, or a long line would never get shorter.
void wrapLine(std::string_view line, int width, std::vector<std::string>& lines) {
    while (int(line.size()) > width) {
        // The search includes the position just past the width, so "abc def" at width 3 still
        // breaks into "abc" and "def". A blank at 0 is refused, as it would give an empty line.
        std::size_t cut = line.rfind(' ', std::size_t(width));
        if (cut == std::string_view::npos || cut == 0) cut = std::size_t(width);
        lines.emplace_back(line.substr(0, cut));
        line.remove_prefix(cut);
        if (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    }
    lines.emplace_back(line);
}

}  // namespace

std::vector<std::string> wrapText(const std::string& text, int width) {
    std::vector<std::string> lines;
    if (width <= 0) return lines;
    std::string_view rest = text;
    while (true) {
        const std::size_t end = rest.find_first_of("\r\n");
        wrapLine(rest.substr(0, end), width, lines);
        if (end == std::string_view::npos) break;
        const bool crlf = rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n';
        rest.remove_prefix(end + (crlf ? 2 : 1));
    }
    return lines;
}

void StaticText::draw(Console& console, const DrawContext&) const {
    const CellRect& box = bounds();
    const std::vector<std::string> lines = wrapText(text_, box.width());
    for (int row = box.top; row <= box.bottom; ++row) {
        const std::size_t index = std::size_t(row - box.top);
        // Rows past the last line are written as blanks, which clears any longer text drawn there
        // before.
        std::string line = index < lines.size() ? lines[index] : std::string();
        line.resize(std::size_t(box.width()), ' ');
        console.writeAt(box.left, row, line, look::dialogText);
    }
}

}  // namespace platform::tui
