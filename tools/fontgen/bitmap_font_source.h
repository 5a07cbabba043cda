#pragma once
// Writing a bitmap font as a C++ source file of the platform's font library.

#include <ostream>
#include <string>

#include "psf_font.h"

namespace fontgen {

// Writes the definition of `const BitmapFont& functionName()` holding the 256 glyphs of `font`.
void writeBitmapFontSource(std::ostream& out, const PsfFont& font, const std::string& functionName,
                           const std::string& sourceName);

}  // namespace fontgen
