#include "firno/ident/least_squares.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace firno {

namespace {

constexpr int maxParameters = 5;
using Vector = std::array<double, maxParameters>;
using Square = std::array<Vector, maxParameters>;

constexpr int iterationLimit = 200;

// The parameters that move: the gain, the coefficients of the order, the delay of a kind that
// has one.
struct Layout {
    int order = 1;
    bool delay = false;
    int count() const { return 1 + order + (delay ? 1 : 0); }
};

Vector pack(const LagModel& model, const Layout& layout) {
    Vector v{};
    v[0] = model.gain;
    const std::array<double, 3> s{model.S1, model.S2, model.S3};
    for (int i = 0; i < layout.order; ++i) v[1 + i] = s[i];
    if (layout.delay) v[1 + layout.order] = model.tau;
    return v;
}

LagModel unpack(const Vector& v, const Layout& layout) {
    LagModel model;
    model.order = layout.order;
    model.gain = v[0];
    model.S1 = v[1];
    if (layout.order >= 2) model.S2 = v[2];
    if (layout.order >= 3) model.S3 = v[3];
    model.tau = layout.delay ? v[1 + layout.order] : 0;
    return model;
}

struct Record {
    const double* values;
    int n;
    double dt;
};

// Residuals record − model; false when the model is not admissible.
bool residuals(const LagModel& model, const Record& record, std::vector<double>& out) {
    out.resize(record.n);
    if (!sampleLagModel(model, record.dt, record.n, out.data())) return false;
    for (int i = 0; i < record.n; ++i) out[i] = record.values[i] - out[i];
    return true;
}

double sumOfSquares(const std::vector<double>& r) {
    double sum = 0;
    for (double v : r) sum += v * v;
    return sum;
}

// Solves a·x = b (size n) by elimination with partial pivoting; false when singular.
bool solve(Square a, Vector b, int n, Vector& x) {
    for (int c = 0; c < n; ++c) {
        int pivot = c;
        for (int r = c + 1; r < n; ++r) {
            if (std::abs(a[r][c]) > std::abs(a[pivot][c])) pivot = r;
        }
        if (!(std::abs(a[pivot][c]) > 0)) return false;
        std::swap(a[c], a[pivot]);
        std::swap(b[c], b[pivot]);
        for (int r = c + 1; r < n; ++r) {
            const double f = a[r][c] / a[c][c];
            for (int k = c; k < n; ++k) a[r][k] -= f * a[c][k];
            b[r] -= f * b[c];
        }
    }
    for (int r = n - 1; r >= 0; --r) {
        double sum = b[r];
        for (int k = r + 1; k < n; ++k) sum -= a[r][k] * x[k];
        x[r] = sum / a[r][r];
    }
    for (int r = 0; r < n; ++r) {
        if (!std::isfinite(x[r])) return false;
    }
    return true;
}

// The delay stays within the record: 0 up to the last sample time.
void keepDelayInRange(Vector& v, const Layout& layout, const Record& record) {
    if (!layout.delay) return;
    double& tau = v[1 + layout.order];
    tau = std::clamp(tau, 0.0, (record.n - 1) * record.dt);
}

// Forward differences; the step of the delay goes into the record (it may stand at 0).
bool jacobian(const Vector& v, const Layout& layout, const Record& record,
              const std::vector<double>& r0, std::vector<Vector>& jac) {
    const int p = layout.count();
    jac.assign(record.n, Vector{});
    std::vector<double> r;
    for (int k = 0; k < p; ++k) {
        Vector moved = v;
        const bool isDelay = layout.delay && k == 1 + layout.order;
        const double typical = isDelay ? record.dt : std::abs(v[k]);
        double h = 1e-7 * std::max(typical, 1e-3 * record.dt);
        if (isDelay && v[k] + h > (record.n - 1) * record.dt) h = -h;
        moved[k] += h;
        h = moved[k] - v[k];  // the step as represented
        if (!residuals(unpack(moved, layout), record, r)) {
            moved[k] = v[k] - h;  // next to a bound of admissibility: the other side
            h = -h;
            if (!residuals(unpack(moved, layout), record, r)) return false;
        }
        // r = record − model, so d(model)/dθ = −dr/dθ; J is the derivative of the residual.
        for (int i = 0; i < record.n; ++i) jac[i][k] = (r[i] - r0[i]) / h;
    }
    return true;
}

}  // namespace

double areaRms(const LabState& approximated) {
    const int n = approximated.ordinateCount;
    double sum = 0;
    for (int i = 0; i < n; ++i)
        sum += approximated.approximationErrors[i] * approximated.approximationErrors[i];
    return n > 0 ? std::sqrt(sum / n) : 0;
}

