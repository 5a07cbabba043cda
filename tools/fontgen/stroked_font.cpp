#include "stroked_font.h"

#include <algorithm>
#include <stdexcept>

#include "box_drawing.h"
#include "cp866_symbols.h"
#include "hershey_font.h"
#include "russian_letters.h"
#include "single_stroke.h"

namespace fontgen {

namespace {

struct FaceChoice {
    const char* name;
    const char* latinFile;
    int textHeightAtSize4;  // pixels from the top of a capital to the lowest descender
    double widthFactor;     // so that a 35-character title at size 4 fits 640 pixels
    bool singleStrokeCyrillic;
};

// The Cyrillic faces are Hershey's complex weight: Times Roman matches them stroke for stroke.
// The small font serves subscripts, where a plain single-stroke face reads best; its Russian
// letters are thinned to the same weight.
constexpr FaceChoice faceChoices[] = {
    {"triplex", "timesr.jhf", 32, 0.72, false},
    {"small", "futural.jhf", 16, 0.8, true},
};

constexpr int boxLineGap = 2;

const FaceChoice& faceChoice(const std::string& name) {
    for (const FaceChoice& choice : faceChoices)
        if (name == choice.name) return choice;
    throw std::runtime_error("unknown stroked font " + name);
}

HersheyFaces readFaces(const FaceChoice& choice, const std::filesystem::path& dir) {
    return {readHersheyFont(dir / choice.latinFile), readHersheyFont(dir / "cyrillic.jhf"),
            readHersheyFont(dir / "cyrilc_1.jhf")};
}

int capitalHeightOf(const HersheyFaces& faces) { return boundsOf(glyphAt(faces.latin, 'H')).top; }

// Box-drawing glyphs span the text box, from the bracket's foot to the top of the capitals,
// so that rows of them a text height apart join.
BoxCell boxCell(const HersheyFaces& faces) {
    const int bottom = boundsOf(glyphAt(faces.latin, '[')).bottom;
    return {glyphAt(faces.latin, '0').advance, bottom, capitalHeightOf(faces), boxLineGap};
}

void addAscii(StrokedFontData& font, const HersheyFaces& faces) {
    for (int code = ' '; code <= '~'; ++code)
        font.glyphs[code] = glyphAt(faces.latin, static_cast<char>(code));
}

void addBoxDrawing(StrokedFontData& font, const HersheyFaces& faces) {
    const BoxCell cell = boxCell(faces);
    for (int code = 0; code < 256; ++code)
        if (isBoxDrawing(static_cast<std::uint8_t>(code)))
            font.glyphs[code] = boxDrawingGlyph(static_cast<std::uint8_t>(code), cell);
}

void addAll(StrokedFontData& font, const std::map<std::uint8_t, Glyph>& glyphs) {
    for (const auto& [code, glyph] : glyphs) font.glyphs[code] = glyph;
}

// Text hangs from the top of the capitals: brackets, accented capitals and box lines that
// rise above it are pressed under it, so that text set at a row never reaches above that row.
void pressUnderCapitals(StrokedFontData& font, const HersheyFaces& faces) {
    font.capitalHeight = capitalHeightOf(faces);
    for (std::optional<Glyph>& glyph : font.glyphs)
        if (glyph) glyph = pressedUnder(*glyph, font.capitalHeight);
}

void measure(StrokedFontData& font, const FaceChoice& choice) {
    for (const std::optional<Glyph>& glyph : font.glyphs)
        if (glyph) font.descent = std::max(font.descent, -boundsOf(*glyph).bottom);
    font.pixelsPerUnitAtSize4 =
        static_cast<double>(choice.textHeightAtSize4) / (font.capitalHeight + font.descent);
    font.widthFactor = choice.widthFactor;
}

}  // namespace

StrokedFontData buildStrokedFont(const std::string& name, const std::filesystem::path& hersheyDir) {
    const FaceChoice& choice = faceChoice(name);
    const HersheyFaces faces = readFaces(choice, hersheyDir);
    StrokedFontData font;
    font.name = name;
    addAscii(font, faces);
    std::map<std::uint8_t, Glyph> letters = cp866Letters(faces);
    if (choice.singleStrokeCyrillic)
        for (auto& [code, glyph] : letters) glyph = singleStroked(glyph);
    addAll(font, letters);
    addBoxDrawing(font, faces);
    addAll(font, cp866Symbols(faces));
    pressUnderCapitals(font, faces);
    measure(font, choice);
    return font;
}

}  // namespace fontgen
