// f(t) and the poles of a suite of rational functions against an independent reference: the
// impulse response as C·e^(At)·B of the companion form, by Eigen's matrix exponential, and the
// poles the functions were built from.
#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <complex>
#include <iostream>
#include <string>
#include <unsupported/Eigen/MatrixFunctions>
#include <vector>

#include "invlaplace/calc/time_function_computation.h"
#include "invlaplace/tests/calc_test_problems.h"

namespace invlaplace {
namespace {

using Complex = std::complex<long double>;
using test::multiply;
using test::Polynomial;
using test::problemOf;
using MatrixL = Eigen::Matrix<long double, Eigen::Dynamic, Eigen::Dynamic>;
using VectorL = Eigen::Matrix<long double, Eigen::Dynamic, 1>;

// A pole of the denominator; a complex one stands for itself and its conjugate.
struct Pole {
    Complex value;
    int multiplicity = 1;
};

struct ReferenceCase {
    std::string name;
    Polynomial numerator;
    std::vector<Pole> poles;
    long double timeSpan;        // the grid runs over [0, timeSpan]
    long double valueTolerance;  // on max |f − reference| / max |reference|
    long double poleTolerance;   // on |pole − reference| / |reference| (absolute for 0)
    bool singular = false;       // the computation is to report a singular system
};

Polynomial denominatorOf(const std::vector<Pole>& poles) {
    Polynomial d{1};
    for (const Pole& pole : poles) {
        const bool real = pole.value.imag() == 0;
        const Polynomial factor =
            real ? Polynomial{1, -pole.value.real()}
                 : Polynomial{1, -2 * pole.value.real(), std::norm(pole.value)};
        for (int k = 0; k < pole.multiplicity; ++k) d = multiply(d, factor);
    }
    return d;
}

// C·e^(A·t)·B for the controllable companion form of N/D. The state is scaled by powers of
// the poles' mean magnitude ρ (state i times ρ^i), which keeps the entries of A near ρ and the
// matrix exponential accurate even for the Wilkinson polynomials.
class CompanionImpulseResponse {
public:
    CompanionImpulseResponse(const Polynomial& numerator, const Polynomial& denominator,
                             long double rho)
        : n_(static_cast<int>(denominator.size()) - 1), a_(MatrixL::Zero(n_, n_)), c_(n_) {
        std::vector<long double> scale(n_);
        for (int i = 0; i < n_; ++i) scale[i] = std::pow(rho, static_cast<long double>(i));
        for (int i = 0; i + 1 < n_; ++i) a_(i, i + 1) = scale[i + 1] / scale[i];
        for (int j = 0; j < n_; ++j) {
            a_(n_ - 1, j) = -denominator[n_ - j] / denominator[0] * scale[j] / scale[n_ - 1];
        }
        c_.setZero();
        const int m = static_cast<int>(numerator.size()) - 1;
        for (int k = 0; k <= m; ++k) c_(k) = numerator[m - k] / denominator[0] * scale[k];
        inputScale_ = 1 / scale[n_ - 1];
    }

