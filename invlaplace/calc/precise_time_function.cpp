#include "invlaplace/calc/precise_time_function.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "invlaplace/calc/floating_point_fault.h"
#include "invlaplace/calc/pole_grouping.h"
#include "invlaplace/calc/polynomial_roots.h"
#include "invlaplace/calc/quad_multiple_root.h"
#include "invlaplace/calc/quad_refinement.h"
#include "invlaplace/calc/time_function_check.h"

namespace invlaplace {
namespace {

// As evaluateTimeFunction.
constexpr long double rateCutOff = 100;
constexpr long double overflowStandIn = 1e20L;
constexpr long double oscillationThreshold = 0.00001L;
// Below the last bit of a value shown in extended precision.
constexpr long double shownPrecision = std::numeric_limits<long double>::epsilon() / 4;
// Points of the window at which the check compares the terms with the series.
constexpr int checkPoints = 64;

struct Estimate {
    Quad value = 0;
    Quad bound = 0;        // on the error of value
    bool bounded = false;  // the sum could be had at all
};

// The sum of the terms at t, with a bound on its rounding: each term's factors are had to a
// few units of the roundoff, exp and cos of an argument x to |x| units more (the argument's own
// rounding), and the sum adds n units of the terms' total size.
Estimate sumOfTerms(const PreciseTimeFunction& f, Quad t, bool cutOff, bool& cut) {
    Estimate sum;
    Quad size = 0;
    for (int j = 0; j < f.n; ++j) {
        Quad v = 1;
        for (int k = 0; k < f.power[j]; ++k) v *= t;
        const Quad rate = f.re[j] * t;
        Quad units = f.power[j] + 6 + quadAbs(rate);
        if (cutOff && rate < -rateCutOff) {
            cut = true;
            continue;
        }
        if (cutOff && rate > rateCutOff) {
            cut = true;
            v = overflowStandIn;
        } else {
            v *= quadExp(rate);
        }
        if (f.im[j] > oscillationThreshold) {
            v *= quadCos(f.im[j] * t);
            units += quadAbs(f.im[j] * t);
        } else if (f.im[j] < -oscillationThreshold) {
            v *= quadSin(-f.im[j] * t);
            units += quadAbs(f.im[j] * t);
        }
        const Quad term = v * f.coef[j];
        sum.value += term;
        size += quadAbs(term);
        sum.bound += units * quadRoundingUnit * quadAbs(term);
    }
    sum.bound += f.n * quadRoundingUnit * size;
    sum.bounded = true;
    return sum;
}

// 1/k for the series' t^k/k!, a multiplication in place of a division (several times dearer
// in quadruple precision).
const std::array<Quad, markovCount + 1>& reciprocals() {
    static const std::array<Quad, markovCount + 1> table = [] {
        std::array<Quad, markovCount + 1> r{};
        for (int k = 1; k <= markovCount; ++k) r[k] = Quad(1) / k;
        return r;
    }();
    return table;
}

Quad largestPoleMagnitude(const PreciseTimeFunction& f) {
    Quad rho = 0;
    for (int j = 0; j < f.n; ++j) rho = std::max(rho, roughMagnitude({f.re[j], f.im[j]}));
    return rho;
}

// f(t) = Σ h_k·t^k/k!: each parameter's own error bound carried along, and the sum's rounding.
// Its terms grow up to about ρ·t and fall after; the sum ends once it is well past that and
// n + 1 terms in a row no longer matter (h_k follows a recurrence of order n). Unbounded where
// the parameters kept do not reach that far.
Estimate markovSeries(const PreciseTimeFunction& f, Quad t) {
    const Quad peak = 2 * largestPoleMagnitude(f) * quadAbs(t) + f.n;
    if (!(peak < f.markovTerms)) return {};
    Estimate sum;
    Quad power = 1, size = 0;
    int negligibleRun = 0;
    for (int k = 0; k < f.markovTerms; ++k) {
        const Quad term = f.markov[k] * power;
        sum.value += term;
        size += quadAbs(term);
        sum.bound += f.markovError[k] * power;
        const bool negligible = k > peak && quadAbs(term) <= quadRoundingUnit * size;
        negligibleRun = negligible ? negligibleRun + 1 : 0;
        if (negligibleRun > f.n) {
            sum.bound += (k + 1) * quadRoundingUnit * size;
            sum.bounded = true;
            return sum;
        }
        power *= t * reciprocals()[k + 1];
    }
    return {};
}

// The better of the two sums at t.
Estimate bestEstimate(const Estimate& terms, const Estimate& series) {
    return series.bounded && (!terms.bounded || series.bound < terms.bound) ? series : terms;
}

// h_k from the long division of N by D in quadruple precision. Step k's rounding ε_k makes the
// sequence that of N + b0·Σ ε_k·s^(n−1−k) over D, so its error is Σ_j b0·ε_j·g_(k−j), g the
// sequence of s^(n−1)/D (b0·g_0 = 1): the bound kept for each h_k.
void markovParameters(const RationalFunction& problem, PreciseTimeFunction& f) {
    const int n = problem.n, m = problem.m;
    std::array<Quad, maxDegree> numerator{};  // padded to degree n − 1
    for (int k = 0; k <= m; ++k) numerator[n - 1 - m + k] = problem.a[k];
    const Quad b0 = problem.b[0];
    std::array<Quad, markovCount> rounding{}, response{};  // |b0·ε_k|, g_k
    f.markovTerms = 0;
    for (int k = 0; k < markovCount; ++k) {
        Quad h = k < n ? numerator[k] : Quad(0);
        Quad g = k == 0 ? Quad(1) : Quad(0);
        Quad size = quadAbs(h);
        for (int i = 1; i <= std::min(k, n); ++i) {
            const Quad b = problem.b[i];
            h -= b * f.markov[k - i];
            g -= b * response[k - i];
            size += quadAbs(b * f.markov[k - i]);
        }
        h /= b0;
        g /= b0;
        if (!std::isfinite(static_cast<long double>(h)) ||
            !std::isfinite(static_cast<long double>(g)) ||
            !std::isfinite(static_cast<long double>(size))) {
            break;
        }
        f.markov[k] = h;
        response[k] = g;
        rounding[k] = (n + 2) * quadRoundingUnit * size;  // |b0·ε_k|
        f.markovTerms = k + 1;
    }
    for (int k = 0; k < f.markovTerms; ++k) {
        Quad error = 0;
        for (int j = 0; j <= k; ++j) error += rounding[j] * quadAbs(response[k - j]);
        // With the rounding of its term in the sum: a few units of h_k·t^k/k!.
        f.markovError[k] = error + (k + 2) * quadRoundingUnit * quadAbs(f.markov[k]);
    }
}

// Poles in decreasing real part (equal ones keep their order: a group's copies, a pair's
// members), the powers of t from the copies before each.
void orderPoles(int n, PreciseTimeFunction& f, TimeFunction& rounded) {
    std::array<int, maxDegree> order{};
    std::iota(order.begin(), order.begin() + n, 0);
    std::stable_sort(order.begin(), order.begin() + n,
                     [&](int a, int b) { return f.re[a] > f.re[b]; });
    const PreciseTimeFunction unsorted = f;
    for (int j = 0; j < n; ++j) {
        f.re[j] = unsorted.re[order[j]];
        f.im[j] = unsorted.im[order[j]];
        rounded.re[j] = static_cast<long double>(f.re[j]);
        rounded.im[j] = static_cast<long double>(f.im[j]);
    }
    f.power = repeatedPolePowers(n, rounded.re, rounded.im);
    rounded.power = f.power;
}

// Poles in decreasing real part, the copies of a repeated pole given the mean of their roots in
// quadruple precision, and the powers of t. The groups are found on the roots rounded to
// extended precision, as the extended-precision result finds them. False where a complex group
// has no conjugate group of its size.

// With `gather`, the copies of a multiple root the iteration left spread are gathered first, and
// each group's centre is then made precise from their mean.
bool groupPoles(const RationalFunction& problem, const std::array<QuadComplex, maxDegree>& roots,
                bool gather, PreciseTimeFunction& f, TimeFunction& rounded,
                SeparateRoots& separate) {
    const int n = problem.n;
    std::array<int, maxDegree> order{};
    std::iota(order.begin(), order.begin() + n, 0);
    std::stable_sort(order.begin(), order.begin() + n,
                     [&](int a, int b) { return roots[a].re > roots[b].re; });
    std::array<QuadComplex, maxDegree> z{};
    for (int j = 0; j < n; ++j) {
        z[j] = roots[order[j]];
        rounded.re[j] = static_cast<long double>(z[j].re);
        rounded.im[j] = static_cast<long double>(z[j].im);
    }
    if (gather) gatherSpreadCopies(n, rounded.re, rounded.im, std::span(problem.b).first(n + 1));
    // The roots as the pole screen explains them: spread copies at their centre, not yet merged.
    for (int j = 0; j < n; ++j) separate[j] = {rounded.re[j], rounded.im[j]};
    mergeRepeatedPoles(n, rounded.re, rounded.im);
    std::array<bool, maxDegree> placed{};
    for (int j = 0; j < n; ++j) {
        if (placed[j]) continue;
        QuadComplex mean{};
        int count = 0;
        for (int i = j; i < n; ++i) {
            if (rounded.re[i] != rounded.re[j] || rounded.im[i] != rounded.im[j]) continue;
            mean = mean + z[i];
            ++count;
        }
        mean = {mean.re / count, rounded.im[j] == 0 ? Quad(0) : mean.im / count};
        if (gather && count > 1) {
            mean = quadCentreOfMultipleRoot(std::span(problem.b).first(n + 1), n, mean, count);
            if (rounded.im[j] == 0) mean.im = 0;
        }
        for (int i = j; i < n; ++i) {
            if (rounded.re[i] != rounded.re[j] || rounded.im[i] != rounded.im[j]) continue;
            f.re[i] = mean.re;
            f.im[i] = mean.im;
            placed[i] = true;
        }
    }
    // A lower group is the exact conjugate of its upper one.
    for (int j = 0; j < n; ++j) {
        if (rounded.im[j] == 0) continue;
        int same = 0, mirrored = 0, upper = -1;
        for (int i = 0; i < n; ++i) {
            same += rounded.re[i] == rounded.re[j] && rounded.im[i] == rounded.im[j];
            const bool mirror = rounded.re[i] == rounded.re[j] && rounded.im[i] == -rounded.im[j];
            mirrored += mirror;
            if (mirror) upper = i;
        }
        if (same != mirrored) return false;
        if (rounded.im[j] < 0) {
            f.re[j] = f.re[upper];
            f.im[j] = -f.im[upper];
        }
    }
    orderPoles(n, f, rounded);
    return true;
}

// The poles and powers of the result in extended precision, each group's centre made precise.
bool refineGroups(const RationalFunction& problem, const TimeFunction& grouped,
                  PreciseTimeFunction& f, TimeFunction& rounded) {
    const int n = problem.n;
    const std::span<const long double> b = std::span(problem.b).first(n + 1);
    for (int j = 0; j < n; ++j) {
        int leader = 0, k = 0;
        while (leader < j &&
               (grouped.re[leader] != grouped.re[j] || grouped.im[leader] != grouped.im[j])) {
            ++leader;
        }
        if (leader < j) {
            f.re[j] = f.re[leader];
            f.im[j] = f.im[leader];
            continue;
        }
        for (int i = 0; i < n; ++i) {
            k += grouped.re[i] == grouped.re[j] && grouped.im[i] == grouped.im[j];
        }
        const bool lower = grouped.im[j] < 0;
        const QuadComplex start{grouped.re[j], lower ? -grouped.im[j] : grouped.im[j]};
        QuadComplex z = quadCentreOfMultipleRoot(b, n, start, k);
        if (grouped.im[j] == 0) z.im = 0;
        if (lower) z.im = -z.im;
        f.re[j] = z.re;
        f.im[j] = z.im;
    }
    for (int j = 0; j < n; ++j) {
        rounded.re[j] = static_cast<long double>(f.re[j]);
        rounded.im[j] = static_cast<long double>(f.im[j]);
        // A centre that moved onto another pole's has not found its own.
        for (int i = 0; i < j; ++i) {
            const bool sameGroup = grouped.re[i] == grouped.re[j] && grouped.im[i] == grouped.im[j];
            if (!sameGroup && f.re[i] == f.re[j] && f.im[i] == f.im[j]) return false;
        }
        if (!std::isfinite(rounded.re[j]) || !std::isfinite(rounded.im[j])) return false;
    }
    // The centres may have moved past their neighbours.
    orderPoles(n, f, rounded);
    return true;
}

using Series = std::array<QuadComplex, maxDegree>;  // Taylor coefficients in powers of (s − p)

bool samePole(const PreciseTimeFunction& f, int j, QuadComplex p) {
    return f.re[j] == p.re && f.im[j] == p.im;
}

// The Laurent coefficients of N/D at the pole p of multiplicity m, as computeTermCoefficients
// finds them: element i multiplies (s − p)^(i − m).
Series laurentCoefficients(const RationalFunction& problem, const PreciseTimeFunction& f,
                           QuadComplex p, int m) {
    std::array<QuadComplex, maxDegree + 1> work{};
    for (int k = 0; k <= problem.m; ++k) work[k] = {problem.a[k], 0};
    Series numerator{};
    for (int i = 0; i < m; ++i) {
        for (int k = 1; k <= problem.m - i; ++k) work[k] = work[k] + p * work[k - 1];
        if (problem.m - i >= 0) numerator[i] = work[problem.m - i];
    }
    Series others{};
    others[0] = {problem.b[0], 0};
    for (int j = 0; j < f.n; ++j) {
        if (samePole(f, j, p)) continue;
        const QuadComplex d = p - QuadComplex{f.re[j], f.im[j]};
        for (int i = m - 1; i > 0; --i) others[i] = d * others[i] + others[i - 1];
        others[0] = d * others[0];
    }
    const QuadComplex inverse = QuadComplex{1, 0} / others[0];
    Series quotient{};
    for (int i = 0; i < m; ++i) {
        QuadComplex rest = numerator[i];
        for (int l = 1; l <= i; ++l) rest = rest - others[l] * quotient[i - l];
        quotient[i] = rest * inverse;
    }
    return quotient;
}

// C·t^k·e^(pt) with C the Laurent coefficient of (s − p)^−(k+1) over k!; a pair gives
// 2·Re C to the cosine term of its upper pole, −2·Im C to the sine term of the lower.
void termCoefficients(const RationalFunction& problem, PreciseTimeFunction& f) {
    for (int leader = 0; leader < f.n; ++leader) {
        if (f.power[leader] != 0 || f.im[leader] < 0) continue;
        const QuadComplex p{f.re[leader], f.im[leader]};
        int m = 0;
        for (int j = 0; j < f.n; ++j) m += samePole(f, j, p);
        const Series laurent = laurentCoefficients(problem, f, p, m);
        for (int j = 0; j < f.n; ++j) {
            const bool upper = samePole(f, j, p);
            if (!upper && !samePole(f, j, conjugate(p))) continue;
            Quad factorial = 1;
            for (int i = 2; i <= f.power[j]; ++i) factorial *= i;
            const QuadComplex c = laurent[m - 1 - f.power[j]];
            const Quad part = p.im == 0 ? c.re : upper ? 2 * c.re : -2 * c.im;
            f.coef[j] = part / factorial;
        }
    }
}

// The window the graph screen opens with, as the check of extended precision takes it, for
// the rightmost pole.
long double plottedWindow(long double rightmost) {
    long double window = rightmost < -0.3L ? -3 / rightmost : 10;
    constexpr long double largestRate = 100;
    if (rightmost > 0) window = std::min(window, largestRate / rightmost);
    return window;
}

// The error of the values shown over the window, relative to the largest |f| there: where the
// series is shown, its bound; where the terms are, their distance from the series (plus its
// bound). Nothing where neither the series can judge nor the terms be had.
std::optional<long double> windowError(const PreciseTimeFunction& f, long double window) {
    Quad worst = 0, largest = 0;
    for (int i = 0; i < checkPoints; ++i) {
        const Quad t = Quad(window) * i / (checkPoints - 1);
        bool cut = false;
        const Estimate terms = sumOfTerms(f, t, false, cut);
        const Estimate series = markovSeries(f, t);
        if (!series.bounded) return std::nullopt;
        const Estimate shown = bestEstimate(terms, series);
        largest = std::max(largest, quadAbs(shown.value));
        const bool seriesShown = series.bound < terms.bound;
        const Quad error =
            seriesShown ? series.bound : quadAbs(terms.value - series.value) + series.bound;
        worst = std::max(worst, error);
    }
    if (largest == 0) return std::nullopt;
    const long double relative = static_cast<long double>(worst / largest);
    if (!std::isfinite(relative)) return std::nullopt;
    return relative;
}

}  // namespace

namespace {

// The coefficients from the poles that `result` holds, and the check; nothing where a
// coefficient is not finite or the check cannot judge.
// Whether the poles are the roots of the denominator: b0·Π(s − p_j) against D, each
// coefficient against the same of b0·Π(s + |p_j|). The roots of a crowd are had only to some
// 1e-17 of their size, and their product reproduces D to no more than that; a set that lost a
// root (an iteration from a poor start that ran off into the crowd beside it) misses by far more,
// and would have the check judge the window of the wrong rightmost pole.
bool polesReproduceDenominator(const RationalFunction& problem, const PreciseTimeFunction& f) {
    const int n = problem.n;
    std::array<QuadComplex, maxDegree + 1> product{};
    std::array<Quad, maxDegree + 1> size{};
    product[0] = {problem.b[0], 0};
    size[0] = quadAbs(problem.b[0]);
    for (int j = 0; j < n; ++j) {
        const QuadComplex p{f.re[j], f.im[j]};
        const Quad magnitude = roughMagnitude(p);
        for (int i = j + 1; i > 0; --i) {
            product[i] = product[i] - p * product[i - 1];
            size[i] = size[i] + magnitude * size[i - 1];
        }
    }
    constexpr long double tolerance = 1e-12L;
    for (int i = 0; i <= n; ++i) {
        const Quad difference = roughMagnitude(product[i] - QuadComplex{problem.b[i], 0});
        if (!(difference <= tolerance * size[i])) return false;
    }
    return true;
}

// The check judges the window of the rightmost of these poles and of the result's own.
bool finishResult(const RationalFunction& problem, long double rightmost, PreciseResult& result) {
    const int n = problem.n;
    if (!polesReproduceDenominator(problem, result.precise)) return false;
    termCoefficients(problem, result.precise);
    for (int j = 0; j < n; ++j) {
        result.rounded.coef[j] = static_cast<long double>(result.precise.coef[j]);
        if (!std::isfinite(result.rounded.coef[j])) return false;
        rightmost = std::max(rightmost, result.rounded.re[j]);
    }
    const std::optional<long double> error = windowError(result.precise, plottedWindow(rightmost));
    if (!error) return false;
    // Towards the end of a long window the series may lose more than the terms (ρ·t of 40 and
    // more): the terms rounded to extended precision are then judged as a result in extended
    // precision is, and the precise terms shown differ from them by no more than their rounding,
    // which that check counts.
    const long double extended = checkTimeFunction(problem, result.rounded);
    result.checkError = std::isfinite(extended) ? std::min(*error, extended) : *error;
    return true;
}

}  // namespace

std::optional<PreciseResult> computePreciseTimeFunction(const RationalFunction& problem,
                                                        const TimeFunction& grouped,
                                                        const SeparateRoots& start) {
    const int n = problem.n;
    FaultWatch watch;
    PreciseResult result;
    result.precise.n = n;
    markovParameters(problem, result.precise);
    // Roots the iteration settles on are simple or twofold (a threefold root is had only to
    // 1e-11 of its size, and its steps stay larger): no copies to gather. Where extended
    // precision found copies of a multiple root, the iteration would not settle: their centres
    // made precise first.
    auto fromRoots = [&] {
        PolynomialRoots from;
        for (int j = 0; j < n; ++j) {
            from.re[j] = start[j].real();
            from.im[j] = start[j].imag();
        }
        std::array<QuadComplex, maxDegree> roots{};
        return quadrupleRoots(n, std::span(problem.b).first(n + 1), from, roots) &&
               groupPoles(problem, roots, false, result.precise, result.rounded,
                          result.separateRoots);
    };
    // The iteration's roots where it did not settle, their spread copies gathered.
    auto fromClusters = [&] {
        PolynomialRoots from;
        for (int j = 0; j < n; ++j) {
            from.re[j] = start[j].real();
            from.im[j] = start[j].imag();
        }
        std::array<QuadComplex, maxDegree> roots{};
        return quadrupleRoots(n, std::span(problem.b).first(n + 1), from, roots, false) &&
               groupPoles(problem, roots, true, result.precise, result.rounded,
                          result.separateRoots);
    };
    auto fromGroups = [&] {
        result.separateRoots = start;
        return refineGroups(problem, grouped, result.precise, result.rounded);
    };
    bool multiple = false;
    long double rightmost = grouped.re[0];
    for (int j = 0; j < n; ++j) {
        multiple = multiple || grouped.power[j] >= 2;
        rightmost = std::max({rightmost, grouped.re[j], start[j].real()});
    }
    bool found = false;
    for (int attempt = 0; attempt < 3 && !found; ++attempt) {
        const bool poles = attempt == 1                 ? fromClusters()
                           : (attempt == 0) == multiple ? fromGroups()
                                                        : fromRoots();
        // Faults of an attempt only lose that attempt.
        found = poles && finishResult(problem, rightmost, result) &&
                watch.fault() == FloatingPointFault::None;
        watch.discard();
    }
    if (!found) return std::nullopt;
    return result;
}

CheckedValue evaluatePreciseTimeFunction(const PreciseTimeFunction& function, long double t,
                                         bool cutOff) {
    const FaultWatch watch;
    bool cut = false;
    // The series alone where it is as good as extended precision can show: it costs a fraction
    // of the terms' exponentials.
    bool beyondCutOff = false;
    for (int j = 0; j < function.n && cutOff; ++j) {
        beyondCutOff = beyondCutOff || quadAbs(function.re[j] * t) > rateCutOff;
    }
    const Estimate series = beyondCutOff ? Estimate{} : markovSeries(function, t);
    const bool seriesEnough =
        series.bounded && series.bound <= shownPrecision * quadAbs(series.value);
    Estimate best = series;
    if (!seriesEnough) {
        const Estimate terms = sumOfTerms(function, t, cutOff, cut);
        best = cut ? terms : bestEstimate(terms, series);
    }
    CheckedValue checked{static_cast<long double>(best.value), FloatingPointFault::None};
    checked.fault = watch.fault();
    if (checked.fault == FloatingPointFault::None && !std::isfinite(checked.value)) {
        checked.fault = FloatingPointFault::Overflow;
    }
    return checked;
}

}  // namespace invlaplace
