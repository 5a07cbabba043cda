#include "invlaplace/calc/pole_grouping.h"

#include <cmath>
#include <utility>

namespace invlaplace {
namespace {

bool samePole(std::span<const long double> re, std::span<const long double> im, int i, int j) {
    return std::fabs(re[i] - re[j]) < kPoleTolerance && std::fabs(im[i] - im[j]) < kPoleTolerance;
}

// The index of the first pole of each pole's group (its own for a pole met first).
std::array<int, kMaxDegree> groupLeaders(int n, std::span<const long double> re,
                                         std::span<const long double> im) {
    std::array<int, kMaxDegree> leader{};
    for (int j = 0; j < n; ++j) {
        leader[j] = j;
        for (int i = 0; i < j; ++i) {
            if (samePole(re, im, i, j)) {
                leader[j] = leader[i];
                break;
            }
        }
    }
    return leader;
}

}  // namespace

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
            if (samePole(re, im, i, j)) ++power[j];
        }
    }
    return power;
}

void mergeRepeatedPoles(int n, std::span<long double> re, std::span<long double> im) {
    const std::array<int, kMaxDegree> leader = groupLeaders(n, re, im);
    std::array<long double, kMaxDegree> reSum{}, imSum{};
    std::array<int, kMaxDegree> count{};
    for (int j = 0; j < n; ++j) {
        reSum[leader[j]] += re[j];
        imSum[leader[j]] += im[j];
        ++count[leader[j]];
    }
    for (int j = 0; j < n; ++j) {
        re[j] = reSum[leader[j]] / count[leader[j]];
        im[j] = imSum[leader[j]] / count[leader[j]];
        if (std::fabs(im[j]) <= kPoleTolerance) im[j] = 0;
    }
}

}  // namespace invlaplace
