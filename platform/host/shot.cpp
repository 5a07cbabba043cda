#include "platform/host/shot.h"

#include "platform/text/cp866.h"

#include <png.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>

namespace platform {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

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

// libpng reports errors by longjmp; this function keeps no object with a destructor alive
// across the setjmp, so the jump is safe.
bool encodePng(std::FILE* file, int width, int height, png_byte* rgb) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_init_io(png, file);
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

bool writePng(const Display::Picture& picture, const std::filesystem::path& file,
              std::string& error) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.argb.size() != static_cast<std::size_t>(picture.width) * picture.height) {
        error = "no picture to write to " + file.string();
        return false;
    }
    std::vector<png_byte> rgb = rgbRows(picture);
    // Written beside the file and renamed over it, so a picture is there whole or not at all.
    std::filesystem::path part = file;
    part += ".part";
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(part.c_str(), "wb"));
    if (!out) {
        error = "cannot create " + file.string();
        return false;
    }
    const bool encoded = encodePng(out.get(), picture.width, picture.height, rgb.data());
    const bool closed = std::fclose(out.release()) == 0;
    std::error_code renamed;
    if (encoded && closed) std::filesystem::rename(part, file, renamed);
    if (!encoded || !closed || renamed) {
        std::error_code ignored;
        std::filesystem::remove(part, ignored);
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

std::string textScreenDump(const TextScreen& screen) {
    std::string dump;
    for (int row = 0; row < TextScreen::rows; ++row) {
        std::string codes;
        for (int column = 0; column < TextScreen::columns; ++column)
            codes += static_cast<char>(screen.cell(column, row).code);
        std::string line = cp866ToUtf8Glyphs(codes);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        dump += line;
        dump += '\n';
    }
    return dump;
}

bool writeShot(const Display& display, const std::filesystem::path& folder, const std::string& name,
               std::string& error) {
    std::error_code made;
    std::filesystem::create_directories((folder / name).parent_path(), made);
    if (!writePng(display.render(true), folder / (name + ".png"), error)) return false;
    if (display.inGraphics()) return true;
    const std::filesystem::path textFile = folder / (name + ".txt");
    std::ofstream out(textFile, std::ios::binary);
    out << textScreenDump(display.text());
    out.close();
    if (!out) {
        error = "cannot write " + textFile.string();
        return false;
    }
    return true;
}

}  // namespace platform
