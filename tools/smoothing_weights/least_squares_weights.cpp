/*
 * Derives smoothing weights by projecting the window onto orthogonal polynomials. The basis is
 * built first, then its squared norms, and from both one column of exact fractions per estimated
 * point. Each column is finally scaled to integers over its least common divisor.
 */
#include "tools/smoothing_weights/least_squares_weights.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "tools/smoothing_weights/fraction.h"

namespace smoothing_weights {

namespace {

using Vector = std::vector<Fraction>;

Fraction dot(const Vector& a, const Vector& b) {
    Fraction sum;
    for (std::size_t i = 0; i < a.size(); ++i) sum = sum + a[i] * b[i];
    return sum;
}

// Orthogonal polynomials 1, x, x², ... evaluated at the window points, centred on 0 so the
// numbers stay small (Gram-Schmidt in exact arithmetic).
std::vector<Vector> orthogonalBasis(int window, int degree) {
    // For an odd window the points are symmetric about 0: a window of 5 gives -2 to 2.
    const int half = window / 2;
    std::vector<Vector> basis;
    for (int power = 0; power <= degree; ++power) {
        Vector column;
        for (int j = 0; j < window; ++j) {
            Integer value = 1;
            for (int e = 0; e < power; ++e) value = checkedProduct(value, j - half);
            column.emplace_back(value);
        }
        // Removes from the new power its share along each earlier polynomial. Those are already
        // orthogonal to one another, so subtracting in place does not disturb the shares still to
        // come.
        for (const Vector& earlier : basis) {
            const Fraction share = dot(column, earlier) / dot(earlier, earlier);
            for (int j = 0; j < window; ++j) column[j] = column[j] - share * earlier[j];
        }
        basis.push_back(std::move(column));
    }
    return basis;
}

// The result type is wider than the range enforced, so callers can cast it to 32 bits without
// loss.
std::int64_t narrowed(Integer value) {
    if (value > std::numeric_limits<std::int32_t>::max() ||
        value < std::numeric_limits<std::int32_t>::min()) {
        std::fprintf(stderr, "smoothing_weights: a weight does not fit 32 bits\n");
        std::exit(1);
    }
    return static_cast<std::int64_t>(value);
}

}  // namespace

WindowWeights leastSquaresWeights(int window, int degree) {
    // W points carry only W independent powers. On -1, 0, 1 the cube equals x, so a further column
    // would reduce to zero and its norm would stop the division below.
    const std::vector<Vector> basis = orthogonalBasis(window, std::min(degree, window - 1));
    Vector norms;
    for (const Vector& q : basis) norms.push_back(dot(q, q));

    WindowWeights weights{window, {}, {}};
    // For window 3, degree 1 and m = 0 the norms are 3 and 2, the weights 5/6, 1/3 and -1/6, so
    // the divisor is 6 and the numerators 5, 2, -1. The numerators add up to the divisor, because
    // a constant is reproduced exactly.
    for (int m = 0; m < window; ++m) {
        Vector column;  // the hat matrix: Σ_i q_i(k)·q_i(m) / |q_i|²
        Integer divisor = 1;
        for (int k = 0; k < window; ++k) {
            Fraction weight;
            for (std::size_t i = 0; i < basis.size(); ++i) {
                weight = weight + basis[i][k] * basis[i][m] / norms[i];
            }
            divisor = leastCommonMultiple(divisor, weight.denominator());
            column.push_back(weight);
        }
        std::vector<std::int64_t> numerators;
        // A second pass is needed because the divisor is final only once the whole column has been
        // seen.
        for (const Fraction& weight : column) {
            numerators.push_back(
                narrowed(checkedProduct(weight.numerator(), divisor / weight.denominator())));
        }
        weights.numerators.push_back(std::move(numerators));
        weights.divisors.push_back(narrowed(divisor));
    }
    return weights;
}

}  // namespace smoothing_weights
