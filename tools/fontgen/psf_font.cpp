/*
 * Loads a font file into memory, checks its header and size, and keeps just the rows of the first
 * 256 glyphs. The checks come before the reads that depend on them, so a short file ends in an
 * exception.
 */
#include "psf_font.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fontgen {

namespace {

constexpr std::uint8_t psf1Magic0 = 0x36;
constexpr std::uint8_t psf1Magic1 = 0x04;
constexpr std::size_t headerSize = 4;
constexpr std::size_t glyphsUsed = 256;

std::vector<std::uint8_t> readAllBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

PsfFont readPsfFont(const std::filesystem::path& path) {
    const std::vector<std::uint8_t> bytes = readAllBytes(path);
    // The size is tested first, which makes the header bytes read here and below present.
    if (bytes.size() < headerSize || bytes[0] != psf1Magic0 || bytes[1] != psf1Magic1)
        throw std::runtime_error(path.string() + " is not a PSF1 font");
    PsfFont font;
    font.height = bytes[3];
    // Mode bit 0 selects 512 glyphs; the first 256 are the code page either way.
    const std::size_t size = glyphsUsed * static_cast<std::size_t>(font.height);
    // A height of 16 needs 4096 bytes of rows, so 4100 with the header.
    if (font.height == 0 || bytes.size() < headerSize + size)
        throw std::runtime_error(path.string() + " is shorter than 256 glyphs");
    // Anything after these rows, such as a second set of 256 glyphs, is ignored.
    font.rows.assign(bytes.begin() + headerSize, bytes.begin() + headerSize + size);
    return font;
}

}  // namespace fontgen