    // Values at i·span/steps, i = 0..steps. Every tenth comes straight from e^(A·t); the ones
    // between step on from it with e^(A·Δt), which keeps the suite fast.
    std::vector<long double> onGrid(long double span, int steps) const {
        constexpr int kStride = 10;
        const MatrixL step = (a_ * (span / steps)).exp();
        std::vector<long double> values;
        VectorL state;
        for (int i = 0; i <= steps; ++i) {
            state = i % kStride == 0 ? VectorL((a_ * (span * i / steps)).exp().col(n_ - 1))
                                     : VectorL(step * state);
            values.push_back(c_.dot(state) * inputScale_);
        }
        return values;
    }

private:
    int n_;
    MatrixL a_;
    VectorL c_;
    long double inputScale_ = 1;
};

// Geometric mean of the magnitudes of the non-zero poles.
long double meanMagnitude(const std::vector<Pole>& poles) {
    long double logSum = 0;
    int count = 0;
    for (const Pole& pole : poles) {
        if (pole.value == Complex{0}) continue;
        const int copies = pole.multiplicity * (pole.value.imag() == 0 ? 1 : 2);
        logSum += copies * std::log(std::abs(pole.value));
        count += copies;
    }
    return count == 0 ? 1 : std::exp(logSum / count);
}

// The worst of |computed − reference| / max |reference| over the grid.
long double valueError(const ReferenceCase& c, const TimeFunction& f, int n) {
    const CompanionImpulseResponse reference(c.numerator, denominatorOf(c.poles),
                                             meanMagnitude(c.poles));
    constexpr int kSteps = 500;
    const std::vector<long double> values = reference.onGrid(c.timeSpan, kSteps);
    long double worstDifference = 0;
    long double largest = 0;
    for (int i = 0; i <= kSteps; ++i) {
        const long double t = c.timeSpan * i / kSteps;
        const long double expected = values[i];
        worstDifference =
            std::max(worstDifference, std::fabs(evaluateTimeFunction(f, n, t) - expected));
        largest = std::max(largest, std::fabs(expected));
    }
    return worstDifference / largest;
}

// Each reference pole takes the computed poles nearest to it, as many as its multiplicity;
// a repeated pole is compared by the mean of its cluster.
long double poleError(const ReferenceCase& c, const TimeFunction& f, int n) {
    std::vector<Complex> computed;
    for (int j = 0; j < n; ++j) computed.emplace_back(f.re[j], f.im[j]);
    std::vector<bool> taken(computed.size(), false);
    long double worst = 0;
    auto compare = [&](Complex expected, int multiplicity) {
        Complex sum = 0;
        for (int k = 0; k < multiplicity; ++k) {
            int best = -1;
            for (std::size_t j = 0; j < computed.size(); ++j) {
                if (!taken[j] && (best < 0 || std::abs(computed[j] - expected) <
                                                  std::abs(computed[best] - expected))) {
                    best = static_cast<int>(j);
                }
            }
            taken[best] = true;
            sum += computed[best];
        }
        const Complex mean = sum / static_cast<long double>(multiplicity);
        const long double scale = expected == Complex{0} ? 1 : std::abs(expected);
        worst = std::max(worst, std::abs(mean - expected) / scale);
    };
    for (const Pole& pole : c.poles) {
        compare(pole.value, pole.multiplicity);
        if (pole.value.imag() != 0) compare(std::conj(pole.value), pole.multiplicity);
    }
    return worst;
}

std::vector<Pole> realPoles(std::initializer_list<long double> values) {
    std::vector<Pole> poles;
    for (long double v : values) poles.push_back({Complex(v, 0), 1});
    return poles;
}

std::vector<Pole> wilkinson(int n) {
    std::vector<Pole> poles;
    for (int k = 1; k <= n; ++k) poles.push_back({Complex(k, 0), 1});
    return poles;
}

// Poles −10^k for k = first, first + step, …, last.
std::vector<Pole> decades(int first, int last, int step) {
    std::vector<Pole> poles;
    for (int k = first; k <= last; k += step) {
        poles.push_back({Complex(-std::pow(10.0L, k), 0), 1});
    }
    return poles;
}

// Ten pairs −k/2 ± k·i: n = 20.
std::vector<Pole> twentyComplex() {
    std::vector<Pole> poles;
    for (int k = 1; k <= 10; ++k) poles.push_back({Complex(-0.5L * k, k), 1});
    return poles;
}

// The tolerances are about ten times the errors measured; where they are large, the method
// itself loses the digits: two poles closer than 0.0001 are taken for one repeated pole at
// their mean, and the Krylov system of many spread poles is ill-conditioned.
const ReferenceCase kCases[] = {
    {"real", {1, 3}, realPoles({-1, -2, -5}), 8, 1e-16L, 1e-17L},
    {"complex", {1, 1}, {{Complex(-1, 3), 1}}, 8, 1e-16L, 1e-17L},
    {"unstable", {2, 0, 1}, {{Complex(0.5L, 2), 1}, {Complex(1, 0), 1}}, 5, 1e-16L, 1e-17L},
    {"repeated real", {1}, {{Complex(-1, 0), 3}}, 15, 1e-17L, 1e-17L},
    // The finder gives one copy of the fourfold pole a small imaginary part: a sine to the
    // evaluation unless the copies share their mean. f = t·e^(−t).
    {"fourfold real, cancelling numerator", {1, 2, 1}, {{Complex(-1, 0), 4}}, 15, 1e-17L, 1e-17L},
    {"repeated complex", {1, 2}, {{Complex(0, 2), 2}}, 10, 1e-16L, 1e-17L},
    {"768/(s2+6s+25)2", {768}, {{Complex(-3, 4), 2}}, 5, 1e-17L, 1e-17L},
    {"1/(s3(s+2))", {1}, {{Complex(0, 0), 3}, {Complex(-2, 0), 1}}, 10, 1e-16L, 1e-17L},
    {"(s2+s+1)/(s3-5s2+8s-4)",
     {1, 1, 1},
     {{Complex(1, 0), 1}, {Complex(2, 0), 2}},
     3,
     1e-16L,
     1e-17L},
    {"Wilkinson 10", {1}, wilkinson(10), 1, 3e-13L, 4e-13L},
    {"Wilkinson 20", {1}, wilkinson(20), 1, 2e-5L, 3e-6L},
    // Here the reference is the weaker side: its matrix exponential of the stiff companion form.
    {"decades 1e-4, 1e-1, 1e2, 1e5", {1}, decades(-4, 5, 3), 5e4L, 3e-10L, 1e-18L},
    {"decades 1e-4..1e5", {1}, decades(-4, 5, 1), 5e4L, 0, 0, true},
    {"two poles 1e-4 apart", {1}, realPoles({-1, -1.0001L}), 10, 2e-8L, 6e-5L},
    {"twenty complex", {1, 2, 3, 4, 5}, twentyComplex(), 10, 3e-3L, 1e-13L},
};

void PrintTo(const ReferenceCase& c, std::ostream* os) { *os << c.name; }

class ReferenceSuite : public testing::TestWithParam<ReferenceCase> {};

TEST_P(ReferenceSuite, AgreesWithCompanionMatrixExponential) {
    const ReferenceCase& c = GetParam();
    const RationalFunction problem = problemOf(c.numerator, denominatorOf(c.poles));
    const TimeFunctionResult result = computeTimeFunction(problem);
    if (c.singular) {
        EXPECT_TRUE(result.failed);
        EXPECT_EQ(result.fault, FloatingPointFault::none);
        std::cout << "[ reference ] " << c.name << ": singular system reported\n";
        return;
    }
    ASSERT_TRUE(result.ok()) << "failed " << result.failed << " fault "
                             << runTimeErrorNumber(result.fault);
    const long double values = valueError(c, result.function, problem.n);
    const long double poles = poleError(c, result.function, problem.n);
    std::cout << "[ reference ] " << c.name << ": f(t) " << static_cast<double>(values)
              << ", poles " << static_cast<double>(poles) << '\n';
    EXPECT_LE(values, c.valueTolerance);
    EXPECT_LE(poles, c.poleTolerance);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReferenceSuite, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ReferenceCase>& info) {
                             std::string name;
                             for (char ch : info.param.name) {
                                 if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                             }
                             return name;
                         });

}  // namespace
}  // namespace invlaplace
