#pragma once
// Lines of the programs' text files: CP866, CR LF on writing, CR LF or LF on reading.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/outcome.h"
#include "platform/text/whole_file.h"

namespace platform {

// How much of a file a viewer keeps: the first `lines` lines, each cut to `length` characters.
struct LineLimits {
    std::size_t lines = std::numeric_limits<std::size_t>::max();
    std::size_t length = std::numeric_limits<std::size_t>::max();
};

// The lines of `content` without their line ends (LF, or CR LF); a last line without an end
// counts, an end without a line after it does not.
std::vector<std::string> splitLines(std::string_view content, LineLimits limits = {});

// Writes `text` and ends the line with CR LF.
void writeLine(std::ostream& out, std::string_view text = {});

// The lines, each ended by CR LF.
std::string joinLines(std::span<const std::string> lines);

// The lines of a file, or why it cannot be read (readWholeFile's rules and `maxBytes`).
Result<std::vector<std::string>> readTextLines(const std::filesystem::path& file,
                                               LineLimits limits = {},
                                               std::uintmax_t maxBytes = defaultReadLimit);

// Replaces the file with the lines (whole or not at all).
Outcome writeTextLines(const std::filesystem::path& file, std::span<const std::string> lines);

}  // namespace platform
