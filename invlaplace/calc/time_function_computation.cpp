#include "invlaplace/calc/time_function_computation.h"

#include <cmath>
#include <limits>

#include "invlaplace/calc/pole_grouping.h"
#include "invlaplace/calc/polynomial_roots.h"
#include "invlaplace/calc/quad_refinement.h"
#include "invlaplace/calc/root_polishing.h"
#include "invlaplace/calc/simultaneous_roots.h"
#include "invlaplace/calc/term_coefficients.h"

namespace invlaplace {
namespace {

constexpr long double inputTolerance = 1e-10L;
constexpr int rootIterations = 200;
constexpr int rootDigits = 18;
constexpr int refinementSweeps = 8;
// Backward error up to which a root found is accepted: a few hundred roundings.
constexpr long double acceptedResidual = 1e-18L;

bool inadmissible(const RationalFunction& problem) {
    return problem.n <= 0 || problem.n > maxDegree || problem.m < 0 || problem.m >= problem.n ||
           std::fabs(problem.b[0]) < inputTolerance ||
           (problem.m == 0 && std::fabs(problem.a[0]) < inputTolerance);
}

// The roots of the denominator: Bairstow's search, its roots refined together on the
// polynomial itself where they need it (deflation leaves errors in the later ones). Where the
// search stopped on a fault or some of its roots are no roots of the polynomial (a deflation that
// went wrong makes a pair of two real roots, or the reverse), the simultaneous iteration from the
// start, unless it does worse.
PolynomialRoots denominatorRoots(const RationalFunction& problem) {
    const int n = problem.n;
    const std::span<const long double> b = std::span(problem.b).first(n + 1);
    PolynomialRoots roots;
    {
        FaultWatch watch;
        roots = findPolynomialRoots(n, rootIterations, rootDigits, b);
        if (roots.fault == FloatingPointFault::None) {
            if (largestRootResidual(n, b, roots) <= acceptedResidual) return roots;
            refineRoots(n, b, roots, refinementSweeps);
            if (largestRootResidual(n, b, roots) <= acceptedResidual) return roots;
        }
        watch.discard();
    }
    const PolynomialRoots fresh = simultaneousRoots(n, b);
    const bool bairstowBetter = roots.fault == FloatingPointFault::None &&
                                largestRootResidual(n, b, roots) < largestRootResidual(n, b, fresh);
    return bairstowBetter ? roots : fresh;
}

// Each complex group's conjugate is a group of the same size: N/D is real, and the pair's
// coefficients are taken from one member.
bool closedUnderConjugation(int n, const TimeFunction& function) {
    for (int j = 0; j < n; ++j) {
        if (function.im[j] == 0) continue;
        int same = 0, conjugate = 0;
        for (int i = 0; i < n; ++i) {
            same += function.re[i] == function.re[j] && function.im[i] == function.im[j];
            conjugate += function.re[i] == function.re[j] && function.im[i] == -function.im[j];
        }
        if (same != conjugate) return false;
    }
    return true;
}

// Poles in decreasing real part with the power of t of each; the copies of a repeated pole
// share their mean.
void groupPoles(const RationalFunction& problem, const PolynomialRoots& roots, bool gather,
                TimeFunction& function, SeparateRoots& separate) {
    const int n = problem.n;
    for (int j = 0; j < n; ++j) {
        function.re[j] = roots.re[j];
        function.im[j] = roots.im[j];
    }
    sortRootsByRealPart(n, function.re, function.im);
    if (gather) gatherSpreadCopies(n, function.re, function.im, std::span(problem.b).first(n + 1));
    for (int j = 0; j < n; ++j) separate[j] = {function.re[j], function.im[j]};
    mergeRepeatedPoles(n, function.re, function.im);
    function.power = repeatedPolePowers(n, function.re, function.im);
    polishIllConditionedRoots(n, std::span(problem.b).first(n + 1), function.re, function.im,
                              function.power);
    // The copies of a group take their mean, which may stand ahead of poles sorted before.
    sortRootsByRealPart(n, function.re, function.im);
    function.power = repeatedPolePowers(n, function.re, function.im);
}

bool polesFinite(int n, const TimeFunction& function) {
    for (int j = 0; j < n; ++j) {
        if (!std::isfinite(function.re[j]) || !std::isfinite(function.im[j])) return false;
    }
    return true;
}

// Where the grouping of the roots found leaves a complex group without its conjugate (copies
// of a multiple root spread unevenly over the two half planes), the roots of the simultaneous
// iteration are grouped instead, then the roots found without gathering spread copies, whose
// pairs are exact conjugates. A result that needed this is a crowd the check flags.
FloatingPointFault findPoles(const RationalFunction& problem, TimeFunction& function,
                             SeparateRoots& separate) {
    const int n = problem.n;
    const PolynomialRoots roots = denominatorRoots(problem);
    groupPoles(problem, roots, true, function, separate);
    if (closedUnderConjugation(n, function) && polesFinite(n, function)) return roots.fault;
    const PolynomialRoots fresh = simultaneousRoots(n, std::span(problem.b).first(n + 1));
    TimeFunction regrouped;
    SeparateRoots regroupedRoots{};
    groupPoles(problem, fresh, true, regrouped, regroupedRoots);
    if (closedUnderConjugation(n, regrouped) && polesFinite(n, regrouped)) {
        function = regrouped;
        separate = regroupedRoots;
        return fresh.fault;
    }
    groupPoles(problem, roots, false, function, separate);
    return roots.fault;
}

bool allFinite(int n, const TimeFunction& function) {
    for (int j = 0; j < n; ++j) {
        if (!std::isfinite(function.coef[j]) || !std::isfinite(function.re[j]) ||
            !std::isfinite(function.im[j])) {
            return false;
        }
    }
    return true;
}

// The check of a result; one that overflows has found a result that is far off.
long double checkedError(const RationalFunction& problem, const TimeFunction& function,
                         FaultWatch& watch) {
    long double error = checkTimeFunction(problem, function);
    if (!std::isfinite(error) || watch.fault() != FloatingPointFault::None) {
        error = std::numeric_limits<long double>::max();
        watch.discard();
    }
    return error;
}

// A result the check flags, again from the roots found in quadruple precision: the poles of an
// ill-conditioned crowd are then those of these very coefficients, and their terms follow in
// extended precision. Taken when its check finds it better.
void retryInQuadruplePrecision(const RationalFunction& problem, InverseTransform& result,
                               FaultWatch& watch) {
    const int n = problem.n;
    PolynomialRoots roots;
    for (int j = 0; j < n; ++j) {
        roots.re[j] = result.separateRoots[j].real();
        roots.im[j] = result.separateRoots[j].imag();
    }
    if (!rootsInQuadruplePrecision(n, std::span(problem.b).first(n + 1), roots)) return;
    TimeFunction refined;
    SeparateRoots separate{};
    groupPoles(problem, roots, true, refined, separate);
    if (!closedUnderConjugation(n, refined)) return;
    computeTermCoefficients(problem, refined);
    if (watch.fault() != FloatingPointFault::None || !allFinite(n, refined)) {
        watch.discard();
        return;
    }
    const long double error = checkedError(problem, refined, watch);
    if (error < result.checkError) {
        result.function = refined;
        result.checkError = error;
        result.separateRoots = separate;
    }
}

// A result still flagged, whole in quadruple precision: the roots, the coefficients and the
// values. Taken where its check finds it better.
void computeAgainInQuadruplePrecision(const RationalFunction& problem, InverseTransform& result) {
    std::optional<PreciseResult> precise =
        computePreciseTimeFunction(problem, result.function, result.separateRoots);
    if (!precise || !(precise->checkError < result.checkError)) return;
    result.function = precise->rounded;
    result.separateRoots = precise->separateRoots;
    result.checkError = precise->checkError;
    result.precise = precise->precise;
}

}  // namespace

InverseTransform computeTimeFunction(const RationalFunction& problem) {
    InverseTransform result;
    if (inadmissible(problem)) {
        result.failed = true;
        return result;
    }
    FaultWatch watch;
    const int n = problem.n;
    result.fault = findPoles(problem, result.function, result.separateRoots);
    if (result.fault != FloatingPointFault::None) return result;
    computeTermCoefficients(problem, result.function);
    result.fault = watch.fault();
    if (result.fault == FloatingPointFault::None && !allFinite(n, result.function)) {
        result.fault = FloatingPointFault::InvalidOperation;
    }
    if (result.fault == FloatingPointFault::None) {
        result.checkError = checkedError(problem, result.function, watch);
        if (result.checkError > checkTolerance) retryInQuadruplePrecision(problem, result, watch);
        if (result.checkError > checkTolerance) computeAgainInQuadruplePrecision(problem, result);
    }
    return result;
}

CheckedValue evaluateResult(const TimeFunction& function,
                            const std::optional<PreciseTimeFunction>& precise, int n, long double t,
                            bool cutOff) {
    if (precise) return evaluatePreciseTimeFunction(*precise, t, cutOff);
    if (cutOff) return {evaluateTimeFunction(function, n, t), FloatingPointFault::None};
    return evaluateTimeFunctionInFull(function, n, t);
}

}  // namespace invlaplace
