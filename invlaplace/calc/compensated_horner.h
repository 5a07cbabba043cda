#pragma once
// A polynomial's value at a complex point with twice the working precision, and its error bound.

#include <complex>
#include <span>

namespace invlaplace {

struct PolynomialValue {
    std::complex<long double> value;
    long double relativeError = 0;  // a bound; the largest long double where it has none
};

// c[0]·s^d + … + c[d] by the compensated Horner scheme: the rounding error of every product and
// sum is caught exactly and summed alongside, so the value is as accurate as Horner's rule in
// twice the precision. The check needs it where the polynomial is small against its terms,
// near its roots.
PolynomialValue compensatedHorner(std::span<const long double> c, int d,
                                  std::complex<long double> s);

}  // namespace invlaplace
