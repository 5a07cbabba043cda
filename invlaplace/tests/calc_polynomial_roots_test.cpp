#include <gtest/gtest.h>

#include <algorithm>
#include <complex>
#include <string>
#include <vector>

#include "invlaplace/calc/polynomial_roots.h"

namespace invlaplace {
namespace {

constexpr int iterationLimit = 200;
constexpr int digits = 18;

PolynomialRoots rootsOf(const std::vector<long double>& poly, int iterations = iterationLimit) {
    return findPolynomialRoots(static_cast<int>(poly.size()) - 1, iterations, digits, poly);
}

// Expected roots by their stored index: element k − 1 is root k.
struct StoredRootsCase {
    std::string name;
    std::vector<long double> poly;
    std::vector<long double> re;
    std::vector<long double> im;
};

void PrintTo(const StoredRootsCase& c, std::ostream* os) { *os << c.name; }

class StoredRoots : public testing::TestWithParam<StoredRootsCase> {};

TEST_P(StoredRoots, AreStoredFromTheTopIndexDown) {
    const StoredRootsCase& c = GetParam();
    const PolynomialRoots roots = rootsOf(c.poly);
    EXPECT_EQ(roots.fault, FloatingPointFault::None);
    for (std::size_t k = 0; k < c.re.size(); ++k) {
        EXPECT_NEAR(roots.re[k], c.re[k], 1e-18L) << "root " << k + 1;
        EXPECT_NEAR(roots.im[k], c.im[k], 1e-18L) << "root " << k + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoredRoots,
    testing::Values(
        // Both zero roots come from the vanishing constant term, with no iteration.
        StoredRootsCase{"TwoZeroRoots", {1, 0, 0}, {0, 0}, {0, 0}},
        // The starting factor is the polynomial itself; the larger root goes to the top index.
        StoredRootsCase{"StartingFactorExact", {1, 3, 2}, {-1, -2}, {0, 0}},
        StoredRootsCase{"ComplexPair", {1, 2, 5}, {-1, -1}, {-2, 2}},
        // A zero root, then p = 0 is raised to 1e-18: the pair's real part is −5e-19.
        StoredRootsCase{
            "ZeroRootAndImaginaryPair", {1, 0, 1, 0}, {-5e-19L, -5e-19L, 0}, {-1, 1, 0}}),
    [](const testing::TestParamInfo<StoredRootsCase>& info) { return info.param.name; });

// The zero test weighs the constant term against the polynomial's other terms at the root
// size it implies: (s + 0.0001)^5 has a constant term of 1e-20 and no zero root (the finder
// spreads its five copies by some 10% of their size), while s(s + 1)(s + 2) with a constant term
// of 1e-40 left by rounding has one.
TEST(PolynomialRoots, ASmallConstantTermIsAZeroRootOnlyAgainstTheOtherTerms) {
    const PolynomialRoots small = rootsOf({1, 5e-4L, 1e-7L, 1e-11L, 5e-16L, 1e-20L});
    for (int k = 0; k < 5; ++k) {
        EXPECT_NE(small.re[k], 0) << k;
        EXPECT_NEAR(std::abs(std::complex<long double>(small.re[k], small.im[k]) + 1e-4L), 0, 1e-5L)
            << k;
    }
    const PolynomialRoots zero = rootsOf({1, 3, 2, 1e-40L});
    EXPECT_EQ(zero.re[2], 0);
    EXPECT_EQ(zero.im[2], 0);
}

TEST(PolynomialRoots, ZeroRootAndImaginaryPairCarryTheRaisedP) {
    const PolynomialRoots roots = rootsOf({1, 0, 1, 0});
    EXPECT_EQ(roots.re[0], -0.5L / 1e18L);
    EXPECT_EQ(roots.re[1], roots.re[0]);
}

// |A[2]/A[3]| = 150 exceeds |A[1]/A[0]| = 100.03, so the finder works on the reversed polynomial
// (roots 100, 50, 0.01) and turns every root back. Its first factor there holds 0.01 and 100:
// turned back, the larger root 100 goes to index 3 and 0.01 to index 2; the remaining 50 gives
// 0.02 at index 1. On the polynomial as given the order would differ.
TEST(PolynomialRoots, ReversedPolynomialGivesTheRootsOfTheInput) {
    const PolynomialRoots roots = rootsOf({1, -100.03L, 3.0002L, -0.02L});
    EXPECT_NEAR(roots.re[0], 0.02L, 1e-19L);
    EXPECT_NEAR(roots.re[1], 0.01L, 1e-19L);
    EXPECT_NEAR(roots.re[2], 100, 1e-16L);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(roots.im[k], 0);
}

// The ten roots of Wilkinson's polynomial of degree 10: (x − 1)…(x − 10).
const std::vector<long double> wilkinson10{1,       -55,      1320,     -18150,    157773, -902055,
                                           3416930, -8409500, 12753576, -10628640, 3628800};

TEST(PolynomialRoots, FindsAllRootsOfWilkinson10) {
    const PolynomialRoots roots = rootsOf(wilkinson10);
    std::vector<long double> found(roots.re.begin(), roots.re.begin() + 10);
    std::sort(found.begin(), found.end());
    for (int k = 0; k < 10; ++k) {
        EXPECT_NEAR(found[k], k + 1, 1e-11L);
        EXPECT_EQ(roots.im[k], 0);
    }
}

// With one iteration per attempt every attempt fails; the accuracy falls until the tests pass,
// so the search still ends with a root per index.
TEST(PolynomialRoots, FailedAttemptsRelaxTheAccuracyUntilTheSearchEnds) {
    const PolynomialRoots roots = rootsOf({1, 6, 11, 6}, 1);
    EXPECT_EQ(roots.fault, FloatingPointFault::None);
    std::vector<long double> found(roots.re.begin(), roots.re.begin() + 3);
    std::sort(found.begin(), found.end());
    EXPECT_NEAR(found[0], -3, 1e-3L);
    EXPECT_NEAR(found[1], -2, 1e-3L);
    EXPECT_NEAR(found[2], -1, 1e-3L);
}

TEST(PolynomialRoots, LeavesTheInputAlone) {
    const std::vector<long double> poly{2, -4, 6, -8};
    const std::vector<long double> copy = poly;
    rootsOf(poly);
    EXPECT_EQ(poly, copy);
}

// Where the old program stopped with a run-time error the search stops and names the fault.
struct FaultCase {
    std::string name;
    std::vector<long double> poly;
    int iterations;
    FloatingPointFault fault;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class Faults : public testing::TestWithParam<FaultCase> {};

TEST_P(Faults, StopTheSearch) {
    const FaultCase& c = GetParam();
    EXPECT_EQ(rootsOf(c.poly, c.iterations).fault, c.fault);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Faults,
    testing::Values(
        // Roots spread over twenty decades.
        FaultCase{
            "DivisionByZero",
            {1, -2000000010000.01000011L, 1.00000002000002000021e+24L, -1.00000100001002000021e+28L,
             1.00001000001000000035e+26L, -10000000000000000001.0L},
            iterationLimit,
            FloatingPointFault::DivisionByZero},
        FaultCase{"InvalidOperation",
                  {1, 100000000000.0L, -1e+24L, -9.99999999999999999979e+34L, -1e+26L},
                  iterationLimit,
                  FloatingPointFault::InvalidOperation},
        // No attempt can succeed: the accuracy is relaxed until 1/big overflows.
        FaultCase{"NoIterations", {1, 6, 11, 6}, 0, FloatingPointFault::Overflow}),
    [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

}  // namespace
}  // namespace invlaplace
