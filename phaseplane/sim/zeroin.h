#pragma once
// Brent's method for a zero of a function that changes sign over an interval: bisection,
// secant and inverse quadratic interpolation, as in the published zeroin procedure.

#include <functional>
#include <optional>

namespace phaseplane {

// f(a) and f(b) are given (opposite signs, or one of them 0). f returns none where it is not
// defined; the search then stops and returns none. Converged when the half interval is at
// most 2 eps |b| + tol/2.
std::optional<long double> zeroin(const std::function<std::optional<long double>(long double)>& f,
                                  long double a, long double b, long double fa, long double fb,
                                  long double tol, long double eps);

}  // namespace phaseplane
