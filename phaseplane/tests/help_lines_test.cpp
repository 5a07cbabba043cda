#include "phaseplane/shell/help_lines.h"

#include <gtest/gtest.h>

#include <sstream>

namespace phaseplane {
namespace {

TEST(HelpLines, ReadsCrLfAndLfLinesWithinTheLimits) {
    std::istringstream in("first\r\nsecond\n" + std::string(120, 'x') + "\r\nfourth\r\nfifth");
    const auto lines = readTextLines(in, 4, 100);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "first");
    EXPECT_EQ(lines[1], "second");
    EXPECT_EQ(lines[2], std::string(100, 'x'));
    EXPECT_EQ(lines[3], "fourth");
}

TEST(HelpLines, HighlightsOnePassageWithoutShowingTheMarkers) {
    using P = LinePiece;
    const struct {
        const char* visible;
        std::vector<LinePiece> pieces;
    } cases[] = {
        {"plain text", {P{"plain text", false}}},
        {"see #{#F1#}# for help", {P{"see ", false}, P{"F1", true}, P{" for help", false}}},
        {"#{#all#}#", {P{"all", true}}},
        {"open #{#passage scrolled out", {P{"open passage scrolled out", false}}},
        {"closing#}# only", {P{"closing only", false}}},
        {"#{#one#}# and #{#two#}#", {P{"one", true}, P{" and two", false}}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(splitHighlight(c.visible), c.pieces) << c.visible;
}

}  // namespace
}  // namespace phaseplane
