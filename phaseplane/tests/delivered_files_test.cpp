// The help text and the title file that are delivered beside the program: they must be what
// the viewer and the title box can show whole, in the program's code page.

#include "phaseplane/shell/help_lines.h"
#include "phaseplane/shell/title_lines.h"
#include "phaseplane/shell/viewer_position.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/text_lines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace phaseplane {
namespace {

using namespace platform::literals;

// Binary mode keeps the CR LF pairs as they are on disk. A file that can't be opened is reported
// here and gives an empty string, so the checks of the caller run on and fail in their turn.
std::string delivered(const char* name) {
    std::ifstream in(std::filesystem::path(PHASEPLANE_DELIVERED_FOLDER) / name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every line ends with CR LF, as the old programs' text files did.
void expectCrLfLines(const std::string& bytes, const char* name) {
    // An ASSERT leaves only this helper, not the test that called it, which goes on with its own
    // checks.
    ASSERT_FALSE(bytes.empty()) << name;
    EXPECT_TRUE(bytes.ends_with("\r\n")) << name;
    // Each LF must have a CR just before it: in "a\r\nb\n" the LF at byte 2 passes and the one at
    // byte 4 fails. The test i > 0 keeps a leading LF from reading before the string.
    for (std::size_t i = bytes.find('\n'); i != std::string::npos; i = bytes.find('\n', i + 1)) {
        EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << name << ": a bare LF at byte " << i;
    }
}

TEST(DeliveredFiles, HelpTextFitsTheViewerPage) {
    const std::string bytes = delivered("MAIN.HLP");
    expectCrLfLines(bytes, "MAIN.HLP");
    EXPECT_NE(bytes.find("фазов"_cp866), std::string::npos) << "written in CP866";
    // One line more than the maximum is let through, so that a file that is too long still shows
    // in the count below.
    const std::vector<std::string> lines = platform::splitLines(bytes, {helpMaxLines + 1, 1000});
    EXPECT_LE(lines.size(), helpMaxLines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::size_t shown = 0;
        // Only visible characters count towards the width: "see #{#F1#}# for help" has 21 bytes
        // but shows 4 + 2 + 9 = 15.
        for (const LinePiece& piece : splitHighlight(lines[i])) shown += piece.text.size();
        EXPECT_LE(shown, std::size_t(ViewerPosition::pageWidth)) << "line " << i + 1;
        const std::size_t start = lines[i].find("#{#");
        if (start != std::string::npos) {
            EXPECT_NE(lines[i].find("#}#", start), std::string::npos) << "line " << i + 1;
        }
    }
}

TEST(DeliveredFiles, HelpTextNamesEveryKey) {
    const std::string bytes = delivered("MAIN.HLP");
    const std::string keys[] = {"F1",       "Alt-X", "Esc",       "Enter",       "Tab",
                                "PgUp",     "PgDn",  "Home",      "End",         "Ctrl-Home",
                                "Ctrl-End", "Del",   "Backspace", "Пробел"_cp866};
    for (const std::string& key : keys) EXPECT_NE(bytes.find(key), std::string::npos) << key;
}

TEST(DeliveredFiles, TitleFileGivesItsOwnTitleUncut) {
    const std::string bytes = delivered("linesys.zas");
    expectCrLfLines(bytes, "linesys.zas");
    const std::vector<TitleLine> title = readTitleLines(bytes);
    ASSERT_FALSE(title.empty());
    // Strictly below the maximum, so the title can't have ended merely by reaching the line limit.
    EXPECT_LT(title.size(), titleMaxLines);
    EXPECT_NE(bytes.find("\r\n$\r\n"), std::string::npos) << "the title ends at its \"$\" line";
    // The raw lines of the title are split again with room for 1000 characters, so one longer than
    // the title box allows is measured beyond that limit.
    const std::vector<std::string> lines = platform::splitLines(bytes, {title.size(), 1000});
    for (const std::string& line : lines) EXPECT_LE(line.size(), titleMaxLineLength) << line;
}

}  // namespace
}  // namespace phaseplane
