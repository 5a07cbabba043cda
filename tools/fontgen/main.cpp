// fontgen: turns Debian's font files into C++ sources of the platform's font library.
//   fontgen bitmap PSF_FILE FUNCTION OUTPUT.cpp SOURCE_NAME
//   fontgen stroked triplex|small HERSHEY_DIR OUTPUT.cpp

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bitmap_font_source.h"
#include "cp866_bitmap_glyphs.h"
#include "psf_font.h"
#include "stroked_font.h"
#include "stroked_font_source.h"

namespace {

using Arguments = std::vector<std::string>;

// Writes beside the target and renames at the end, so that a failed run leaves no file that
// the build would take for finished.
void writeOutput(const std::filesystem::path& path, const auto& writeContents) {
    std::filesystem::path partial = path;
    partial += ".partial";
    {
        std::ofstream out(partial);
        if (!out) throw std::runtime_error("cannot create " + partial.string());
        writeContents(out);
        out.close();
        if (!out) throw std::runtime_error("cannot write " + partial.string());
    }
    std::filesystem::rename(partial, path);
}

void generateBitmapFont(const Arguments& args) {
    if (args.size() != 5) throw std::runtime_error("usage: fontgen bitmap PSF FUNCTION OUT NAME");
    fontgen::PsfFont font = fontgen::readPsfFont(args[1]);
    fontgen::drawMissingCp866Glyphs(font);
    writeOutput(args[3], [&](std::ostream& out) {
        fontgen::writeBitmapFontSource(out, font, args[2], args[4]);
    });
}

void generateStrokedFont(const Arguments& args) {
    if (args.size() != 4) throw std::runtime_error("usage: fontgen stroked NAME HERSHEY_DIR OUT");
    const fontgen::StrokedFontData font = fontgen::buildStrokedFont(args[1], args[2]);
    writeOutput(args[3], [&](std::ostream& out) {
        fontgen::writeStrokedFontSource(out, font, args[1] + "Font");
    });
}

void run(const Arguments& args) {
    if (!args.empty() && args[0] == "bitmap") return generateBitmapFont(args);
    if (!args.empty() && args[0] == "stroked") return generateStrokedFont(args);
    throw std::runtime_error("usage: fontgen bitmap|stroked ...");
}

}  // namespace

int main(int argc, char** argv) {
    try {
        run(Arguments(argv + 1, argv + argc));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "fontgen: " << error.what() << '\n';
        return 1;
    }
}
