#pragma once
// Building a stroked CP866 font (codes 32..254) from the Hershey files.

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "glyph.h"

namespace fontgen {

struct StrokedFontData {
    std::string name;
    int capitalHeight = 0;
    int descent = 0;
    double pixelsPerUnitAtSize4 = 0;
    double widthFactor = 1;
    std::array<std::optional<Glyph>, 256> glyphs;
};

// `name` is "triplex" (a serif face) or "small" (a plain face); throws std::runtime_error for
// another name or unreadable files.
StrokedFontData buildStrokedFont(const std::string& name, const std::filesystem::path& hersheyDir);

}  // namespace fontgen
