#pragma once
// Weights of moving least-squares polynomial smoothing, exactly: the value at window point m of
// the polynomial of degree p fitted to the W window values is Σ_k weight(k, m)·value(k).

#include <cstdint>
#include <vector>

namespace smoothing_weights {

// Integer numerators and one common divisor per estimated point.
struct WindowWeights {
    int window = 0;
    // numerators[m][k]: window position k (0-based) in the estimate of point m (0-based).
    std::vector<std::vector<std::int64_t>> numerators;
    std::vector<std::int64_t> divisors;  // per point m, the least common divisor
};

// A degree of W-1 or more reproduces every window point itself.
WindowWeights leastSquaresWeights(int window, int degree);

}  // namespace smoothing_weights
