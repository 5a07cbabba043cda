#pragma once
// Lines of the program's text files: CP866, CR LF on writing, CR LF or LF on reading.

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace firno {

// Writes `text` and ends the line with CR LF.
void writeLine(std::ostream& out, std::string_view text = {});

// The lines of `content` without their line ends; a last line without an end counts.
std::vector<std::string> splitLines(std::string_view content);

// The whole file, or none when it cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

// Replaces the file with `content`; false when it cannot be created or written.
bool writeWholeFile(const std::filesystem::path& path, std::string_view content);

// Appends `content` to the file (creating it when missing); false on failure.
bool appendToFile(const std::filesystem::path& path, std::string_view content);

// A CP866 file name as the dialogs hold it, as a path of this system.
std::filesystem::path pathOf(std::string_view cp866Name);

}  // namespace firno
