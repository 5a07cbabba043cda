#pragma once
// A result computed again in quadruple precision, where the terms in extended precision cannot
// give f: their sum cancels by more than extended precision holds.

#include <array>
#include <cstdint>
#include <optional>

#include "invlaplace/calc/pole_report.h"
#include "invlaplace/calc/quad_arithmetic.h"
#include "invlaplace/calc/rational_function.h"
#include "invlaplace/calc/time_function.h"

namespace invlaplace {

// How many Markov parameters are kept: enough for the series up to ρ·t of about 60.
inline constexpr int markovCount = 256;

// The terms as TimeFunction holds them, in quadruple precision, and the Markov parameters of
// N/D = Σ h_k·s^−(k+1) with a bound on each one's error (and on its term's rounding in the
// series). f(t) = Σ h_k·t^k/k! finds no poles, and where the terms are far larger than f (a
// crowd of poles near t = 0) it is the better sum.
struct PreciseTimeFunction {
    int n = 0;
    std::array<Quad, maxDegree> coef{}, re{}, im{};
    std::array<std::int16_t, maxDegree> power{};
    int markovTerms = 0;  // the parameters that stayed finite
    std::array<Quad, markovCount> markov{}, markovError{};
};

struct PreciseResult {
    PreciseTimeFunction precise;
    TimeFunction rounded;  // the same terms rounded to extended precision, for the formula
    SeparateRoots separateRoots{};
    // The relative error of f over the window the graph opens with, as the check finds it.
    long double checkError = 0;
};

// The roots of the denominator again in quadruple precision from `start`, grouped, and the
// terms' coefficients from them in quadruple precision; where the roots do not settle (copies
// of a multiple root) or their groups are not closed under conjugation, the poles of `grouped`
// (the result in extended precision) with each group's centre made precise. Checked against
// the Markov series over the window the graph opens with; nothing where that cannot judge the
// terms there.
std::optional<PreciseResult> computePreciseTimeFunction(const RationalFunction& problem,
                                                        const TimeFunction& grouped,
                                                        const SeparateRoots& start);

// f(t) from the terms or from the Markov series, whichever has the smaller error bound there;
// with `cutOff` the terms are cut off as evaluateTimeFunction does (and the series, which knows
// nothing of terms, is then not used). A value beyond extended precision's range is a fault.
CheckedValue evaluatePreciseTimeFunction(const PreciseTimeFunction& function, long double t,
                                         bool cutOff);

}  // namespace invlaplace
