#pragma once
// The magnitude of a complex number in the hot loops of the computation.

#include <cmath>
#include <complex>

namespace invlaplace {

// |z| as the root of re² + im²: several times faster than std::abs, whose hypot guards against
// squares beyond the range of long double; the values here stay far inside it, and a square
// that did overflow gives an infinity, which the computation treats as a fault anyway.
inline long double magnitude(std::complex<long double> z) { return std::sqrt(std::norm(z)); }

}  // namespace invlaplace
