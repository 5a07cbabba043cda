/*
 * Splits and ends text lines, and reads and writes whole files. Files are opened in binary mode,
 * so the CR LF pairs made by writeLine reach the disk unchanged and splitLines has to remove the
 * CR itself. Replacing and appending share one routine and differ only in the open mode.
 */
#include "firno/lab/text_lines.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/text/cp866.h"

namespace firno {

void writeLine(std::ostream& out, std::string_view text) { out << text << "\r\n"; }

std::vector<std::string> splitLines(std::string_view content) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // "a\r\n\r\nb" gives "a", "" and "b"; "a\n" gives just "a", and empty content gives no lines.
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        const bool lastWithoutEnd = end == std::string_view::npos;
        if (lastWithoutEnd) end = content.size();
        std::string_view line = content.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        // After a last line without an end this is one past the size, which ends the loop.
        start = end + 1;
    }
    return lines;
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    // An empty file sets the fail bit on `content` only, which is not tested, so it gives an empty
    // text and not none.
    content << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return content.str();
}

namespace {

bool writeWithMode(const std::filesystem::path& path, std::string_view content,
                   std::ios::openmode mode) {
    std::ofstream out(path, std::ios::binary | mode);
    if (!out) return false;
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Closing flushes the buffer, so a write that fails only then is still seen by the test below.
    out.close();
    return !out.fail();
}

}  // namespace

bool writeWholeFile(const std::filesystem::path& path, std::string_view content) {
    return writeWithMode(path, content, std::ios::trunc);
}

bool appendToFile(const std::filesystem::path& path, std::string_view content) {
    return writeWithMode(path, content, std::ios::app);
}

std::filesystem::path pathOf(std::string_view cp866Name) {
    return std::filesystem::path(platform::cp866ToUtf8(cp866Name));
}

}  // namespace firno
