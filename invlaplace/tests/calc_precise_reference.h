#pragma once
// For tests: the reference values of f(t) in 50 digits.

// f(t) of N/D in 50 significant digits, independent of any pole finding: from the Markov
// parameters h_k of N/D = Σ h_k·s^−(k+1) (long division in 50 digits), f(t) = Σ h_k·t^k/k!.
// The series is summed until its terms no longer matter; with ρ·t up to about 40 (ρ the largest
// pole magnitude) the terms grow to e^40 at most, which leaves more than 30 digits.
// For poles the test chooses itself, the exact partial fractions in 50 digits.
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <boost/multiprecision/cpp_complex.hpp>
#include <complex>
#include <vector>

namespace invlaplace::test {

using Precise = boost::multiprecision::cpp_bin_float_50;
using PreciseComplex = boost::multiprecision::cpp_complex_50;

// numerator and denominator highest power first, as long double (converted exactly).
inline std::vector<long double> markovReference(const std::vector<long double>& numerator,
                                                const std::vector<long double>& denominator,
                                                const std::vector<long double>& times) {
    const int n = static_cast<int>(denominator.size()) - 1;
    const int m = static_cast<int>(numerator.size()) - 1;
    std::vector<Precise> b(denominator.begin(), denominator.end());
    std::vector<Precise> nu(n, 0);  // numerator padded to degree n − 1
    for (int k = 0; k <= m; ++k) nu[n - 1 - m + k] = Precise(numerator[k]);
    std::vector<Precise> h;
    std::vector<long double> values(times.size());
    std::vector<Precise> sums(times.size(), 0), powers(times.size(), 1), largest(times.size(), 0);
    int negligibleRun = 0;
    for (int k = 0;; ++k) {
        Precise hk = k < n ? nu[k] : Precise(0);
        for (int i = 1; i <= std::min(k, n); ++i) hk -= b[i] * h[k - i];
        hk /= b[0];
        h.push_back(hk);
        bool negligible = k > 3 * n;
        for (std::size_t i = 0; i < times.size(); ++i) {
            const Precise term = hk * powers[i];
            sums[i] += term;
            largest[i] = std::max(largest[i], Precise(abs(term)));
            powers[i] *= Precise(times[i]) / (k + 1);
            // The series has passed its peak once the terms fall below 1e-55 of the largest.
            if (abs(term) > largest[i] * Precise("1e-55")) negligible = false;
        }
        // h_k follows a recurrence of order n: n + 1 negligible terms in a row stay negligible.
        negligibleRun = negligible ? negligibleRun + 1 : 0;
        if (negligibleRun > n) break;
    }
    for (std::size_t i = 0; i < times.size(); ++i) values[i] = static_cast<long double>(sums[i]);
    return values;
}

// f(t) = Σ N(p_j)/(b0·Π_(i≠j) (p_j − p_i))·e^(p_j·t) for distinct poles p_j (both members of a
// complex pair listed), all in 50 digits.
inline std::vector<long double> partialFractionReference(
    const std::vector<long double>& numerator, long double b0,
    const std::vector<std::complex<long double>>& poles, const std::vector<long double>& times) {
    std::vector<PreciseComplex> p;
    for (const auto& pole : poles) p.emplace_back(Precise(pole.real()), Precise(pole.imag()));
    std::vector<PreciseComplex> residue;
    for (std::size_t j = 0; j < p.size(); ++j) {
        PreciseComplex value = 0;
        for (long double a : numerator) value = value * p[j] + PreciseComplex(Precise(a));
        PreciseComplex product = Precise(b0);
        for (std::size_t i = 0; i < p.size(); ++i) {
            if (i != j) product *= p[j] - p[i];
        }
        residue.push_back(value / product);
    }
    std::vector<long double> values;
    for (long double t : times) {
        PreciseComplex sum = 0;
        for (std::size_t j = 0; j < p.size(); ++j) sum += residue[j] * exp(p[j] * Precise(t));
        values.push_back(static_cast<long double>(sum.real()));
    }
    return values;
}

}  // namespace invlaplace::test
