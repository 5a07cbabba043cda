#pragma once
// The whole inverse transform of a problem: roots, terms and their check.

#include "invlaplace/calc/floating_point_fault.h"
#include "invlaplace/calc/pole_report.h"
#include "invlaplace/calc/precise_time_function.h"
#include "invlaplace/calc/rational_function.h"
#include "invlaplace/calc/time_function.h"
#include "invlaplace/calc/time_function_check.h"

namespace invlaplace {

struct InverseTransform {
    TimeFunction function;
    // The problem was inadmissible; nothing in `function` is set.
    bool failed = false;
    // The computation hit this floating-point fault; nothing in `function` is usable.
    FloatingPointFault fault = FloatingPointFault::None;

    // The relative error the self-check of the terms found (checkTimeFunction).
    long double checkError = 0;

    // The roots before poles closer than the tolerance were made one (poleReport).
    SeparateRoots separateRoots{};

    // Where the terms in extended precision cannot give f (they cancel by more than it holds),
    // the result computed again in quadruple precision: `function` is then its terms rounded,
    // for the formula, and every value of f comes from this (evaluateResult).
    std::optional<PreciseTimeFunction> precise;

    bool ok() const { return !failed && fault == FloatingPointFault::None; }
    // A usable result that also passed its self-check.
    bool accurate() const { return ok() && checkError <= checkTolerance; }
};

// The inverse Laplace transform of the problem as problem.n terms, in decreasing real part of
// their poles.
InverseTransform computeTimeFunction(const RationalFunction& problem);

// f(t) of a result: from its quadruple-precision computation where it has one, else from its
// terms; `cutOff` as evaluateTimeFunction's, else as evaluateTimeFunctionInFull's.
CheckedValue evaluateResult(const TimeFunction& function,
                            const std::optional<PreciseTimeFunction>& precise, int n, long double t,
                            bool cutOff);

}  // namespace invlaplace
