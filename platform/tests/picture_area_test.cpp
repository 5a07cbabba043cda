/*
 * Checks where a 640x480 picture is placed in an output area: at the largest whole scale that
 * fits, centred, or shrunk at four to three when even scale 1 does not fit.
 */
#include "platform/host/picture_area.h"

#include <gtest/gtest.h>

#include <ostream>

namespace platform {

// Stands outside the unnamed namespace so that GoogleTest finds it by argument type and prints
// areas readably.
void PrintTo(const PictureArea& area, std::ostream* out) {
    *out << area.width << "x" << area.height << " at (" << area.x << ", " << area.y << ")";
}

namespace {

TEST(PictureArea, WholeScaledWhenItFitsOtherwiseAsLargeAsFitsAtFourToThree) {
    struct Case {
        int outputWidth;
        int outputHeight;
        PictureArea expected;
    };
    // For 1300x1000 the scale is 2, giving 1280x960, and the spare 20 and 40 are halved into the
    // offset (10, 20).
    const Case cases[] = {
        {640, 480, {0, 0, 640, 480}},
        {1280, 960, {0, 0, 1280, 960}},
        {1300, 1000, {10, 20, 1280, 960}},
        {1279, 959, {319, 239, 640, 480}},  // just short of scale 2: scale 1, not stretched
        {1920, 1080, {320, 60, 1280, 960}},
        {3840, 2160, {640, 120, 2560, 1920}},
        {1920, 480, {640, 0, 640, 480}},
        {500, 300, {50, 0, 400, 300}},  // a full screen smaller than the picture
        {600, 800, {0, 175, 600, 450}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pictureArea(c.outputWidth, c.outputHeight), c.expected)
            << c.outputWidth << "x" << c.outputHeight;
}

TEST(PictureArea, TheFirstWindowIsAWholeScaleOfTheScreenAtLeastOne) {
    EXPECT_EQ(wholeScaleWithin(1728, 972), 2);
    EXPECT_EQ(wholeScaleWithin(1229, 691), 1);
    EXPECT_EQ(wholeScaleWithin(300, 200), 1);
}

}  // namespace
}  // namespace platform
