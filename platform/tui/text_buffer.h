#pragma once
// The text of an editor: lines of CP866 bytes, each with the line end it was read with (CR LF,
// LF, or none after the last line), so what is loaded is saved back byte for byte. Text passed
// in and out separates lines by "\n".

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::tui {

struct TextPosition {
    int line = 0;
    int column = 0;  // a byte of the line; its length is the place after the last one
    friend auto operator<=>(const TextPosition&, const TextPosition&) = default;
};

// Letters (Latin and Russian), digits and '_': what words are made of.
bool isWordCharacter(char character);

struct FindOptions {
    bool caseSensitive = false;
    bool wholeWords = false;
};

class TextBuffer {
public:
    TextBuffer();
    // Line ends are taken as they are; a file without a line end in it gets CR LF for new lines.
    static TextBuffer fromBytes(std::string_view bytes);
    std::string toBytes() const;

    int lineCount() const { return int(lines_.size()); }
    const std::string& line(int index) const { return lines_[std::size_t(index)].text; }
    TextPosition end() const;
    // The position moved into the text.
    TextPosition clamp(TextPosition position) const;

    // Inserts the text ("\n" between lines); the position after it.
    TextPosition insert(TextPosition at, std::string_view text);
    // Removes [from, to) and gives it back.
    std::string erase(TextPosition from, TextPosition to);
    std::string text(TextPosition from, TextPosition to) const;

    // The first place at or after `from` where the text stands: its start and end.
    std::optional<std::pair<TextPosition, TextPosition>> find(std::string_view what,
                                                              TextPosition from,
                                                              FindOptions options) const;

private:
    enum class Ending : char { None, Lf, CrLf };
    struct Line {
        std::string text;
        Ending ending;
    };

    std::vector<Line> lines_;
    Ending newLines_ = Ending::CrLf;  // the end of lines made by the editor
};

}  // namespace platform::tui
