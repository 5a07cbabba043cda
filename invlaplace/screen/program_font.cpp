/*
 * Builds two glyph tables, one for 14-row cells and one for 8-row cells, by copying a platform
 * font and overwriting chosen codes with shapes drawn as text. The drawings live in static tables;
 * rowBits packs each drawn line into one byte, and the constructor places the bytes in the cell of
 * their code. Callers get the finished fonts through ega() and cga(), which build each table once
 * on first use. After construction the tables are only read.
 */
#include "invlaplace/screen/program_font.h"

#include "platform/fonts/fonts.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

namespace invlaplace {
namespace {

// A glyph drawn as text: one string per pixel row from `top`, '#' for ink.
struct Art {
    // Index of the cell to replace; the cell starts at byte code * height of the font table.
    std::uint8_t code;
    // Rows above this one and below the last drawn row stay blank. top plus the number of rows
    // must not exceed the font height, because the drawing is copied without a bounds check.
    int top;
    std::initializer_list<std::string_view> rows;
};

// Small digits sit in the lower part of the cell; raised by the "^" marker they become
// exponents. On the 14-row cell the raise is 6 rows, on the 8-row cell 3.
const std::array<std::initializer_list<std::string_view>, 10> smallDigits14 = {{
    {
        "..##..",
        ".#..#.",
        ".#..#.",
        ".#..#.",
        ".#..#.",
        "..##..",
    },
    {
        "..#...",
        ".##...",
        "..#...",
        "..#...",
        "..#...",
        ".###..",
    },
    {
        "..##..",
        ".#..#.",
        "....#.",
        "...#..",
        "..#...",
        ".####.",
    },
    {
        ".###..",
        "....#.",
        "..##..",
        "....#.",
        "....#.",
        ".###..",
    },
    {
        "...##.",
        "..#.#.",
        ".#..#.",
        ".####.",
        "....#.",
        "....#.",
    },
    {
        ".####.",
        ".#....",
        ".###..",
        "....#.",
        "....#.",
        ".###..",
    },
    {
        "..##..",
        ".#....",
        ".###..",
        ".#..#.",
        ".#..#.",
        "..##..",
    },
    {
        ".####.",
        "....#.",
        "...#..",
        "...#..",
        "..#...",
        "..#...",
    },
    {
        "..##..",
        ".#..#.",
        "..##..",
        ".#..#.",
        ".#..#.",
        "..##..",
    },
    {
        "..##..",
        ".#..#.",
        ".#..#.",
        "..###.",
        "....#.",
        "..##..",
    },
}};

// Five rows high, with ink kept to pixel columns 2..4. Placed from row 3 they fill rows 3..7, the
// bottom of the cell, and a raise of 3 rows brings them to 0..4, exactly the top.
const std::array<std::initializer_list<std::string_view>, 10> smallDigits8 = {{
    {
        "..###",
        "..#.#",
        "..#.#",
        "..#.#",
        "..###",
    },
    {
        "...#.",
        "..##.",
        "...#.",
        "...#.",
        "..###",
    },
    {
        "..###",
        "....#",
        "..###",
        "..#..",
        "..###",
    },
    {
        "..###",
        "....#",
        "...##",
        "....#",
        "..###",
    },
    {
        "..#.#",
        "..#.#",
        "..###",
        "....#",
        "....#",
    },
    {
        "..###",
        "..#..",
        "..###",
        "....#",
        "..###",
    },
    {
        "..###",
        "..#..",
        "..###",
        "..#.#",
        "..###",
    },
    {
        "..###",
        "....#",
        "....#",
        "...#.",
        "...#.",
    },
    {
        "..###",
        "..#.#",
        "..###",
        "..#.#",
        "..###",
    },
    {
        "..###",
        "..#.#",
        "..###",
        "....#",
        "..###",
    },
}};

// The tops of the small signs are matched to the small digits, which take rows 7..12 here: the
// minus at row 9 crosses them near the middle, and the point at rows 11..12 rests on their lowest
// two rows. A change to the digits' top has to be followed here.
const std::initializer_list<Art> ownGlyphs14 = {
    {glyph::smallMinus, 9, {".####."}},
    {glyph::smallPoint,
     11,
     {
         "..##..",
         "..##..",
     }},
    {glyph::phi,
     3,
     {
         "...#....",
         "...#....",
         ".#####..",
         "#..#..#.",
         "#..#..#.",
         "#..#..#.",
         "#..#..#.",
         ".#####..",
         "...#....",
         "...#....",
     }},
    {glyph::lambda,
     3,
     {
         "##......",
         "..#.....",
         "..#.....",
         "..##....",
         ".#..#...",
         ".#..#...",
         "#....#..",
         "#....#..",
         "#.....#.",
     }},
    {glyph::tau,
     5,
     {
         ".######.",
         "#..#....",
         "...#....",
         "...#....",
         "...#....",
         "...#..#.",
         "....##..",
     }},
    {glyph::omega,
     5,
     {
         ".#...#..",
         "#.....#.",
         "#..#..#.",
         "#..#..#.",
         "#..#..#.",
         "#..#..#.",
         ".##.##..",
     }},
    {glyph::arrowUp,
     2,
     {
         "...#....",
         "..###...",
         ".#.#.#..",
         "#..#..#.",
         "...#....",
         "...#....",
         "...#....",
         "...#....",
         "...#....",
     }},
    {glyph::arrowDown,
     2,
     {
         "...#....",
         "...#....",
         "...#....",
         "...#....",
         "...#....",
         "#..#..#.",
         ".#.#.#..",
         "..###...",
         "...#....",
     }},
    {glyph::arrowRight,
     4,
     {
         "....#...",
         ".....#..",
         "#######.",
         ".....#..",
         "....#...",
     }},
    {glyph::arrowLeft,
     4,
     {
         "...#....",
         "..#.....",
         ".#######",
         "..#.....",
         "...#....",
     }},
    {glyph::lessOrEqual,
     3,
     {
         ".....##.",
         "...##...",
         ".##.....",
         "##......",
         ".##.....",
         "...##...",
         ".....##.",
         "........",
         ".######.",
     }},
    {glyph::spaceMark,
     9,
     {
         ".#....#.",
         ".#....#.",
         ".######.",
     }},
};

// The same codes as in the 14-row table, redrawn for the lower cell; a code left out here would
// keep the platform font's shape in this size only. The small minus at row 5 and the point at row
// 7 are the middle and the bottom row of digits that stand in rows 3..7.
const std::initializer_list<Art> ownGlyphs8 = {
    {glyph::smallMinus, 5, {"..###"}},
    {glyph::smallPoint, 7, {"...#."}},
    {glyph::phi,
     0,
     {
         "...#....",
         ".#####..",
         "#..#..#.",
         "#..#..#.",
         "#..#..#.",
         ".#####..",
         "...#....",
     }},
    {glyph::lambda,
     0,
     {
         "##......",
         "..#.....",
         "..#.....",
         ".#.#....",
         ".#.#....",
         "#...#...",
         "#...##..",
     }},
    {glyph::tau,
     2,
     {
         "#######.",
         "...#....",
         "...#....",
         "...#..#.",
         "....##..",
     }},
    {glyph::omega,
     2,
     {
         "#.....#.",
         "#..#..#.",
         "#..#..#.",
         "#..#..#.",
         ".##.##..",
     }},
    {glyph::arrowUp,
     0,
     {
         "...#....",
         "..###...",
         ".#.#.#..",
         "...#....",
         "...#....",
         "...#....",
         "...#....",
     }},
    {glyph::arrowDown,
     0,
     {
         "...#....",
         "...#....",
         "...#....",
         "...#....",
         ".#.#.#..",
         "..###...",
         "...#....",
     }},
    {glyph::arrowRight,
     1,
     {
         "....#...",
         ".....#..",
         "#######.",
         ".....#..",
         "....#...",
     }},
    {glyph::arrowLeft,
     1,
     {
         "...#....",
         "..#.....",
         ".#######",
         "..#.....",
         "...#....",
     }},
    {glyph::lessOrEqual,
     0,
     {
         "....##..",
         "..##....",
         "##......",
         "..##....",
         "....##..",
         "........",
         "######..",
     }},
    {glyph::spaceMark,
     5,
     {
         ".#....#.",
         ".#....#.",
         ".######.",
     }},
};

// The first character becomes bit 7, the leftmost pixel. For "..###" the bits 0x20, 0x10 and 0x08
// add up to 0x38. A string shorter than eight characters leaves the right-hand pixels blank, and
// characters after the eighth are ignored.
std::uint8_t rowBits(std::string_view art) {
    std::uint8_t bits = 0;
    for (std::size_t i = 0; i < art.size() && i < 8; ++i) {
        if (art[i] == '#') bits |= 0x80 >> i;
    }
    return bits;
}

}  // namespace

// The height must be 14 or 8: any value other than 14 selects the 8x8 glyphs and tables, while the
// cell size still follows the given height.
ProgramFont::ProgramFont(int height) : height_(height) {
    const platform::fonts::BitmapFont& pc =
        height == 14 ? platform::fonts::font8x14() : platform::fonts::font8x8();
    // The whole platform font is copied first, so codes that are not redrawn below, such as the
    // root sign, keep their usual shape.
    rows_.assign(pc.rows.begin(), pc.rows.end());
    auto put = [this](const Art& art) {
        // A view of one cell inside rows_: at height 14, code 28 starts at byte 392 and takes 14
        // bytes. rows_ must already have its full size here.
        std::span<std::uint8_t> cell(rows_.data() + static_cast<std::size_t>(art.code) * height_,
                                     static_cast<std::size_t>(height_));
        // Without the clearing, rows of the replaced glyph would show above and below a drawing
        // that is shorter than the cell.
        std::fill(cell.begin(), cell.end(), 0);
        int row = art.top;
        for (std::string_view line : art.rows) cell[row++] = rowBits(line);
    };
    // With no rows to draw, only the clearing takes effect, which makes these two codes empty
    // cells.
    put({glyph::emptyCell, 0, {}});
    put({glyph::blank, 0, {}});
    const auto& digits = height == 14 ? smallDigits14 : smallDigits8;
    // Row 7 leaves room for the raise of 6 on the high cell: six-row digits move from rows 7..12
    // to 1..6 and stay inside it.
    int digitTop = height == 14 ? 7 : 3;
    for (int d = 0; d < 10; ++d) {
        // The digit codes are consecutive, so digit 3 goes to code 8. The list passed on is only a
        // view of rows held by the static table.
        put({static_cast<std::uint8_t>(glyph::smallZero + d), digitTop, digits[d]});
    }
    for (const Art& art : height == 14 ? ownGlyphs14 : ownGlyphs8) put(art);
}

// The local static is built on the first call and lives until the program ends, so the returned
// reference can be kept.
const ProgramFont& ProgramFont::ega() {
    static const ProgramFont font(14);
    return font;
}

const ProgramFont& ProgramFont::cga() {
    static const ProgramFont font(8);
    return font;
}

}  // namespace invlaplace
