#pragma once
// The magnitude and the product of complex numbers in the hot loops of the computation.

#include <cmath>
#include <complex>

namespace invlaplace {

// |z| as the root of re² + im²: several times faster than std::abs, whose hypot guards against
// squares beyond the range of long double; the values here stay far inside it, and a square
// that did overflow gives an infinity, which the computation treats as a fault anyway.
inline long double magnitude(std::complex<long double> z) { return std::sqrt(std::norm(z)); }

// a·b as (ac − bd) + i(ad + bc): the library's product is the same for finite values, and
// checks for a NaN after each product to recover infinities, which cost there more than the
// product itself; a product that overflows here gives an infinity or a NaN all the same, which
// the computation treats as a fault.
inline std::complex<long double> product(std::complex<long double> a, std::complex<long double> b) {
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

}  // namespace invlaplace
