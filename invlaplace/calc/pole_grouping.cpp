#include "invlaplace/calc/pole_grouping.h"

#include <cmath>
#include <utility>

namespace invlaplace {

void sortRootsByRealPart(int n, std::span<long double> re, std::span<long double> im) {
    for (int i = 0; i < n - 1; ++i) {
        int best = i;
        for (int j = i + 1; j < n; ++j) {
            if (re[j] > re[best]) best = j;
        }
        if (best > i) {
            std::swap(re[i], re[best]);
            std::swap(im[i], im[best]);
        }
    }
}

std::array<std::int16_t, kMaxDegree> repeatedPolePowers(int n, std::span<const long double> re,
                                                        std::span<const long double> im) {
    std::array<std::int16_t, kMaxDegree> power{};
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < j; ++i) {
            if (std::fabs(re[i] - re[j]) < kPoleTolerance &&
                std::fabs(im[i] - im[j]) < kPoleTolerance) {
                ++power[j];
            }
        }
    }
    return power;
}

}  // namespace invlaplace
