#include "firno/ident/lag_model.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace firno {

namespace {

// The state equations of the model with the unit step as one more state: z' = M·z, z(0) =
// (0, …, 0, 1); the model's output is z[0].
constexpr int maxSize = 4;
using Matrix = std::array<std::array<double, maxSize>, maxSize>;

Matrix multiply(const Matrix& a, const Matrix& b, int size) {
    Matrix c{};
    for (int i = 0; i < size; ++i) {
        for (int k = 0; k < size; ++k) {
            if (a[i][k] == 0) continue;
            for (int j = 0; j < size; ++j) c[i][j] += a[i][k] * b[k][j];
        }
    }
    return c;
}

// e^(M·t) by scaling and squaring of a Taylor series: the scaled matrix has a norm below 1/2,
// where 15 terms leave an error (0.5^16/16!) below the double's rounding.
Matrix exponential(const Matrix& m, double t, int size) {
    double norm = 0;
    for (int i = 0; i < size; ++i) {
        double row = 0;
        for (int j = 0; j < size; ++j) row += std::abs(m[i][j] * t);
        norm = std::max(norm, row);
    }
    int squarings = 0;
    double scale = t;
    while (norm > 0.5 && squarings < 200) {
        norm /= 2;
        scale /= 2;
        ++squarings;
    }
    Matrix scaled{};
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) scaled[i][j] = m[i][j] * scale;
    }
    Matrix sum{}, term{};
    for (int i = 0; i < size; ++i) sum[i][i] = term[i][i] = 1;
    for (int k = 1; k <= 15; ++k) {
        term = multiply(term, scaled, size);
        for (int i = 0; i < size; ++i) {
            for (int j = 0; j < size; ++j) {
                term[i][j] /= k;
                sum[i][j] += term[i][j];
            }
        }
    }
    for (int s = 0; s < squarings; ++s) sum = multiply(sum, sum, size);
    return sum;
}

// The companion form of the denominator, with the step input in the last column.
Matrix stateMatrix(const LagModel& model, int& size) {
    Matrix m{};
    const int order = model.order;
    size = order + 1;
    const std::array<double, 3> coefficients{model.S1, model.S2, model.S3};
    const double leading = coefficients[order - 1];
    for (int i = 0; i + 1 < order; ++i) m[i][i + 1] = 1;
    // a_n·x^(n) = u - x - S1·x' - …
    m[order - 1][0] = -1 / leading;
    for (int i = 1; i < order; ++i) m[order - 1][i] = -coefficients[i - 1] / leading;
    m[order - 1][order] = 1 / leading;
    return m;
}

}  // namespace

bool isStable(const LagModel& model) {
    const bool finite = std::isfinite(model.gain) && std::isfinite(model.S1) &&
                        std::isfinite(model.S2) && std::isfinite(model.S3) &&
                        std::isfinite(model.tau);
    if (!finite) return false;
    switch (model.order) {
        case 1: return model.S1 > 0;
        case 2: return model.S1 > 0 && model.S2 > 0;
        case 3:
            return model.S1 > 0 && model.S2 > 0 && model.S3 > 0 && model.S1 * model.S2 > model.S3;
        default: return false;
    }
}

bool sampleLagModel(const LagModel& model, double dt, int n, double* out) {
    if (!isStable(model) || !(dt > 0)) return false;
    int size = 0;
    const Matrix m = stateMatrix(model, size);
    const Matrix step = exponential(m, dt, size);
    std::array<double, maxSize> z{};
    bool started = false;
    for (int j = 0; j < n; ++j) {
        const double t = j * dt;
        if (!(model.tau < t)) {
            out[j] = 0;
            continue;
        }
        if (!started) {
            // The first sample after the delay: from rest at t = tau.
            const double offset = t - model.tau;
            const Matrix first = offset == dt ? step : exponential(m, offset, size);
            for (int i = 0; i < size; ++i) z[i] = first[i][size - 1];
            started = true;
        } else {
            std::array<double, maxSize> next{};
            for (int i = 0; i < size; ++i) {
                for (int k = 0; k < size; ++k) next[i] += step[i][k] * z[k];
            }
            z = next;
        }
        out[j] = model.gain * z[0];
        if (!std::isfinite(out[j])) return false;
    }
    return true;
}

LagModel areaModel(const ModelParameters& parameters, ModelKind kind) {
    return {modelOrder(kind), 1, parameters.S1, parameters.S2, parameters.S3, parameters.tau};
}

}  // namespace firno
