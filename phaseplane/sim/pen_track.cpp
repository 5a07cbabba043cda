/*
 * Decides what a pen step draws from the outside flag and the new pixel's side.
 */
#include "phaseplane/sim/pen_track.h"

namespace phaseplane {

PenStep PenTrack::lineTo(FramePixel next, bool nextInside) {
    PenStep step{PenStep::Kind::None, last, next};
    if (nextInside) {
        if (outside) {
            step.kind = PenStep::Kind::Clipped;
            outside = false;
        } else if (next == last) {
            moved = false;
        } else {
            step.kind = PenStep::Kind::Line;
            moved = true;
        }
    } else if (!outside) {
        step.kind = PenStep::Kind::Clipped;
        outside = true;
    }
    // Updated even while outside, so the clipped line back in starts at the latest outside pixel.
    last = next;
    return step;
}

}  // namespace phaseplane
