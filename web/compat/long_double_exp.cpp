// The browser build's C library computes expl for its 113-bit long double in double precision
// (its 113-bit version was never written): a sum of terms e^(p·t) that cancels, which
// invlaplace checks and shows in long double, would then be off by the double's rounding times
// the cancellation. This expl takes its place in the three programs: e^x = 2^k·e^r with
// |r| <= ln2/2, e^r − 1 from its series at r/256 and squared back eight times as
// (1 + y)² − 1 = y·(2 + y), which keeps the small y's relative accuracy.
#include <cfloat>
#include <cmath>

#if LDBL_MANT_DIG == 113

extern "C" long double expl(long double x) {
    if (std::isnan(x)) return x;
    // e^x above the largest long double, and below half the smallest subnormal.
    if (x > 11356.6L) return HUGE_VALL;
    if (x < -11433.5L) return 0;
    // ln 2 in two parts, the first with its low 15 bits zero: k·ln2High is exact for |k| <= 16500.
    constexpr long double ln2High = 0x1.62e42fefa39ef35793c7673p-1L;
    constexpr long double ln2Low = 0x1.f97b57a079a193394c5b16c5068cp-103L;
    constexpr long double inverseLn2 = 1.442695040888963407359924681001892137427L;
    const long double k = std::rint(x * inverseLn2);
    const long double r = (x - k * ln2High) - k * ln2Low;
    constexpr int squarings = 8;
    const long double h = std::ldexp(r, -squarings);  // |h| < 1.4e-3
    // h + h²/2! + … + h^14/14!, far beyond the 113 bits.
    long double y = 1;
    for (int i = 14; i >= 2; --i) y = 1 + y * h / i;
    y *= h;
    for (int i = 0; i < squarings; ++i) y *= 2 + y;
    return std::ldexp(1 + y, static_cast<int>(k));
}

#endif
