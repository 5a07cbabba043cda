/*
 * Copies the picture to memory, runs a callback in text mode, then puts the picture back. Pixels
 * and mode must be read before restoreTextMode, and the mode set again before any image is drawn.
 */
#include "phaseplane/shell/text_mode_aside.h"

#include "platform/graphics/graphics.h"
#include "platform/graphics/saved_drawing_state.h"

#include <array>

namespace phaseplane {
namespace {

// The picture in four quarters, as the graphics library saves images.
struct SavedPicture {
    std::array<platform::Point, 4> corners;
    std::array<platform::Image, 4> quarters;
};

SavedPicture savePicture(const platform::Graphics& g) {
    const int midX = g.maxX() / 2, midY = g.maxY() / 2;
    SavedPicture saved;
    // Corner i belongs to quarter i. At 640x350 the middle is (319, 174), so neighbouring quarters
    // share column 319 or row 174, which a plain copy simply draws twice.
    saved.corners = {platform::Point{0, 0}, {0, midY}, {midX, midY}, {midX, 0}};
    saved.quarters = {g.getImage(0, 0, midX, midY), g.getImage(0, midY, midX, g.maxY()),
                      g.getImage(midX, midY, g.maxX(), g.maxY()),
                      g.getImage(midX, 0, g.maxX(), midY)};
    return saved;
}

void restorePicture(platform::Graphics& g, const SavedPicture& saved) {
    for (std::size_t i = 0; i < saved.quarters.size(); ++i) {
        g.putImage(saved.corners[i].x, saved.corners[i].y, saved.quarters[i],
                   platform::PutOperation::Copy);
    }
}

}  // namespace

void showInTextMode(platform::Pc& pc, const std::function<void()>& show) {
    platform::Graphics& g = pc.graphics();
    // Declared first, so its destructor runs last, after the picture is back.
    const platform::SavedDrawingState drawing(g);
    const SavedPicture picture = savePicture(g);
    const platform::VideoMode mode = g.graphicsMode();
    g.restoreTextMode();
    show();
    g.setGraphicsMode(mode);
    restorePicture(g, picture);
}

}  // namespace phaseplane
