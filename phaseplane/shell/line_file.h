#pragma once
// line.dat: a hand-built switching line as text, one vertex a line, "x y" with a decimal
// point, the origin left out: x > 0 ascending, y <= 0, at most 100 vertices.

#include "phaseplane/switching/hand_line.h"
#include "platform/text/outcome.h"

#include <filesystem>
#include <string>

namespace phaseplane {

inline constexpr const char* lineFileName = "line.dat";

// The line the text describes, or what is wrong with it (the line's number its subject).
// Blank lines are skipped.
platform::Result<HandLine> readLineText(std::string_view text);

// The vertices after the origin, one a line, in CR LF lines.
std::string lineText(const HandLine& line);

// The file read and checked; a failure's message is for the status line.
platform::Result<HandLine> loadLineFile(const std::filesystem::path& file);

// The file written whole or not at all.
platform::Outcome saveLineFile(const std::filesystem::path& file, const HandLine& line);

}  // namespace phaseplane
