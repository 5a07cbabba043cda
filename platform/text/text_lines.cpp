/*
 * Turns text into lines and back in memory, leaving file access to readWholeFile and replaceFile,
 * whose failures are handed on unchanged.
 */
#include "platform/text/text_lines.h"

#include "platform/text/whole_file.h"

namespace platform {

std::vector<std::string> splitLines(std::string_view content, LineLimits limits) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // For "a\n\nb\n" start ends at 5, the size, so the result is "a", "", "b" with no empty fourth
    // line.
    while (start < content.size() && lines.size() < limits.lines) {
        std::size_t end = content.find('\n', start);
        if (end == std::string_view::npos) end = content.size();
        std::string_view line = content.substr(start, end - start);
        // Done before the cut, so that only a CR at the real line end goes: "ab\rcd" cut to 3
        // keeps its CR.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line.substr(0, limits.length));
        start = end + 1;
    }
    return lines;
}

void writeLine(std::ostream& out, std::string_view text) { out << text << "\r\n"; }

std::string joinLines(std::span<const std::string> lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

Result<std::vector<std::string>> readTextLines(const std::filesystem::path& file, LineLimits limits,
                                               std::uintmax_t maxBytes) {
    // maxBytes applies to the whole file, even when limits would keep only its first lines.
    const Result<std::string> content = readWholeFile(file, maxBytes);
    if (!content.ok()) return content.outcome();
    return splitLines(content.value(), limits);
}

Outcome writeTextLines(const std::filesystem::path& file, std::span<const std::string> lines) {
    return replaceFile(file, joinLines(lines));
}

}  // namespace platform
