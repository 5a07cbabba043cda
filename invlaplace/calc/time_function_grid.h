#pragma once
// f(t) at equally spaced times for the plot, computed step by step.

#include <array>
#include <complex>
#include <cstdint>

#include "invlaplace/calc/time_function.h"

namespace invlaplace {

// f at equally spaced times start, start + step, start + 2·step, …, as evaluateTimeFunction
// gives it (the same cut-offs at rates beyond ±100), for the plot. Each term's e^(p·t) moves on
// by one complex multiplication per step instead of exp, cos and sin; every 64 steps it is
// computed afresh, so rounding cannot pile up over a long curve.
class TimeFunctionGrid {
public:
    TimeFunctionGrid(const TimeFunction& function, int n, long double start, long double step);

    // The value at the next time, with the floating-point fault it raised.
    CheckedValue next();

    // The terms' values at the time of the last next(), in term order: their sum, in this
    // order, is that value.
    const std::array<long double, maxDegree>& termValues() const { return terms_; }

private:
    void anchor();
    long double sum();

    const TimeFunction& function_;
    int n_;
    long double start_, step_;
    std::int64_t index_ = 0;
    std::array<std::complex<long double>, maxDegree> rotation_{};  // e^(p·step)
    std::array<std::complex<long double>, maxDegree> current_{};   // e^(p·t)
    std::array<long double, maxDegree> terms_{};
};

}  // namespace invlaplace
