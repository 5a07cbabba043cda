/*
 * Splits bytes into lines, edits and searches them, and joins them again. There is at least one
 * line at any time, and the last has Ending::None: the constructor and fromBytes start so, and
 * insert and erase hand the old ending on to the line that now ends there. end and clamp rely on
 * this. Editing and searching clamp their positions first, so callers may pass places outside the
 * text.
 */
#include "platform/tui/text_buffer.h"

#include "platform/tui/hot_text.h"

#include <algorithm>
#include <cctype>

namespace platform::tui {

bool isWordCharacter(char character) {
    // std::isalnum is undefined for negative values, which a CP866 letter would be where char is
    // signed.
    const auto code = static_cast<unsigned char>(character);
    // The Russian letters stand in two runs of CP866, with the box-drawing characters 0xB0..0xDF
    // between them; 0xF0 and 0xF1 are the two forms of Ё.
    return std::isalnum(code) || code == '_' || (code >= 0x80 && code <= 0xAF) ||
           (code >= 0xE0 && code <= 0xF1);
}

namespace {

bool sameCharacter(char a, char b, bool caseSensitive) {
    return caseSensitive ? a == b : upperCase(a) == upperCase(b);
}

}  // namespace

TextBuffer::TextBuffer() : lines_{Line{{}, Ending::None}} {}

TextBuffer TextBuffer::fromBytes(std::string_view bytes) {
    TextBuffer buffer;
    buffer.lines_.clear();
    bool sawLf = false, sawCrLf = false;
    std::size_t start = 0;
    while (true) {
        const std::size_t lf = bytes.find('\n', start);
        if (lf == std::string_view::npos) {
            // What follows the last LF is a line even when empty: "a\n" becomes "a" with Lf and ""
            // with None, so toBytes writes exactly one LF.
            buffer.lines_.push_back(Line{std::string(bytes.substr(start)), Ending::None});
            break;
        }
        // The test against start keeps an LF at the very beginning from reading before the bytes.
        // A CR without an LF after it stays in the line's text.
        const bool cr = lf > start && bytes[lf - 1] == '\r';
        (cr ? sawCrLf : sawLf) = true;
        buffer.lines_.push_back(Line{std::string(bytes.substr(start, lf - start - (cr ? 1 : 0))),
                                     cr ? Ending::CrLf : Ending::Lf});
        start = lf + 1;
    }
    // Text with both kinds of line end also gets CR LF for new lines.
    buffer.newLines_ = sawLf && !sawCrLf ? Ending::Lf : Ending::CrLf;
    return buffer;
}

std::string TextBuffer::toBytes() const {
    std::string bytes;
    for (const Line& each : lines_) {
        bytes += each.text;
        if (each.ending == Ending::CrLf) bytes += "\r\n";
        if (each.ending == Ending::Lf) bytes += '\n';
    }
    return bytes;
}

TextPosition TextBuffer::end() const {
    return TextPosition{lineCount() - 1, int(lines_.back().text.size())};
}

TextPosition TextBuffer::clamp(TextPosition position) const {
    position.line = std::clamp(position.line, 0, lineCount() - 1);
    // The line must be settled first, as its length limits the column.
    position.column = std::clamp(position.column, 0, int(line(position.line).size()));
    return position;
}

// Cuts the line at the place, adds the text piece by piece and hangs the cut tail on the last
// piece. "x\ny" put at column 1 of "ab" gives "ax" and "yb" and returns {1, 1}.
TextPosition TextBuffer::insert(TextPosition at, std::string_view text) {
    at = clamp(at);
    Line& first = lines_[std::size_t(at.line)];
    const std::string tail = first.text.substr(std::size_t(at.column));
    const Ending tailEnding = first.ending;
    first.text.resize(std::size_t(at.column));
    std::size_t start = 0;
    int line = at.line;
    while (true) {
        const std::size_t lf = text.find('\n', start);
        // Taken anew in each round, because inserting into lines_ can move the lines and leave
        // older references dangling.
        Line& current = lines_[std::size_t(line)];
        if (lf == std::string_view::npos) {
            current.text += text.substr(start);
            // Measured before the tail is added, so the result points between the new text and the
            // tail.
            const int column = int(current.text.size());
            current.text += tail;
            current.ending = tailEnding;
            return TextPosition{line, column};
        }
        current.text += text.substr(start, lf - start);
        current.ending = newLines_;
        lines_.insert(lines_.begin() + line + 1, Line{{}, Ending::None});
        ++line;
        start = lf + 1;
    }
}

std::string TextBuffer::erase(TextPosition from, TextPosition to) {
    from = clamp(from);
    to = clamp(to);
    if (to < from) std::swap(from, to);
    // Copied out before the lines change.
    std::string removed = text(from, to);
    Line& first = lines_[std::size_t(from.line)];
    const Line& last = lines_[std::size_t(to.line)];
    first.text =
        first.text.substr(0, std::size_t(from.column)) + last.text.substr(std::size_t(to.column));
    // The joined line ends as the last one did; the line ends inside the range go with the lines
    // removed below.
    first.ending = last.ending;
    lines_.erase(lines_.begin() + from.line + 1, lines_.begin() + to.line + 1);
    return removed;
}

std::string TextBuffer::text(TextPosition from, TextPosition to) const {
    from = clamp(from);
    to = clamp(to);
    if (to < from) std::swap(from, to);
    if (from.line == to.line)
        return line(from.line).substr(std::size_t(from.column),
                                      std::size_t(to.column - from.column));
    std::string result = line(from.line).substr(std::size_t(from.column));
    for (int index = from.line + 1; index < to.line; ++index) result += "\n" + line(index);
    result += "\n" + line(to.line).substr(0, std::size_t(to.column));
    return result;
}

std::optional<std::pair<TextPosition, TextPosition>> TextBuffer::find(std::string_view what,
                                                                      TextPosition from,
                                                                      FindOptions options) const {
    // Matching goes line by line, so text with a line break could not be found.
    if (what.empty() || what.find('\n') != std::string_view::npos) return std::nullopt;
    from = clamp(from);
    for (int index = from.line; index < lineCount(); ++index) {
        const std::string& text = line(index);
        const int size = int(what.size());
        // Only the first line starts at the given column, later ones at 0. The search ends with
        // the text and does not wrap round.
        for (int column = index == from.line ? from.column : 0; column + size <= int(text.size());
             ++column) {
            bool matches = true;
            for (int i = 0; matches && i < size; ++i)
                matches = sameCharacter(text[std::size_t(column + i)], what[std::size_t(i)],
                                        options.caseSensitive);
            if (!matches) continue;
            // Neither neighbour may be a word character: "cat" in "concat cat" is refused at
            // column 3 because of the "n" before it and found at 7..10.
            if (options.wholeWords) {
                const bool before = column > 0 && isWordCharacter(text[std::size_t(column - 1)]);
                const bool after = column + size < int(text.size()) &&
                                   isWordCharacter(text[std::size_t(column + size)]);
                if (before || after) continue;
            }
            return std::pair(TextPosition{index, column}, TextPosition{index, column + size});
        }
    }
    return std::nullopt;
}

}  // namespace platform::tui
