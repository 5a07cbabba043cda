#pragma once

#include <cstdint>
#include <span>

namespace invlaplace {

// Newton steps on poly[0]·s^n + … + poly[n] with the value taken in twice the working precision
// (compensated Horner), for the simple roots that the rounded coefficients fix only roughly: a
// root whose condition number exceeds a thousand. There a plain Newton step stalls at the
// polynomial's rounding noise; with the accurate value it goes on to the root of these very
// coefficients. Repeated poles (power > 0 somewhere in their group) and well-conditioned roots
// are left as they are; a complex root's conjugate follows it.
void polishIllConditionedRoots(int n, std::span<const long double> poly, std::span<long double> re,
                               std::span<long double> im, std::span<const std::int16_t> power);

}  // namespace invlaplace
