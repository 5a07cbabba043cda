#pragma once
// Choosing a character size by the room there is.

#include "platform/graphics/graphics.h"

#include <string_view>

namespace phaseplane {

// The largest size s in 1..19 at which the text in the font is at most maxHeight pixels high;
// 0 when even size 1 is too high (or maxHeight is negative). Leaves the text style as it was.
int largestFittingSize(platform::Graphics& graphics, int font, std::string_view text,
                       int maxHeight);

// A size to draw with: sizes below 1 would select the user character size of the library,
// which has nothing to do with the room, so they draw at size 1.
inline int drawableSize(int size) { return size < 1 ? 1 : size; }

// Selects the font, horizontal, at a drawable size.
void selectFont(platform::Graphics& graphics, int font, int size);

}  // namespace phaseplane
