/*
 * Builds a table of signs keyed by character code, from fixed coordinates and simple shapes. The
 * numero sign alone borrows a letter, the N of the Latin face, so the whole table fails with an
 * exception if that face lacks it.
 */
#include "cp866_symbols.h"

#include "glyph_shapes.h"

namespace fontgen {

namespace {

constexpr int mathAxisY = 9;  // where the Hershey faces centre + and -

Glyph house() { return {16, {{{2, 0}, {2, 9}, {8, 15}, {14, 9}, {14, 0}, {2, 0}}}}; }

Glyph degreeSign() { return {10, {circle({5, 18}, 3)}}; }

// Two nested diamonds, because strokes have no fill and a single outline would look hollow.
Glyph bulletOperator() { return {10, {dot({5, mathAxisY}, 2), dot({5, mathAxisY}, 1)}}; }

Glyph middleDot() { return {8, {dot({4, mathAxisY}, 1)}}; }

Glyph squareRoot() {
    // The separate line beside the falling leg makes it look thicker.
    return {20,
            {{{2, 10}, {5, 12}, {10, 0}, {16, 21}, {19, 21}},
             line({6, 12}, {10, 2}),
             line({10, 1}, {16, 20})}};
}

// "N" followed by a raised small o with a bar under it.
Glyph numeroSign(const HersheyFaces& faces) {
    Glyph sign = glyphAt(faces.latin, 'N');
    // For an N of advance 22 the centre is at 25, so the o spans 22 to 28, and the final advance
    // of 31 leaves 3 units after it.
    const int ox = sign.advance + 3;
    sign.strokes.push_back(circle({ox, 16}, 3));
    sign.strokes.push_back(line({ox - 3, 10}, {ox + 3, 10}));
    sign.advance += 9;
    return sign;
}

Glyph currencySign() {
    const Point centre{8, mathAxisY};
    return {16,
            {circle(centre, 4), line({3, 4}, {5, 6}), line({13, 4}, {11, 6}),
             line({3, 14}, {5, 12}), line({13, 14}, {11, 12})}};
}

// At spacing 1 the 11 lines from y = 4 to 14 leave no row empty.
Glyph blackSquare() { return {16, hatched({3, 13, 4, 14}, 1, Hatch::Horizontal)}; }

}  // namespace

std::map<std::uint8_t, Glyph> cp866Symbols(const HersheyFaces& faces) {
    return {
        {0x7F, house()},        {0xF8, degreeSign()},  {0xF9, bulletOperator()},
        {0xFA, middleDot()},    {0xFB, squareRoot()},  {0xFC, numeroSign(faces)},
        {0xFD, currencySign()}, {0xFE, blackSquare()},
    };
}

}  // namespace fontgen
