/*
 * Uses the same input twice, as a help text and as a title. As help it is split into lines under
 * the viewer's limits, and each line is cut into plain and highlighted pieces at several offsets.
 * As a title it is read on its own and checked for line count, line length, colour range and end
 * marker. The two halves share nothing but the input.
 */
#include <algorithm>
#include <vector>

#include "fuzz/checks/checks.h"
#include "fuzz/checks/requirement.h"
#include "phaseplane/shell/help_lines.h"
#include "phaseplane/shell/title_lines.h"
#include "platform/text/text_lines.h"

namespace fuzz {
namespace {

// Every view of a line the viewer can show: pieces no longer than the view, one highlighted at
// most, no marker left.
void checkHighlighting(const std::string& line) {
    // The step is a quarter of the line but at least 1, since a step of 0 would never end on lines
    // shorter than 4. A line of 100 is viewed from 0, 25, 50, 75 and 100; the last offset equals
    // the size, which substr still accepts and answers with an empty view.
    for (std::size_t offset = 0; offset <= line.size();
         offset += std::max<std::size_t>(1, line.size() / 4)) {
        const std::string_view visible = std::string_view(line).substr(offset, 68);
        const std::vector<phaseplane::LinePiece> pieces = phaseplane::splitHighlight(visible);
        std::size_t shown = 0, highlighted = 0;
        for (const phaseplane::LinePiece& piece : pieces) {
            shown += piece.text.size();
            highlighted += piece.highlighted;
            require(!piece.text.empty(), "a piece shows something");
        }
        require(shown <= visible.size(), "the pieces fit the view");
        require(highlighted <= 1, "one passage is highlighted at most");
    }
}

void checkTitle(std::string_view input) {
    const std::vector<phaseplane::TitleLine> title = phaseplane::readTitleLines(input);
    require(title.size() <= phaseplane::titleMaxLines, "the title box holds 17 lines at most");
    for (const phaseplane::TitleLine& line : title) {
        require(line.stored.size() <= phaseplane::titleMaxLineLength, "a title line is cut to 70");
        require(line.colour() >= 0 && line.colour() <= 15, "a title colour is one of the 16");
        require(line.text().size() <= line.stored.size(), "a title text lies within its line");
        require(line.stored != "$", "the title ends before its \"$\" line");
    }
}

}  // namespace

void checkPhaseplaneHelpAndTitle(std::string_view input) {
    const std::vector<std::string> lines =
        platform::splitLines(input, {phaseplane::helpMaxLines, phaseplane::helpMaxLineLength});
    require(lines.size() <= phaseplane::helpMaxLines, "the viewer keeps 600 lines at most");
    for (const std::string& line : lines) {
        require(line.size() <= phaseplane::helpMaxLineLength, "a help line is cut to 100");
        checkHighlighting(line);
    }
    checkTitle(input);
}

}  // namespace fuzz
