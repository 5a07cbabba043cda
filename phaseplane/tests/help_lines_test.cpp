/*
 * Checks how splitHighlight cuts a line into plain and highlighted pieces and drops the markers.
 */
#include "phaseplane/shell/help_lines.h"

#include <gtest/gtest.h>

namespace phaseplane {
namespace {

TEST(HelpLines, HighlightsOnePassageWithoutShowingTheMarkers) {
    using P = LinePiece;
    // Only a first, complete pair highlights; unpaired or later markers vanish and their text
    // joins the plain piece around it. An empty line gives no pieces.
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
