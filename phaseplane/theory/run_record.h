#pragma once
// What a run did, kept for what is shown after it: every switching that reached the plant,
// the sliding segments, and how it ended.

#include "phaseplane/sim/run_end.h"

#include <vector>

namespace phaseplane {

struct SlideEvent {
    bool starts = true;  // the motion begins to follow the line, or leaves it
    long double t = 0, x = 0, y = 0;
};

class RunRecord : public RunListener {
public:
    void switching(const SwitchEvent& e) override;
    void sliding(bool starts, long double t, long double x, long double y) override;

    // The switchings outside sliding segments (inside one the control alternates along the
    // line and each alternation is told too).
    int switchingCount() const { return crossings_; }
    int slideCount() const;

    std::vector<SwitchEvent> events;
    std::vector<SlideEvent> slides;

private:
    bool inSlide_ = false;
    int crossings_ = 0;
};

}  // namespace phaseplane
