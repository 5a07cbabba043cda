#pragma once
// Where the window puts the 4:3 picture of the display: whole-scaled when that fits, otherwise
// as large as fits; centred, with black around it.

namespace platform {

inline constexpr int pictureWidth = 640;  // the 4:3 picture at scale 1
inline constexpr int pictureHeight = 480;

struct PictureArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PictureArea&, const PictureArea&) = default;
};

// The largest whole scale of the picture that fits in the bounds, at least 1.
int wholeScaleWithin(int width, int height);

// The picture's place in an output (a window or a full screen) of that size.
PictureArea pictureArea(int outputWidth, int outputHeight);

}  // namespace platform
