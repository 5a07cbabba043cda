#pragma once
// The signs of CP866 outside the letters and box drawing (0x7F ⌂ and 0xF8-0xFE: ° ∙ · √ № ¤ ■),
// composed from strokes.

#include <cstdint>
#include <map>

#include "glyph.h"
#include "hershey_faces.h"

namespace fontgen {

std::map<std::uint8_t, Glyph> cp866Symbols(const HersheyFaces& faces);

}  // namespace fontgen
