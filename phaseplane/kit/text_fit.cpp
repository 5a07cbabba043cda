/*
 * Finds a text size by trial measurement and selects fonts at sizes that can be drawn.
 */
#include "phaseplane/kit/text_fit.h"

namespace phaseplane {

int largestFittingSize(platform::Graphics& graphics, int font, std::string_view text,
                       int maxHeight) {
    if (maxHeight < 0) return 0;
    const platform::TextSettings before = graphics.textSettings();
    int size = 1;
    for (; size < 20; ++size) {
        graphics.setTextStyle(font, platform::TextDirection::Horizontal, size);
        if (graphics.textHeight(text) > maxHeight) break;
    }
    graphics.setTextStyle(int(before.font), before.direction, before.size);
    graphics.setTextJustify(before.horizontal, before.vertical);
    // The loop stops at the first size that is too high: stopping at 5 gives 4, at 1 gives 0, and
    // running through to 20 gives 19.
    return size - 1;
}

void selectFont(platform::Graphics& graphics, int font, int size) {
    graphics.setTextStyle(font, platform::TextDirection::Horizontal, drawableSize(size));
}

}  // namespace phaseplane
