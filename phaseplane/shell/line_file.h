#pragma once
// line.dat: a hand-built switching line as text, one vertex a line, "x y" with a decimal
// point, the origin left out: x > 0 ascending, y <= 0, at most 100 vertices.

#include "phaseplane/switching/hand_line.h"

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace phaseplane {

inline constexpr const char* lineFileName = "line.dat";
inline constexpr int maxLineVertices = 100;

// The line the text describes, or the CP866 message that says what is wrong with it. Blank
// lines are skipped.
std::variant<HandLine, std::string> readLineText(std::string_view text);

// The vertices after the origin, one a line, in CR LF lines.
std::string lineText(const HandLine& line);

// The file read and checked; or a CP866 message for the status line.
std::variant<HandLine, std::string> loadLineFile(const std::filesystem::path& file);

// The file written whole or not at all; none when done, else a CP866 message.
std::optional<std::string> saveLineFile(const std::filesystem::path& file, const HandLine& line);

}  // namespace phaseplane
