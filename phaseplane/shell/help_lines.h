#pragma once
// The lines of a text file as the viewer keeps them: at most 600 lines of at most 100
// characters each (the rest of a longer line is skipped), and the highlighted passage of a line.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace phaseplane {

inline constexpr std::size_t helpMaxLines = 600;
inline constexpr std::size_t helpMaxLineLength = 100;

// One piece of a shown line: its text and whether it is the highlighted passage.
struct LinePiece {
    std::string text;
    bool highlighted = false;
    friend bool operator==(const LinePiece&, const LinePiece&) = default;
};

// Splits the visible part of a line at the passage markers "#{#" ... "#}#". The markers are
// never shown; a passage whose closing marker is not in view is shown without highlighting.
std::vector<LinePiece> splitHighlight(std::string_view visible);

}  // namespace phaseplane
