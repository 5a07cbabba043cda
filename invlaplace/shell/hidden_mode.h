#pragma once
// Started with the single argument "@", the program only tells its version and authors.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace invlaplace {

inline constexpr std::string_view hiddenModeCode = "@";

bool isHiddenModeCall(const std::vector<std::string>& args);

// The 29 characters (CP866) kept scrambled in the program.
std::string hiddenModeText();

// The text on out, one line, in the terminal's UTF-8.
void tellVersion(std::ostream& out);

}  // namespace invlaplace
