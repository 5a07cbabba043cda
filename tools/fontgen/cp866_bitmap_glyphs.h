#pragma once
// Debian's "alt" console fonts follow CP866 except at 0xF2-0xF7 and 0xFC-0xFD, where they keep
// the older signs ≥ ≤ ⌠ ⌡ ÷ ≈ and two others. These are drawn here, in the fonts' own style,
// as CP866 has them: Є є Ї ї Ў ў № ¤.

#include "psf_font.h"

namespace fontgen {

// Replaces those eight glyphs; throws std::runtime_error for a height without drawings.
void drawMissingCp866Glyphs(PsfFont& font);

}  // namespace fontgen
