#pragma once
// The CP866 letters of the stroked fonts: the Russian alphabet (0x80-0xAF, 0xE0-0xF1) and the
// Ukrainian and Belarusian letters 0xF2-0xF7, taken from the Hershey Cyrillic faces or
// composed from a base letter and a diacritic where the faces lack them.

#include <cstdint>
#include <map>

#include "glyph.h"
#include "hershey_faces.h"

namespace fontgen {

std::map<std::uint8_t, Glyph> cp866Letters(const HersheyFaces& faces);

}  // namespace fontgen
