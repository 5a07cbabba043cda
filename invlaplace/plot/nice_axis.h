#pragma once
// Rounded tick values for one axis of the graph screen: five intervals of a step with two
// decimals, covering the range asked for.

namespace invlaplace {

struct AxisScale {
    double start = 0;  // the value at the first tick
    double step = 1;   // the value of one grid interval
    int decimals = 2;  // 2, or 3 for small steps near the origin
    double at(int tick) const { return start + tick * step; }
};

// The axis for the range lo..hi (in either order); a range narrower than 0.05 is widened to
// 0.05 from lo. A range across 0 puts a tick on 0.
AxisScale niceAxis(double lo, double hi);

}  // namespace invlaplace
