// The help file delivered beside the program reads whole on the viewer's pages.

#include "invlaplace/screen/help_text.h"
#include "invlaplace/screen/help_viewer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace invlaplace {
namespace {

std::vector<std::string> deliveredHelpLines() {
    std::ifstream in(INVLAPLACE_HELP_SOURCE, std::ios::binary);
    std::stringstream source;
    source << in.rdbuf();
    std::optional<std::string> help = helpFileFromUtf8(source.str());
    if (!help) return {};
    std::vector<std::string> lines;
    std::istringstream text(*help);
    std::string line;
    while (std::getline(text, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

TEST(HelpFile, EveryLineFitsAndEveryMarkerMakesASmallSign) {
    const std::vector<std::string> lines = deliveredHelpLines();
    ASSERT_FALSE(lines.empty());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        EXPECT_LE(line.size(), 76u) << "line " << i + 1 << " would be cut";
        for (std::size_t at = 0; at < line.size(); ++at) {
            if (line[at] != '^' && line[at] != '~') continue;
            // A marker before a letter would turn f, l, t or w into a Greek letter.
            ASSERT_LT(at + 1, line.size()) << "line " << i + 1;
            char next = line[at + 1];
            EXPECT_TRUE(next >= '-' && next <= '9') << "line " << i + 1 << ": " << next;
        }
    }
}

// A section heading: capitals only (CP866 80h..9Fh), no small Cyrillic letter.
bool isHeading(const std::string& line) {
    bool capital = false;
    for (unsigned char c : line) {
        if ((c >= 0xA0 && c <= 0xAF) || (c >= 0xE0 && c <= 0xEF) || c == 0xF1) return false;
        capital = capital || (c >= 0x80 && c <= 0x9F);
    }
    return capital;
}

// A section that outgrows its page pushes every later heading down into the page before it.
TEST(HelpFile, EverySectionBeginsAPage) {
    const std::vector<std::string> lines = deliveredHelpLines();
    ASSERT_FALSE(lines.empty());
    int headings = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!isHeading(lines[i])) continue;
        ++headings;
        EXPECT_EQ(i % helpLinesPerPage, 0u) << "heading on line " << i + 1;
    }
    EXPECT_GT(headings, 1);
}

}  // namespace
}  // namespace invlaplace
