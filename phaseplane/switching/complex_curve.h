#pragma once
// The switching curve of a plant with a complex pair of roots: arcs between the points where
// the trajectories under +K cross the x axis, each a scaled copy of the first, the last
// half-turn into the origin.

#include "phaseplane/switching/optimal_curve.h"

#include <array>
#include <cmath>
#include <memory>

namespace phaseplane {

class ComplexCurve final : public OptimalCurve {
public:
    static constexpr int arcEnds = 51;

    // a1^2 < 4 a2; K not 0.
    ComplexCurve(long double a1, long double a2, long double K);

    // The curve's y at x; 0 at the arc ends and beyond the last arc.
    long double yc(long double x);
    SwitchingSide sideForPositiveGain(long double x, long double y) override;
    // The first arc only: the half turn into the origin. The others are where trajectories
    // switch, not trajectories.
    bool followedAt(long double x, long double) override { return std::fabs(x) <= A_[1] * xs_; }
    // Also fits the rational start values of the equation's solution.
    void draw(RunFrame& phase) override;

    // The first arc in normalised time tau in [-pi/s, 0]: X from 1 + q down to 0, and its
    // rate Y = dX/dtau.
    long double arcX(long double tau) const;
    long double arcY(long double tau) const;
    // tau with X(tau) = w, 0 < w < 1 + q.
    long double solveArc(long double w) const;
    bool startValuesReady() const { return ready_; }
    long double arcEnd(int i) const { return A_[i]; }
    long double equilibrium() const { return xs_; }

private:
    void fitStartValues();
    long double bracketArc(long double w) const;

    long double eps_;
    long double zeta_, s_, phi_, G_, xs_, V_, q_;
    std::array<long double, arcEnds> A_{};
    std::array<long double, 10> c_{};  // the rational start values
    bool ready_ = false;
};

}  // namespace phaseplane
