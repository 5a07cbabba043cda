#pragma once
// f(t), the inverse transform, as a sum of terms, and its value at a time.

#include <array>
#include <cstdint>

#include "invlaplace/calc/floating_point_fault.h"
#include "invlaplace/calc/rational_function.h"

namespace invlaplace {

// f(t) = Σ coef·t^power·e^(re·t)·T(t), T = cos(im·t) for im > 0, sin(|im|·t) for im < 0, 1 for
// im = 0. Term j (1-based, in the order the screens list them) is element j − 1 of each array.
struct TimeFunction {
    std::array<long double, maxDegree> coef{};
    std::array<long double, maxDegree> re{};
    std::array<long double, maxDegree> im{};
    std::array<std::int16_t, maxDegree> power{};
};

// The sum of the first n terms at time t. A rate·t beyond ±100 is cut off: below −100 the
// term is 0, above 100 its t^power·e^(re·t) is replaced by 1e20.
long double evaluateTimeFunction(const TimeFunction& function, int n, long double t);

struct CheckedValue {
    long double value = 0;
    FloatingPointFault fault = FloatingPointFault::None;
};

// f(t) as it is, with no cut-off of the rates, and the floating-point fault the evaluation
// raised (the value is then unusable).
CheckedValue evaluateTimeFunctionInFull(const TimeFunction& function, int n, long double t);

}  // namespace invlaplace
