#pragma once
// The pen of a plot frame: where it stands and its `moved` and `outside` flags. A drawn frame
// and a headless one both step it, so a run makes the same steps on the screen and off it.

#include "phaseplane/sim/frame_geometry.h"

#include <cstdint>

namespace phaseplane {

// What a frame draws for one step of the pen, from `from` to `to`.
struct PenStep {
    enum class Kind : std::uint8_t {
        None,     // nothing: the pen stood still, or went on outside
        Line,     // the whole line, both ends inside
        Clipped,  // the part inside: the pen came in or went out
    };
    Kind kind = Kind::None;
    FramePixel from, to;
};

struct PenTrack {
    FramePixel last;       // the pen
    bool moved = false;    // the last step between two inside points moved by a pixel or more
    bool outside = false;  // the pen lies outside the frame

    // Puts the pen on the pixel; the flags stay.
    void moveTo(FramePixel pixel) { last = pixel; }
    // Steps the pen to the pixel, which lies inside the frame or not.
    PenStep lineTo(FramePixel next, bool nextInside);
};

}  // namespace phaseplane
