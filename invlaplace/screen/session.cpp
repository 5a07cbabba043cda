/*
 * Ties the PC, settings, text writer and keys together for the screens, and fills pixel rectangles
 * on the graphics screen.
 */
#include "invlaplace/screen/session.h"

#include <algorithm>

namespace invlaplace {

// Members are initialised in the order of their declaration; keys_ takes writer_ and attributes_,
// so it has to stay declared after them.
Session::Session(platform::Pc& pc, ScreenGeometry geometry, const Settings& settings,
                 ProgramFiles files)
    : pc_(pc),
      geometry_(geometry),
      settings_(settings),
      attributes_(attributesOf(settings)),
      files_(std::move(files)),
      writer_(pc.display().graphics(), geometry),
      keys_(pc, writer_, attributes_.normal) {}

void Session::fillPixels(int x1, int y1, int x2, int y2, std::uint8_t colour) {
    platform::GraphicsScreen& screen = pc_.display().graphics();
    // Two-colour screens know only 0 and 1, so colour 14 becomes 1.
    if (geometry_.twoColour) colour = colour != 0 ? 1 : 0;
    // Clipping lets callers pass corners beyond the screen; reversed corners draw nothing.
    for (int y = std::max(y1, 0); y <= std::min(y2, screen.height() - 1); ++y) {
        for (int x = std::max(x1, 0); x <= std::min(x2, screen.width() - 1); ++x) {
            screen.setPixel(x, y, colour);
        }
    }
}

void Session::clearTextArea() {
    fillPixels(8, cellHeight(), 631, 23 * cellHeight(), settings_.background());
}

}  // namespace invlaplace
