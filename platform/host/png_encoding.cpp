/*
 * Turns a rendered picture into the bytes of a PNG held in memory. The pixels are repacked as RGB
 * rows, and libpng hands its output piece by piece to a callback that appends it to a string. The
 * size is checked against the pixel count first, because the row pointers are computed from width
 * and height alone.
 */
#include "platform/host/shot.h"

// PNG files through libpng, as the desktop builds make them.
#include <png.h>

#include <vector>

namespace platform {

namespace {

// Drops each pixel's top byte: 0xFF102030 gives 10, 20, 30.
std::vector<png_byte> rgbRows(const Display::Picture& picture) {
    std::vector<png_byte> rgb;
    rgb.reserve(picture.argb.size() * 3);
    for (const std::uint32_t pixel : picture.argb) {
        rgb.push_back(static_cast<png_byte>(pixel >> 16));
        rgb.push_back(static_cast<png_byte>(pixel >> 8));
        rgb.push_back(static_cast<png_byte>(pixel));
    }
    return rgb;
}

// The io pointer is the string that encodeRows gave to png_set_write_fn.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), length);
}

void flushNothing(png_structp) {}

// libpng reports errors by longjmp; this function keeps no object with a destructor alive
// across the setjmp, so the jump is safe.
bool encodeRows(std::string* bytes, int width, int height, png_byte* rgb) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // An error in a later libpng call returns here with setjmp nonzero. A null info skips setjmp,
    // and then only png is destroyed.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_set_write_fn(png, bytes, appendBytes, flushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, rgb + static_cast<std::size_t>(y) * width * 3);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::optional<std::string> encodePng(const Display::Picture& picture) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.argb.size() != static_cast<std::size_t>(picture.width) * picture.height) {
        return std::nullopt;
    }
    std::vector<png_byte> rgb = rgbRows(picture);
    std::string bytes;
    // A failed encoding may leave part of a file in bytes; it is dropped.
    if (!encodeRows(&bytes, picture.width, picture.height, rgb.data())) return std::nullopt;
    return bytes;
}

}  // namespace platform
