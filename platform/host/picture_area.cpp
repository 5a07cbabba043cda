/*
 * Computes the picture's size and its centred place in whole pixels: 1920 x 1080 allows scale
 * min(3, 2) = 2, so 1280 x 960 at (320, 60).
 */
#include "platform/host/picture_area.h"

#include <algorithm>

namespace platform {

int wholeScaleWithin(int width, int height) {
    return std::max(1, std::min(width / pictureWidth, height / pictureHeight));
}

PictureArea pictureArea(int outputWidth, int outputHeight) {
    int width = 0;
    int height = 0;
    if (outputWidth >= pictureWidth && outputHeight >= pictureHeight) {
        const int scale = wholeScaleWithin(outputWidth, outputHeight);
        width = pictureWidth * scale;
        height = pictureHeight * scale;
    } else if (outputWidth * 3 <= outputHeight * 4) {
        // The width is the limit here: 600 x 1000 gives 600 x 450 at (0, 275).
        width = outputWidth;
        height = outputWidth * 3 / 4;
    } else {
        height = outputHeight;
        width = outputHeight * 4 / 3;
    }
    return PictureArea{(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

}  // namespace platform
