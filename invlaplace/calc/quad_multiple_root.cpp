/*
 * Repeated synthetic division at the current z gives the two Taylor coefficients for each Newton
 * step, at most eight.
 */
#include "invlaplace/calc/quad_multiple_root.h"

#include <array>

#include "invlaplace/calc/rational_function.h"

namespace invlaplace {

QuadComplex quadCentreOfMultipleRoot(std::span<const long double> poly, int n, QuadComplex z,
                                     int k) {
    constexpr int stepCount = 8;
    for (int step = 0; step < stepCount; ++step) {
        std::array<QuadComplex, maxDegree + 1> work{};
        for (int i = 0; i <= n; ++i) work[i] = {poly[i], 0};
        QuadComplex below, at;  // the Taylor coefficients of order k − 1 and k
        for (int j = 0; j <= k && j <= n; ++j) {
            for (int i = 1; i <= n - j; ++i) work[i] = work[i] + z * work[i - 1];
            if (j == k - 1) below = work[n - j];
            if (j == k) at = work[n - j];
        }
        // Also met when k > n, which leaves it at zero: z is returned as it stands.
        if (norm(at) == 0) break;
        // The derivatives are (k−1)!·below and k!·at; for k = 3, 2·below / (6·at).
        const QuadComplex correction = below / (Quad(k) * at);
        z = z - correction;
        // Both sides are squared magnitudes.
        if (norm(correction) <= quadRoundingUnit * quadRoundingUnit * norm(z)) break;
    }
    return z;
}

}  // namespace invlaplace
