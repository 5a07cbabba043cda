#include <optional>
#include <vector>

#include "fuzz/checks/checks.h"
#include "fuzz/checks/requirement.h"
#include "fuzz/checks/sandbox.h"
#include "invlaplace/screen/help_text.h"
#include "invlaplace/screen/help_viewer.h"
#include "platform/text/text_lines.h"
#include "platform/text/whole_file.h"

namespace fuzz {

void checkInvlaplaceHelp(std::string_view input) {
    // The delivered file is made from a UTF-8 source: CP866 lines, each ended by CR LF.
    if (const std::optional<std::string> help = invlaplace::helpFileFromUtf8(input)) {
        for (std::size_t at = help->find('\n'); at != std::string::npos;
             at = help->find('\n', at + 1)) {
            require(at > 0 && (*help)[at - 1] == '\r', "every line of the help file ends in CR LF");
        }
    }
    // The viewer reads any file as lines that fit its 76 columns.
    const std::filesystem::path file = sandbox() / "invlaplace.HLP";
    require(platform::replaceFile(file, input).ok(), "the sandbox takes the file");
    const std::optional<std::vector<std::string>> lines = invlaplace::readHelpLines(file);
    require(lines.has_value(), "a file that exists is read");
    require(lines->size() == platform::splitLines(input).size(), "every line is kept");
    for (const std::string& line : *lines) {
        require(line.size() <= 76, "a help line fits the viewer");
        require(line.find('\n') == std::string::npos, "a help line holds no line end");
    }
}

}  // namespace fuzz
