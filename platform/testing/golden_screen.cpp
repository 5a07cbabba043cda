/*
 * Turns a text screen into cells, and cells into a string of characters or of attribute letters,
 * which sameLines compares with the text a test expects. Both string makers choose their rows
 * through rowRange and trim the end of each row, so an expected row must be written trimmed as
 * well. Rows are joined by newlines with none after the last.
 */
#include "platform/testing/golden_screen.h"

#include "platform/text/cp866.h"

#include <algorithm>
#include <sstream>

namespace platform::testing {
namespace {

std::vector<std::string> splitAtNewlines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        // On the last line end is npos, and substr cuts the oversized count to what is left. Empty
        // text gives one empty line, and "a\n" gives "a" and an empty one.
        lines.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return lines;
        start = end + 1;
    }
}

// The rows asked for; lastRow 0 means the last one.
std::pair<std::size_t, std::size_t> rowRange(const ScreenCells& cells, int firstRow, int lastRow) {
    // From 1-based inclusive to 0-based with the end excluded: rows 2 to 4 become {1, 4}. A first
    // row beyond the last leaves the callers' loops nothing to do.
    const std::size_t last = lastRow <= 0 ? cells.size() : static_cast<std::size_t>(lastRow);
    return {static_cast<std::size_t>(std::max(firstRow, 1)) - 1, std::min(last, cells.size())};
}

// With a legend of a = 0x1F and b = 0x1E, background 1 with ink 14 gives b, while background 1
// without ink gives a, the first to match.
char letterOf(const ScreenCell& cell, const AttributeLegend& legend) {
    for (const auto& [letter, attribute] : legend) {
        const bool sameBackground = (attribute >> 4) == cell.background;
        if (sameBackground && (!cell.ink || (attribute & 0x0F) == *cell.ink)) return letter;
    }
    return '?';
}

}  // namespace

ScreenCells cellsOf(const TextScreen& screen) {
    ScreenCells cells(TextScreen::rows);
    for (int row = 0; row < TextScreen::rows; ++row) {
        for (int column = 0; column < TextScreen::columns; ++column) {
            const TextCell cell = screen.cell(column, row);
            // The ink is filled in even for a space, so cells read from a text screen are matched
            // on both colours: 0x1E is background 1, ink 14.
            cells[row].push_back({cp866ToUtf8Glyphs(std::string(1, static_cast<char>(cell.code))),
                                  static_cast<std::uint8_t>(cell.attribute >> 4),
                                  static_cast<std::uint8_t>(cell.attribute & 0x0F)});
        }
    }
    return cells;
}

std::string screenText(const ScreenCells& cells, int firstRow, int lastRow) {
    const auto [first, last] = rowRange(cells, firstRow, lastRow);
    std::string text;
    for (std::size_t row = first; row < last; ++row) {
        std::string line;
        for (const ScreenCell& cell : cells[row]) line += cell.glyph;
        // For a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole line
        // is erased.
        line.erase(line.find_last_not_of(' ') + 1);
        if (row != first) text += '\n';
        text += line;
    }
    return text;
}

std::string screenAttributes(const ScreenCells& cells, const AttributeLegend& legend, int firstRow,
                             int lastRow) {
    const auto [first, last] = rowRange(cells, firstRow, lastRow);
    // With an empty legend every cell reads '?', and trimming by '?' then leaves each row empty.
    const char usual = legend.empty() ? '?' : legend.front().first;
    std::string text;
    for (std::size_t row = first; row < last; ++row) {
        std::string line;
        for (const ScreenCell& cell : cells[row]) line += letterOf(cell, legend);
        line.erase(line.find_last_not_of(usual) + 1);
        if (row != first) text += '\n';
        text += line;
    }
    return text;
}

std::string golden(std::string_view literal) {
    // Just one newline goes, so an empty first row can still be stated by a second one.
    if (!literal.empty() && literal.front() == '\n') literal.remove_prefix(1);
    return std::string(literal);
}

::testing::AssertionResult sameLines(std::string_view actual, std::string_view expected) {
    const std::vector<std::string> got = splitAtNewlines(actual);
    const std::vector<std::string> want = splitAtNewlines(expected);
    std::ostringstream differences;
    // Runs to the longer text, so missing and surplus rows are compared too.
    for (std::size_t i = 0; i < std::max(got.size(), want.size()); ++i) {
        const std::string a = i < got.size() ? got[i] : "<none>";
        const std::string b = i < want.size() ? want[i] : "<none>";
        if (a == b) continue;
        differences << "line " << i + 1 << ":\n  is        |" << a << "|\n  should be |" << b
                    << "|\n";
    }
    if (differences.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\n" << differences.str();
}

}  // namespace platform::testing
