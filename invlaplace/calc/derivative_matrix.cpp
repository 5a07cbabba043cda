#include "invlaplace/calc/derivative_matrix.h"

#include <cmath>

#include "invlaplace/calc/pole_grouping.h"

namespace invlaplace {
namespace {

// The contribution of φ_j to φ_i′; the first rule that applies counts.
long double derivativeEntry(const TimeFunction& poles, int i, int j) {
    const bool sameRe = std::fabs(poles.re[i] - poles.re[j]) < kPoleTolerance;
    const bool samePole = sameRe && std::fabs(poles.im[i] - poles.im[j]) < kPoleTolerance;
    if (samePole && poles.power[j] == poles.power[i] - 1) return poles.power[i];  // (t^k)′
    if (samePole && poles.power[j] == poles.power[i]) return poles.re[i];         // (e^(re·t))′
    // A cosine and the sine of its conjugate pole turn into each other.
    const bool conjugate = sameRe && std::fabs(poles.im[i] + poles.im[j]) < kPoleTolerance &&
                           std::fabs(poles.im[i]) > kPoleTolerance;
    if (conjugate && poles.power[j] == poles.power[i]) return -poles.im[i];
    return 0;
}

}  // namespace

Matrix buildDerivativeMatrix(int n, const TimeFunction& poles) {
    Matrix dm{};
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) dm[i][j] = derivativeEntry(poles, i, j);
    }
    return dm;
}

int basisValueAtZero(long double im, int power) {
    return im < -kPoleTolerance || power > 0 ? 0 : 1;
}

}  // namespace invlaplace
