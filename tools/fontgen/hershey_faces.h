#pragma once
// The Hershey files a stroked font is built from.

#include <vector>

#include "glyph.h"

namespace fontgen {

struct HersheyFaces {
    std::vector<Glyph> latin;     // ASCII 32..127 of a Latin face
    std::vector<Glyph> cyrillic;  // cyrillic.jhf: the Russian letters on phonetic-layout keys
    std::vector<Glyph> cyrillicAlphabetical;  // cyrilc_1.jhf: А..Щ on A..Z, with Й
};

// The glyph a Hershey file keeps at the ASCII position `key`.
const Glyph& glyphAt(const std::vector<Glyph>& face, char key);

}  // namespace fontgen
