#pragma once
// Quadruple precision for the computation of results extended precision cannot sum.

#include <cmath>
#include <limits>

#if !defined(__EMSCRIPTEN__)
#if __has_include(<quadmath.h>)
#include <quadmath.h>
#else
// libquadmath's header lies among GCC's own, which clang (the fuzzing build) does not search.
extern "C" {
__float128 expq(__float128);
__float128 cosq(__float128);
__float128 sinq(__float128);
}
#endif
#endif

namespace invlaplace {

#if defined(__EMSCRIPTEN__)
// The browser's long double is already the IEEE quadruple format.
using Quad = long double;
inline Quad quadExp(Quad x) { return std::exp(x); }
inline Quad quadCos(Quad x) { return std::cos(x); }
inline Quad quadSin(Quad x) { return std::sin(x); }
inline constexpr Quad quadRoundingUnit = std::numeric_limits<long double>::epsilon() / 2;
#else
using Quad = __float128;
inline Quad quadExp(Quad x) { return expq(x); }
inline Quad quadCos(Quad x) { return cosq(x); }
inline Quad quadSin(Quad x) { return sinq(x); }
// 2^−113, the unit roundoff of its 113-bit significand.
inline constexpr Quad quadRoundingUnit = Quad(1) / (Quad(1ULL << 56) * Quad(1ULL << 57));
#endif

inline Quad quadAbs(Quad x) { return x < 0 ? -x : x; }

struct QuadComplex {
    Quad re = 0, im = 0;
};

inline QuadComplex operator+(QuadComplex a, QuadComplex b) { return {a.re + b.re, a.im + b.im}; }
inline QuadComplex operator-(QuadComplex a, QuadComplex b) { return {a.re - b.re, a.im - b.im}; }
inline QuadComplex operator*(QuadComplex a, QuadComplex b) {
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
inline QuadComplex operator*(Quad a, QuadComplex b) { return {a * b.re, a * b.im}; }
inline QuadComplex operator/(QuadComplex a, QuadComplex b) {
    const Quad norm = b.re * b.re + b.im * b.im;
    return {(a.re * b.re + a.im * b.im) / norm, (a.im * b.re - a.re * b.im) / norm};
}
inline Quad norm(QuadComplex a) { return a.re * a.re + a.im * a.im; }
inline QuadComplex conjugate(QuadComplex a) { return {a.re, -a.im}; }
// |re| + |im|: within a factor √2 of the magnitude, without a root.
inline Quad roughMagnitude(QuadComplex a) { return quadAbs(a.re) + quadAbs(a.im); }

}  // namespace invlaplace
