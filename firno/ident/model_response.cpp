/*
 * Evaluates the closed-form unit step response of a model at the sample times and records its
 * errors against the standardised ordinates. The order and OM select the formula, whose constants
 * are worked out once before the loop over the samples. The roots must therefore be solved
 * beforehand, while tau may change between calls without solving them again.
 */
#include "firno/ident/model_response.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "firno/lab/lag_step_response.h"

namespace firno {

namespace {

constexpr double pi = 3.141592;  // the program's value
constexpr double halfPi = 1.570796;
constexpr double exponentFloor = -85;

using Response = std::function<double(double)>;

// rootA is a time constant here, not a root. The lambdas capture numbers by value, so they do not
// depend on m afterwards.
Response firstOrder(const ModelParameters& m) {
    const double timeConstant = m.rootA;
    return [timeConstant](double x) { return 1 - std::exp(-x / timeConstant); };
}

Response secondOrderReal(const ModelParameters& m) {
    const double a = m.rootA, b = m.rootB;
    // Nearly equal roots must leave here, as c1 and c2 divide by their difference.
    if (sameRoot(a, b)) {
        const double root = (a + b) / 2;
        return [root](double x) { return doubleRootStep(root, x); };
    }
    // c1 + c2 = -1, so the response starts at 0: roots -0.5 and -1 give -2 and 1.
    const double c1 = b / (a - b), c2 = a / (b - a);
    return [=](double x) {
        const double za = std::max(a * x, exponentFloor);
        const double zb = std::max(b * x, exponentFloor);
        return c1 * std::exp(za) + 1 + c2 * std::exp(zb);
    };
}

Response secondOrderComplex(const ModelParameters& m) {
    const double a = m.rootA, w = m.OM;
    // For a < 0, amplitude times sin(phase) is 1, which makes the response 0 at x = 0.
    const double amplitude = std::sqrt(a * a / w / w + 1);
    const double phase = std::atan(-w / a);
    return [=](double x) { return 1 - amplitude * std::exp(a * x) * std::sin(w * x + phase); };
}

Response thirdOrderReal(const ModelParameters& m) {
    const double a = m.rootA, b = m.rootB, g = m.rootC;
    // Each difference of two roots is a factor in two of the divisors below, so one close pair
    // rules out the whole formula.
    if (sameRoot(a, b) || sameRoot(a, g) || sameRoot(b, g)) {
        const std::array<double, 3> roots{a, b, g};
        return [roots](double x) { return lagChainStep(roots, x); };
    }
    // The weights add up to 1: roots -1, -2, -3 give 3, -3 and 1.
    const double k1 = b * g / ((a - b) * (a - g));
    const double k2 = a * g / ((b - a) * (b - g));
    const double k3 = a * b / ((g - a) * (g - b));
    return [=](double x) {
        return 1 - k1 * std::exp(a * x) - k2 * std::exp(b * x) - k3 * std::exp(g * x);
    };
}

// The arctangent covers only half a turn; without the added pi a negative den would flip the sign
// of the sine.
double complexPairPhase(double num, double den) {
    if (den > 0) return std::atan(num / den);
    if (den < 0) return std::atan(num / den) + pi;
    // The continuous value where den passes through 0.
    return num > 0 ? halfPi : (num < 0 ? -halfPi : 0);
}

Response thirdOrderComplex(const ModelParameters& m) {
    const double a = m.rootA, w = m.OM, g = m.rootC;
    const double kr = (a * a + w * w) / (w * w + (a - g) * (a - g));
    // The amplitude keeps the sign of g. With a = -1, w = 1, g = -1, kr is 2, the amplitude -1.414
    // and the phase 2.356, so the response at 0 is 1 + 1 - 2 = 0.
    const double amplitude = std::sqrt(kr) * g / w;
    const double phase = complexPairPhase(w * (g - 2 * a), a * (a - g) - w * w);
    return [=](double x) {
        return 1 - amplitude * std::exp(a * x) * std::sin(w * x + phase) - kr * std::exp(g * x);
    };
}

Response modelFor(const ModelParameters& m, int order) {
    switch (order) {
        case 1: return firstOrder(m);
        // The exact comparison works because solveSecondOrder sets OM to 0 for real roots.
        case 2: return m.OM == 0 ? secondOrderReal(m) : secondOrderComplex(m);
        default: return m.OM != 0 ? thirdOrderComplex(m) : thirdOrderReal(m);
    }
}

}  // namespace

void computeModelResponse(LabState& state, int order) {
    const Response model = modelFor(state.model, order);
    const double tau = state.model.tau;
    for (int j = 0; j < state.ordinateCount; ++j) {
        const double t = j * state.sampleInterval;
        // At t = tau the output is still 0, as in sampleLagModel.
        const double y = tau < t ? model(t - tau) : 0;
        state.computedOrdinates[j] = y;
        state.approximationErrors[j] = state.standardOrdinates[j] - y;
    }
}

// Inverts the standardisation: with first 20 and last 70, 0.5 becomes 45. Needs at least one
// ordinate.
std::vector<double> inDataUnits(const LabState& s, const Ordinates& standardised) {
    const int n = s.ordinateCount;
    const double first = s.ordinates[0], rise = s.ordinates[n - 1] - first;
    std::vector<double> curve(n);
    for (int i = 0; i < n; ++i) curve[i] = first + rise * standardised[i];
    return curve;
}

}  // namespace firno
