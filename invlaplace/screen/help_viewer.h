#pragma once
// F1: the help pages, 22 lines of the help file a page, shown over the screen, which comes
// back as it was on Esc. Only on the 16-colour screen, and only when the file can be read.

#include "invlaplace/screen/session.h"

#include <filesystem>
#include <string>
#include <vector>

namespace invlaplace {

inline constexpr int helpLinesPerPage = 22;

// The help file beside the program: its name with the last three characters replaced by
// "HLP", or with ".HLP" added when the name has no extension.
std::filesystem::path helpFileFor(const std::filesystem::path& program);

// The lines of a help file (CP866), each cut to 76 characters; nothing when it cannot be read.
std::optional<std::vector<std::string>> readHelpLines(const std::filesystem::path& file);

void showHelp(Session& session);

}  // namespace invlaplace
