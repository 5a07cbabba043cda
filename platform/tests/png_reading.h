/*
 * Decodes a PNG file with libpng's simplified API into rows of opaque pixels, so that tests can
 * compare a written picture with a rendered one.
 */
#pragma once
// Reads a PNG back for the tests, as 0xFFRRGGBB pixels.

#include <png.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace platform::testing {

struct ReadPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;
};

inline bool readPng(const std::filesystem::path& file, ReadPicture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return false;
    // Set before PNG_IMAGE_SIZE is used, because the buffer size depends on the format: three
    // bytes a pixel here.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    // The picture is filled in after this point, so a failed read leaves it as it was.
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return false;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.argb.resize(static_cast<std::size_t>(picture.width) * picture.height);
    for (std::size_t i = 0; i < picture.argb.size(); ++i)
        picture.argb[i] = 0xFF000000u | (std::uint32_t{rgb[3 * i]} << 16) |
                          (std::uint32_t{rgb[3 * i + 1]} << 8) | rgb[3 * i + 2];
    return true;
}

}  // namespace platform::testing
