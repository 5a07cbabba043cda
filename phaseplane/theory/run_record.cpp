/*
 * Stores a run's events in the order they arrive and counts crossings along the way.
 */
#include "phaseplane/theory/run_record.h"

#include <algorithm>

namespace phaseplane {

void RunRecord::switching(const SwitchEvent& e) {
    events.push_back(e);
    // Alternations during a slide are stored but not counted.
    if (!inSlide_) ++crossings_;
}

void RunRecord::sliding(bool starts, long double t, long double x, long double y) {
    slides.push_back({starts, t, x, y});
    inSlide_ = starts;
}

int RunRecord::slideCount() const {
    return int(
        std::count_if(slides.begin(), slides.end(), [](const SlideEvent& s) { return s.starts; }));
}

}  // namespace phaseplane
