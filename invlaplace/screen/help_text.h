#pragma once
// The help file as it is delivered: written in UTF-8, turned into the CP866 lines the viewer
// shows, with the program's own glyphs for the signs CP866 lacks (≤ and the visible space).

#include <optional>
#include <string>
#include <string_view>

namespace invlaplace {

// CP866 with CR LF line ends; nothing when the text holds a character neither CP866 nor the
// program's font has.
std::optional<std::string> helpFileFromUtf8(std::string_view utf8);

}  // namespace invlaplace
