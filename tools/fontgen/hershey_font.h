#pragma once
// Reading a Hershey font in the .jhf text form: one glyph per record, a 5-digit number, a 3-digit
// vertex count, then pairs of characters holding coordinates offset from 'R'; the first pair is
// the left and right bound, the pair " R" lifts the pen. Records may run over several lines.

#include <filesystem>
#include <vector>

#include "glyph.h"

namespace fontgen {

// The glyphs in file order (the Debian files hold 96: ASCII 32..127), converted to font units:
// origin at the left bound on the baseline, y up. Throws std::runtime_error on a malformed file.
std::vector<Glyph> readHersheyFont(const std::filesystem::path& path);

}  // namespace fontgen
