#pragma once

#include "invlaplace/calc/floating_point_fault.h"
#include "invlaplace/calc/rational_function.h"
#include "invlaplace/calc/time_function.h"

namespace invlaplace {

struct TimeFunctionResult {
    TimeFunction function;
    // The problem was inadmissible or the linear system singular; the poles and powers found
    // so far are kept, the coefficients are zero.
    bool failed = false;
    // The computation hit this floating-point fault; nothing in `function` is usable.
    FloatingPointFault fault = FloatingPointFault::none;

    bool ok() const { return !failed && fault == FloatingPointFault::none; }
};

// The inverse Laplace transform of the problem as problem.n terms, in decreasing real part of
// their poles.
TimeFunctionResult computeTimeFunction(const RationalFunction& problem);

}  // namespace invlaplace
