/*
 * Cuts a line at its first complete passage into plain and highlighted pieces, free of markers,
 * which read in order give the shown text.
 */
#include "phaseplane/shell/help_lines.h"

namespace phaseplane {
namespace {

constexpr std::string_view passageStart = "#{#";
constexpr std::string_view passageEnd = "#}#";

// The text with every marker taken out.
std::string withoutMarkers(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        if (text.starts_with(passageStart) || text.starts_with(passageEnd)) {
            text.remove_prefix(3);
        } else {
            plain.push_back(text.front());
            text.remove_prefix(1);
        }
    }
    return plain;
}

// Empty text adds no piece, so an empty line gives an empty list.
void addPiece(std::vector<LinePiece>& pieces, std::string text, bool highlighted) {
    if (!text.empty()) pieces.push_back({std::move(text), highlighted});
}

}  // namespace

std::vector<LinePiece> splitHighlight(std::string_view visible) {
    std::vector<LinePiece> pieces;
    const auto start = visible.find(passageStart);
    // The search begins behind the opening marker, so a closing marker earlier in the line is no
    // match.
    const auto end = start == std::string_view::npos
                         ? std::string_view::npos
                         : visible.find(passageEnd, start + passageStart.size());
    if (end == std::string_view::npos) {
        addPiece(pieces, withoutMarkers(visible), false);
        return pieces;
    }
    addPiece(pieces, withoutMarkers(visible.substr(0, start)), false);
    const auto inner = start + passageStart.size();
    // In "ab#{#cd#}#ef" start is 2, inner 5 and end 7, giving "ab", highlighted "cd" and "ef".
    addPiece(pieces, withoutMarkers(visible.substr(inner, end - inner)), true);
    addPiece(pieces, withoutMarkers(visible.substr(end + passageEnd.size())), false);
    return pieces;
}

}  // namespace phaseplane