int leastSquaresMinimumOrdinates(ModelKind kind) {
    return Layout{modelOrder(kind), searchesDelay(kind)}.count() + 1;
}

LeastSquaresFit fitLeastSquares(const LabState& approximated, ModelKind kind) {
    const Layout layout{modelOrder(kind), searchesDelay(kind)};
    const Record record{approximated.standardOrdinates.data(), approximated.ordinateCount,
                        approximated.sampleInterval};
    LeastSquaresFit fit;
    fit.start = areaModel(approximated.model, kind);
    fit.startRms = areaRms(approximated);
    fit.model = fit.start;
    const int p = layout.count();
    Vector v = pack(fit.model, layout);
    keepDelayInRange(v, layout, record);

    std::vector<double> r;
    if (record.n < p + 1) {
        fit.status = FitStatus::TooFewOrdinates;
        return fit;
    }
    if (!residuals(unpack(v, layout), record, r)) return fit;
    double cost = sumOfSquares(r);
    double lambda = 1e-3;
    std::vector<Vector> jac;
    fit.status = FitStatus::NotConverged;
    for (int round = 0; round < iterationLimit * 4 && fit.iterations < iterationLimit; ++round) {
        if (cost == 0 || !jacobian(v, layout, record, r, jac)) {
            fit.status = cost == 0 ? FitStatus::Converged : fit.status;
            break;
        }
        Square normal{};
        Vector gradient{};
        for (int i = 0; i < record.n; ++i) {
            for (int a = 0; a < p; ++a) {
                gradient[a] -= jac[i][a] * r[i];
                for (int b = 0; b < p; ++b) normal[a][b] += jac[i][a] * jac[i][b];
            }
        }
        bool accepted = false;
        bool converged = false;
        while (!accepted && lambda < 1e16) {
            Square damped = normal;
            for (int a = 0; a < p; ++a) damped[a][a] += lambda * std::max(normal[a][a], 1e-300);
            Vector step{};
            std::vector<double> trial;
            bool solved = solve(damped, gradient, p, step);
            // A delay at a bound of the record that the step would push out stays there for this
            // step, and the other parameters move without it; projecting the step instead would
            // stall the iteration at tau = 0, where a record without delay puts the minimum.
            if (solved && layout.delay) {
                const int k = 1 + layout.order;
                const double tau = v[k], last = (record.n - 1) * record.dt;
                if ((tau <= 0 && step[k] < 0) || (tau >= last && step[k] > 0)) {
                    Square fixed = damped;
                    Vector reduced = gradient;
                    for (int a = 0; a < p; ++a) fixed[a][k] = fixed[k][a] = 0;
                    fixed[k][k] = 1;
                    reduced[k] = 0;
                    solved = solve(fixed, reduced, p, step);
                }
            }
            if (solved) {
                Vector next = v;
                for (int a = 0; a < p; ++a) next[a] += step[a];
                keepDelayInRange(next, layout, record);
                if (residuals(unpack(next, layout), record, trial)) {
                    const double trialCost = sumOfSquares(trial);
                    if (trialCost <= cost) {
                        double relativeStep = 0;
                        for (int a = 0; a < p; ++a) {
                            relativeStep = std::max(relativeStep, std::abs(next[a] - v[a]) /
                                                                      (std::abs(v[a]) + record.dt));
                        }
                        // A step that no longer moves, a sum that no longer falls, or errors
                        // below the ordinates' own rounding (an exact fit, which a model at the
                        // edge of its kind, S3 -> 0, approaches only step by step).
                        converged = relativeStep < 1e-10 || cost - trialCost <= 1e-14 * cost ||
                                    trialCost <= 1e-26 * record.n;
                        v = next;
                        r = std::move(trial);
                        cost = trialCost;
                        accepted = true;
                        lambda = std::max(lambda / 3, 1e-12);
                        ++fit.iterations;
                        break;
                    }
                }
            }
            lambda *= 4;
        }
        // No step lowers the sum any more: a minimum, to the precision of the numbers.
        if (converged || !accepted) {
            fit.status = FitStatus::Converged;
            break;
        }
    }
    fit.model = unpack(v, layout);
    if (fit.status != FitStatus::Converged) return fit;
    for (int i = 0; i < record.n; ++i) {
        fit.errors[i] = r[i];
        fit.computedOrdinates[i] = record.values[i] - r[i];
        fit.maxAbsError = std::max(fit.maxAbsError, std::abs(r[i]));
    }
    fit.rms = std::sqrt(cost / record.n);
    return fit;
}

}  // namespace firno
