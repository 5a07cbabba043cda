#include "russian_letters.h"

#include <algorithm>
#include <string_view>

#include "glyph_shapes.h"

namespace fontgen {

namespace {

// cyrillic.jhf puts the letters on the keys of a phonetic layout. These are the keys of А..Я
// and а..я in alphabetical order, found by rendering the file. Its capital on 'E' is a second
// И without the breve, so Й comes from cyrilc_1.jhf instead ('*' below); its small letter on
// 'c' is a second capital Э, so the small э ('*') is composed.
constexpr std::string_view capitalKeys = "ABVGD[HZI*KLMNOPRSTYFX`JQW]$_CU^";
constexpr std::string_view smallKeys = "abvgd{hzieklmnoprstyfx%jqw|&~*u}";
constexpr char capitalShortIKey = 'J';  // in cyrilc_1.jhf

constexpr std::uint8_t capitalA = 0x80;
constexpr std::uint8_t smallA = 0xA0;
constexpr std::uint8_t smallR = 0xE0;  // р: the small letters continue here after п

constexpr int capitalMiddleY = 10;
constexpr int smallMiddleY = 6;
constexpr int capitalDiaeresisY = 24;
constexpr int smallDiaeresisY = 19;
constexpr int lowestDotY = 16;  // above the x-height: the dot of i

std::uint8_t smallLetterCode(int index) {
    return static_cast<std::uint8_t>(index < 16 ? smallA + index : smallR + index - 16);
}

// С or с with a bar across its middle: Є and є, or э mirrored.
Glyph withMiddleBar(Glyph letter, int y) {
    const Bounds ink = boundsOf(letter);
    const int barLength = (ink.right - ink.left) * 2 / 3;
    letter.strokes.push_back(line({ink.left + 1, y}, {ink.left + barLength, y}));
    letter.strokes.push_back(line({ink.left + 1, y + 1}, {ink.left + barLength, y + 1}));
    return letter;
}

std::vector<Stroke> diaeresis(int halfSpacing, int y) {
    return {dot({-halfSpacing, y}), dot({halfSpacing, y})};
}

Glyph withoutDot(Glyph glyph) {
    std::erase_if(glyph.strokes, [](const Stroke& stroke) {
        return std::all_of(stroke.begin(), stroke.end(),
                           [](const Point& p) { return p.y >= lowestDotY; });
    });
    return glyph;
}

void addRussianAlphabet(std::map<std::uint8_t, Glyph>& letters, const HersheyFaces& faces) {
    for (int i = 0; i < static_cast<int>(capitalKeys.size()); ++i) {
        const bool shortI = capitalKeys[i] == '*';
        letters[static_cast<std::uint8_t>(capitalA + i)] =
            shortI ? glyphAt(faces.cyrillicAlphabetical, capitalShortIKey)
                   : glyphAt(faces.cyrillic, capitalKeys[i]);
        if (smallKeys[i] != '*')
            letters[smallLetterCode(i)] = glyphAt(faces.cyrillic, smallKeys[i]);
    }
    letters[0xED] = mirrored(withMiddleBar(letters[0xE1], smallMiddleY));  // э from с
}

void addComposedLetters(std::map<std::uint8_t, Glyph>& letters, const HersheyFaces& faces) {
    const Glyph& capitalIe = letters[0x85];
    const Glyph& smallIe = letters[0xA5];
    const Glyph& capitalU = letters[0x93];
    const Glyph& smallU = letters[0xE3];
    const std::vector<Stroke> capitalBreve = strokesNotIn(letters[0x89], letters[0x88]);
    const std::vector<Stroke> smallBreve = strokesNotIn(letters[0xA9], letters[0xA8]);

    letters[0xF0] = withMarksCentred(capitalIe, diaeresis(4, capitalDiaeresisY), 0);  // Ё
    letters[0xF1] = withMarksCentred(smallIe, diaeresis(3, smallDiaeresisY), 0);      // ё
    letters[0xF2] = withMiddleBar(letters[0x91], capitalMiddleY);                     // Є from С
    letters[0xF3] = withMiddleBar(letters[0xE1], smallMiddleY);                       // є from с
    letters[0xF4] = withMarksCentred(glyphAt(faces.latin, 'I'), diaeresis(3, capitalDiaeresisY), 0);
    letters[0xF5] =
        withMarksCentred(withoutDot(glyphAt(faces.latin, 'i')), diaeresis(3, smallDiaeresisY), 0);
    letters[0xF6] = withMarksCentred(capitalU, capitalBreve, 0);  // Ў
    letters[0xF7] = withMarksCentred(smallU, smallBreve, 0);      // ў
}

}  // namespace

std::map<std::uint8_t, Glyph> cp866Letters(const HersheyFaces& faces) {
    std::map<std::uint8_t, Glyph> letters;
    addRussianAlphabet(letters, faces);
    addComposedLetters(letters, faces);
    return letters;
}

}  // namespace fontgen
