// The help file delivered beside the program reads whole on the viewer's pages.

#include "invlaplace/screen/help_text.h"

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

}  // namespace
}  // namespace invlaplace
