#pragma once
// Writing a stroked font as a C++ source file of the platform's font library.

#include <ostream>
#include <string>

#include "stroked_font.h"

namespace fontgen {

// Writes the definition of `const StrokedFont& functionName()`. Throws std::runtime_error when
// a coordinate does not fit the library's 8-bit moves.
void writeStrokedFontSource(std::ostream& out, const StrokedFontData& font,
                            const std::string& functionName);

}  // namespace fontgen
