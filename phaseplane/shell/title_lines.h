#pragma once
// The lines of the title box: read from a title file or built in, each with its colour and
// whether it is centred.

#include <string>
#include <string_view>
#include <vector>

namespace phaseplane {

inline constexpr std::size_t titleMaxLineLength = 70;
inline constexpr std::size_t titleMaxFileLines = 20;
inline constexpr std::size_t titleMaxLines = 17;

// A title line as the file holds it: "#" for a centred line, then an optional two-digit
// colour, then the text; "#10" alone is an empty row.
struct TitleLine {
    std::string stored;  // as read (cut to 70 characters); its length sizes the box

    bool centred() const;
    bool emptyRow() const { return stored == "#10"; }
    int colour() const;        // text-mode colour 0..15
    std::string text() const;  // without "#" and colour
};

// The title lines of a file: up to the first line that is exactly "$", at most 17 of the
// first 20 lines.
std::vector<TitleLine> readTitleLines(std::string_view content);

// The title shown when there is no usable title file.
std::vector<TitleLine> builtInTitle();

}  // namespace phaseplane
