#pragma once
// Reading a PC Screen Font (version 1) as the Linux console stores it.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace fontgen {

struct PsfFont {
    int height = 0;                  // pixel rows per glyph; every glyph is 8 pixels wide
    std::vector<std::uint8_t> rows;  // the first 256 glyphs, `height` bytes each
};

// Reads an uncompressed PSF1 file; throws std::runtime_error on a malformed one.
PsfFont readPsfFont(const std::filesystem::path& path);

}  // namespace fontgen
