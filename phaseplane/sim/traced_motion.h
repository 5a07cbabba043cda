#pragma once
// The motion of a run: the closed form, the process time its current fit started at, and
// the listener told every evaluated point. Counts the evaluations.

#include "phaseplane/sim/free_motion.h"
#include "phaseplane/sim/run_end.h"

namespace phaseplane {

class TracedMotion : public FreeMotion {
public:
    // A run that has made this many evaluations is converging on nothing it can reach (a
    // chattering that never comes within half a pixel of the origin): it stops.
    static constexpr long long evaluationBudget = 2'000'000;

    explicit TracedMotion(RunListener* listener) : listener_(listener) {}

    // Fits at the process time `start`.
    void fitAt(long double start, long double x0, long double y0, long double u) {
        start_ = start;
        last_ = 0;
        fit(x0, y0, u);
    }
    // Evaluates at local time t and tells the listener.
    void at(long double t) {
        evaluate(t);
        last_ = t;
        ++evaluations_;
        if (listener_) listener_->evaluated(start_ + t, x, y);
    }
    // A switching applied here at process time t; where it was found goes in `found`
    // (its point, time and line), the rest is filled from the motion.
    void switched(long double t, int before, int after, SwitchEvent found) {
        if (!listener_) return;
        found.t = t;
        found.x = x;
        found.y = y;
        found.before = before;
        found.after = after;
        listener_->switching(found);
    }

    // A point of the motion along a line while sliding, at process time t: not on the fit.
    void tell(long double t, long double px, long double py) {
        start_ = t;
        last_ = 0;
        x = px;
        y = py;
        ++evaluations_;
        if (listener_) listener_->evaluated(t, x, y);
    }
    void sliding(bool starts, long double t) {
        if (listener_) listener_->sliding(starts, t, x, y);
    }

    long double start() const { return start_; }
    // The process time of the last evaluated point.
    long double time() const { return start_ + last_; }
    long long evaluations() const { return evaluations_; }
    bool budgetSpent() const { return evaluations_ > evaluationBudget; }

private:
    RunListener* listener_;
    long double start_ = 0;
    long double last_ = 0;
    long long evaluations_ = 0;
};

}  // namespace phaseplane
