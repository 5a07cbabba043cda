#pragma once
// The self-check of a result: how well its terms give back W(s).

#include <string>

#include "invlaplace/calc/rational_function.h"
#include "invlaplace/calc/time_function.h"

namespace invlaplace {

// A result whose check finds a larger relative error than this is not a success.
inline constexpr long double checkTolerance = 1e-6L;

// The relative error of the n terms as the transform of N/D, found two ways: the Laplace
// transform of the terms against N(s)/D(s) at points right of the poles, one set of points for
// each scale of the poles; and f(0+) and the derivatives at 0+ that the initial-value theorem
// fixes (all zero up to order n − m − 2, then a0/b0). The larger of the two.
long double checkTimeFunction(const RationalFunction& problem, const TimeFunction& function);

// The error in two significant digits, "3.1e-16"; "0" for none.
std::string checkErrorText(long double error);

}  // namespace invlaplace
