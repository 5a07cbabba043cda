/*
 * Turns the bytes of a printed screen dump back into a grid of dots, so that tests can compare the
 * print with the picture. decodePrintedPage looks for the line-spacing command, keeps everything
 * up to and including it as the header, then walks the remaining commands, moving x along a band
 * and going down one band at each line end. Bytes after the header that fit no known command raise
 * runtime_error. expectedDots builds a grid of the same shape from a picture's ink function, ready
 * for a direct comparison.
 */
#pragma once
// For tests: reads a printer file of a screen dump back into the dots it prints.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace invlaplace::testing {

struct PrintedPage {
    std::string header;                   // the commands before the first band
    int width = 0;                        // dots
    std::vector<std::vector<bool>> dots;  // [row][column], 8 rows a band

    // Positions outside the page read as blank, so a caller needs no range check.
    bool dot(int x, int y) const {
        return y >= 0 && y < static_cast<int>(dots.size()) && x >= 0 &&
               x < static_cast<int>(dots[y].size()) && dots[y][x];
    }
};

inline PrintedPage decodePrintedPage(const std::string& file, int width) {
    // Reads go through this check, so a command cut short raises an error instead of reading past
    // the end.
    auto byte = [&](std::size_t i) {
        if (i >= file.size()) throw std::runtime_error("file ends inside a command");
        return static_cast<std::uint8_t>(file[i]);
    };
    PrintedPage page;
    page.width = width;
    std::size_t i = 0;
    // Header: reset, quality, optional margin, line spacing.
    std::size_t spacing = file.find("\x1b\x33\x18");
    if (spacing == std::string::npos) throw std::runtime_error("no line spacing");
    page.header = file.substr(0, spacing + 3);
    i = spacing + 3;
    int band = 0;
    int x = 0;
    auto newBand = [&] {
        page.dots.resize(static_cast<std::size_t>(8 * (band + 1)),
                         std::vector<bool>(static_cast<std::size_t>(width), false));
    };
    newBand();
    while (i < file.size()) {
        std::uint8_t c = byte(i);
        if (c == 0x1b && byte(i + 1) == '@') {
            if (i + 2 != file.size()) throw std::runtime_error("bytes after the trailer");
            // The line end of the last band has already opened one more, which is cut here: 44
            // line ends leave 352 rows.
            page.dots.resize(static_cast<std::size_t>(8 * band));
            return page;
        }
        if (c == 0x1b && byte(i + 1) == '\\') {
            // The distance comes low byte first. A skip of 120 moves x by 80 dots, which is ten
            // cells of eight.
            int skip = byte(i + 2) | (byte(i + 3) << 8);
            if (skip % 3 != 0) throw std::runtime_error("skip not a whole number of dots");
            x += skip * 2 / 3;  // 1/120 inch at 80 dots per inch
            i += 4;
        } else if (c == 0x1b && byte(i + 1) == '*') {
            if (byte(i + 2) != 4) throw std::runtime_error("not bit image mode 4");
            int count = byte(i + 3) | (byte(i + 4) << 8);
            i += 5;
            for (int k = 0; k < count; ++k, ++x) {
                std::uint8_t column = byte(i++);
                if (column == 0x1a) throw std::runtime_error("end-of-file code written");
                for (int r = 0; r < 8; ++r) {
                    // The high bit is the top row of the band. Dots past the width are dropped,
                    // but x still counts them.
                    if ((column & (0x80 >> r)) && x < width) page.dots[8 * band + r][x] = true;
                }
            }
        } else if (c == '\r' && byte(i + 1) == '\n') {
            ++band;
            x = 0;
            newBand();
            i += 2;
        } else {
            throw std::runtime_error("unknown byte " + std::to_string(c));
        }
    }
    throw std::runtime_error("no trailer");
}

// The dots a picture should print as: its ink, except that a dot column of 0x1A prints as 0x12.
inline std::vector<std::vector<bool>> expectedDots(const std::function<bool(int, int)>& ink,
                                                   int width, int height) {
    // Rounds up to whole bands: 350 rows need 44 bands, and rows 350 and 351 stay blank.
    int bands = (height + 7) / 8;
    std::vector<std::vector<bool>> dots(static_cast<std::size_t>(8 * bands),
                                        std::vector<bool>(static_cast<std::size_t>(width)));
    for (int band = 0; band < bands; ++band) {
        for (int x = 0; x < width; ++x) {
            int column = 0;
            for (int r = 0; r < 8 && 8 * band + r < height; ++r) {
                if (ink(x, 8 * band + r)) column |= 0x80 >> r;
            }
            // 0x1A inks rows 3, 4 and 6 of the band, 0x12 only 3 and 6, so row 4 loses its dot.
            if (column == 0x1A) column = 0x12;
            for (int r = 0; r < 8; ++r) dots[8 * band + r][x] = (column & (0x80 >> r)) != 0;
        }
    }
    return dots;
}

}  // namespace invlaplace::testing
