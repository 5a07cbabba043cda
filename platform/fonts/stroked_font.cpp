/*
 * Looks up a glyph, giving that of '?' when the advance isn't positive.
 */
#include "platform/fonts/fonts.h"

namespace platform::fonts {

const StrokedGlyph& StrokedFont::glyph(std::uint8_t code) const {
    const StrokedGlyph& found = glyphs[code];
    return found.advance > 0 ? found : glyphs['?'];
}

}  // namespace platform::fonts
