/*
 * Reduces the approximation errors to three figures in two passes, because the deviation needs the
 * finished mean.
 */
#include "firno/ident/error_statistics.h"

#include <algorithm>
#include <cmath>

namespace firno {

void computeErrorStatistics(LabState& state) {
    const int n = state.ordinateCount;
    const Ordinates& e = state.approximationErrors;
    double sum = 0, largest = 0;
    for (int i = 0; i < n; ++i) {
        sum += e[i];
        largest = std::max(largest, std::abs(e[i]));
    }
    const double mean = sum / n;
    double squares = 0;
    for (int i = 0; i < n; ++i) squares += (e[i] - mean) * (e[i] - mean);
    state.errors.meanError = mean;
    // Dividing by n - 1 gives the sample deviation; errors 1 and 3 have mean 2 and deviation
    // sqrt(2).
    state.errors.errorDeviation = n > 1 ? std::sqrt(squares / (n - 1)) : 0;
    state.errors.maxAbsError = largest;
}

}  // namespace firno
