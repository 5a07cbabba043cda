// Roots of the second- and third-order characteristic equations.

#include <gtest/gtest.h>
#include <cmath>
#include <complex>

#include "firno/ident/lower_order_parameters.h"
#include "firno/ident/third_order_parameters.h"
#include "platform/testing/case_name.h"

namespace firno {
namespace {

using Complex = std::complex<double>;

// With `s3` left out, S3 is 0, so the cubic term in `residual` vanishes and the same check serves
// both orders.
ModelParameters areas(double s1, double s2, double s3 = 0) {
    ModelParameters m;
    m.S1 = s1;
    m.S2 = s2;
    m.S3 = s3;
    return m;
}

// Puts `p` into S3·p³ + S2·p² + S1·p + 1 and returns the magnitude, which is 0 at an exact root.
// With S1 = 3, S2 = 2 and p = -0.5 the terms are 0.5 - 1.5 + 1 = 0.
double residual(const ModelParameters& m, Complex p) {
    return std::abs(m.S3 * p * p * p + m.S2 * p * p + m.S1 * p + 1.0);
}

// With `om` 0 the two roots are real and stand in `rootA` and `rootB`. Otherwise they are rootA ±
// om·i and `rootB` is expected to be 0: S1 = S2 = 2 gives -0.5 ± 0.5i.
struct QuadraticCase {
    double s1, s2;
    double rootA, rootB, om;
};

class QuadraticTest : public ::testing::TestWithParam<QuadraticCase> {};

TEST_P(QuadraticTest, RootsAsListed) {
    const QuadraticCase c = GetParam();
    ModelParameters m = areas(c.s1, c.s2);
    solveSecondOrder(m);
    EXPECT_NEAR(m.rootA, c.rootA, 1e-12);
    EXPECT_NEAR(m.rootB, c.rootB, 1e-12);
    EXPECT_NEAR(m.OM, c.om, 1e-12);
    // Covers the real root when OM is 0 and the upper complex root otherwise. The lower one needs
    // no check, because the coefficients are real and the conjugate is then a root too.
    EXPECT_LT(residual(m, {m.rootA, m.OM}), 1e-12);
}

// The order of the real roots matters here: 2p² + 3p + 1 = (2p + 1)(p + 1) must give -0.5 as
// `rootA` and -1 as `rootB`.
INSTANTIATE_TEST_SUITE_P(Cases, QuadraticTest,
                         ::testing::Values(QuadraticCase{3, 2, -0.5, -1, 0},
                                           QuadraticCase{2, 2, -0.5, 0, 0.5},
                                           QuadraticCase{4, 4, -0.5, -0.5, 0}),
                         [](const auto& info) {
                             return platform::testing::caseName(info.index, "");
                         });  // DK2 = 0

struct CubicRoots {
    const char* name;
    double s1, s2, s3;
    CubicCase solution;
    std::vector<Complex> roots;  // complex roots listed once, with their positive imaginary part
};

class CubicTest : public ::testing::TestWithParam<CubicRoots> {};

// A nonzero OM marks a complex pair: only its upper member is returned, beside the real `rootC`,
// and `rootB` is left out. Otherwise three real roots come back, repeated ones included.
std::vector<Complex> solvedRoots(const ModelParameters& m) {
    if (m.OM != 0) return {{m.rootA, m.OM}, {m.rootC, 0}};
    return {{m.rootA, 0}, {m.rootB, 0}, {m.rootC, 0}};
}

TEST_P(CubicTest, RootsAsListed) {
    const CubicRoots c = GetParam();
    ModelParameters m = areas(c.s1, c.s2, c.s3);
    EXPECT_EQ(solveThirdOrder(m), c.solution);
    const std::vector<Complex> found = solvedRoots(m);
    // The sizes differ between a complex pair (2) and real roots (3), so a repeated root must be
    // listed as often as it occurs.
    ASSERT_EQ(found.size(), c.roots.size());
    // Roots are matched in any order and within a relative tolerance, about 3.3e-8 for -1/30. A
    // match does not use up a found root, so multiplicity is not compared.
    for (Complex expected : c.roots) {
        const bool present = std::any_of(found.begin(), found.end(), [&](Complex root) {
            return std::abs(root - expected) < 1e-6 * std::abs(expected);
        });
        EXPECT_TRUE(present) << "root " << expected;
    }
    // The trigonometric solution uses the program's π = 3.141592, good to about 1e-6.
    for (Complex root : found) EXPECT_LT(residual(m, root), 1e-6) << root;
}

// The coefficients come from multiplying out factors. SlowLags is (10p + 1)(20p + 1)(30p + 1): S1
// = 60, S2 = 200 + 300 + 600 = 1100 and S3 = 6000.
INSTANTIATE_TEST_SUITE_P(
    Cases, CubicTest,
    ::testing::Values(
        CubicRoots{"ThreeLags", 6, 11, 6, CubicCase::ThreeReal, {-1, -1.0 / 3, -0.5}},
        CubicRoots{"TripleRoot", 3, 3, 1, CubicCase::Repeated, {-1, -1, -1}},
        CubicRoots{"ComplexPairPpositive",
                   2,
                   2,
                   1,
                   CubicCase::ComplexPairPpos,
                   {{-0.5, std::sqrt(3.0) / 2}, -1}},
        // (p + 1)²(2p + 1): a double and a single root.
        CubicRoots{"DoubleRoot", 4, 5, 2, CubicCase::Repeated, {-1, -1, -0.5}},
        // Slow lags: DK3 is about 1e-13, yet the roots are far apart.
        CubicRoots{"SlowLags", 60, 1100, 6000, CubicCase::ThreeReal, {-0.1, -0.05, -1.0 / 30}},
        // (p + 1)(80p² + 16p + 1): P < 0 and DK3 > 0.
        CubicRoots{
            "ComplexPairPnegative", 17, 96, 80, CubicCase::ComplexPairPneg, {{-0.1, 0.05}, -1}},
        // S2² = 3·S1·S3 makes P = 0.
        CubicRoots{"Pzero",
                   2,
                   3,
                   1.5,
                   CubicCase::ComplexPairP0,
                   {{-0.3075942183280194, 0.621931724120688}, -1.3848115633439613}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace firno
