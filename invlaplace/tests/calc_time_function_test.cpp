#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "invlaplace/calc/pole_grouping.h"
#include "invlaplace/calc/time_function_computation.h"
#include "invlaplace/calc/time_function_grid.h"
#include "invlaplace/tests/calc_test_problems.h"

namespace invlaplace {
namespace {

using test::problemOf;
using Complex = std::complex<long double>;

struct Term {
    long double coef, re, im;
    int power;
};

struct TransformCase {
    std::string name;
    std::vector<long double> a, b;
    std::vector<Term> terms;  // in the order of the result
};

void PrintTo(const TransformCase& c, std::ostream* os) { *os << c.name; }

class Transforms : public testing::TestWithParam<TransformCase> {};

TEST_P(Transforms, GiveTheTermsInOrder) {
    const TransformCase& c = GetParam();
    const InverseTransform result = computeTimeFunction(problemOf(c.a, c.b));
    ASSERT_TRUE(result.ok());
    const TimeFunction& f = result.function;
    for (std::size_t j = 0; j < c.terms.size(); ++j) {
        SCOPED_TRACE("term " + std::to_string(j + 1));
        EXPECT_NEAR(f.coef[j], c.terms[j].coef, 1e-8L * (1 + std::fabs(c.terms[j].coef)));
        EXPECT_NEAR(f.re[j], c.terms[j].re, 1e-8L);
        EXPECT_NEAR(f.im[j], c.terms[j].im, 1e-8L);
        EXPECT_EQ(f.power[j], c.terms[j].power);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Transforms,
    testing::Values(
        TransformCase{"SimplePole", {1}, {1, 1}, {{1, -1, 0, 0}}},
        TransformCase{"DoublePole", {1}, {1, 2, 1}, {{0, -1, 0, 0}, {1, -1, 0, 1}}},
        // Equal real parts stay in the finder's order: the sine (im −1) comes first.
        TransformCase{"Sine", {1}, {1, 0, 1}, {{1, 0, -1, 0}, {0, 0, 1, 0}}},
        TransformCase{"Cosine", {1, 0}, {1, 0, 1}, {{0, 0, -1, 0}, {1, 0, 1, 0}}},
        TransformCase{"Integrator", {1}, {1, 0}, {{1, 0, 0, 0}}},
        // (s+3)/((s+1)²(s²+4))
        TransformCase{"MixedPoles",
                      {1, 3},
                      {1, 2, 5, 8, 4},
                      {{-0.02L, 0, -2, 0}, {-0.36L, 0, 2, 0}, {0.36L, -1, 0, 0}, {0.4L, -1, 0, 1}}},
        // 1/(s²+2s+5)²
        TransformCase{"RepeatedComplexPair",
                      {1},
                      {1, 4, 14, 20, 25},
                      {{0.0625L, -1, -2, 0}, {0, -1, 2, 0}, {0, -1, -2, 1}, {-0.125L, -1, 2, 1}}},
        // (s+1)²/(s+1)⁴ = 1/(s+1)²: the four copies share one pole.
        TransformCase{"FourfoldPoleWithCancellingNumerator",
                      {1, 2, 1},
                      {1, 4, 6, 4, 1},
                      {{0, -1, 0, 0}, {1, -1, 0, 1}, {0, -1, 0, 2}, {0, -1, 0, 3}}},
        // 1/(s+3)⁴: the finder's copies form a chain whose ends are further apart than the
        // tolerance; as one group they give t³·e^(−3t)/6.
        TransformCase{"FourfoldPoleSpreadWiderThanTheTolerance",
                      {1},
                      {1, 12, 54, 108, 81},
                      {{0, -3, 0, 0}, {0, -3, 0, 1}, {0, -3, 0, 2}, {1.0L / 6, -3, 0, 3}}},
        // Poles −1 ± 0.00006i are real to the computation: a double pole, f ≈ t·e^(−t).
        TransformCase{"PairWithAnImaginaryPartWithinTheTolerance",
                      {1},
                      {1, 2, 1.0000000036L},
                      {{0, -1, 0, 0}, {1, -1, 0, 1}}},
        // 1/(s+0.0001)^5: a constant term of 1e-20 is no zero root; f = t^4·e^(−0.0001t)/24.
        TransformCase{"FivefoldSmallPole",
                      {1},
                      {1, 5e-4L, 1e-7L, 1e-11L, 5e-16L, 1e-20L},
                      {{0, -1e-4L, 0, 0},
                       {0, -1e-4L, 0, 1},
                       {0, -1e-4L, 0, 2},
                       {0, -1e-4L, 0, 3},
                       {1.0L / 24, -1e-4L, 0, 4}}},
        // 1/((s+1)(s+1.0002)): 0.0002 apart, two distinct poles.
        TransformCase{"ClosePolesStayDistinct",
                      {1},
                      {1, 2.0002L, 1.0002L},
                      {{5000, -1, 0, 0}, {-5000, -1.0002L, 0, 0}}}),
    [](const testing::TestParamInfo<TransformCase>& info) { return info.param.name; });

TEST(Transforms, ImaginaryPoleKeepsTheRaisedRealPart) {
    const TimeFunction f = computeTimeFunction(problemOf({1, 0}, {1, 0, 1})).function;
    EXPECT_EQ(f.re[0], -0.5L / 1e18L);
    EXPECT_EQ(f.coef[0], f.re[0]);  // the sine term of s/(s²+1) gets the pole's real part
}

TEST(PoleGrouping, PolesCloserThanTheToleranceAreOneRepeatedPole) {
    std::vector<long double> re{-1, -1.00005L, -1.0002L};
    std::vector<long double> im{0, 0, 0};
    const auto power = repeatedPolePowers(3, re, im);
    EXPECT_EQ(power[0], 0);
    EXPECT_EQ(power[1], 1);
    EXPECT_EQ(power[2], 0);
}

// Below a magnitude of 1 the tolerance is relative: 1e-4 of the larger magnitude.
TEST(PoleGrouping, SmallPolesAreOneOnlyWhenCloseForTheirSize) {
    struct Pair {
        long double p, q;
        bool same;
    };
    for (const Pair& c : {Pair{-1e-5L, -5e-5L, false}, Pair{-1e-5L, -1.00005e-5L, true},
                          Pair{-1e-5L, -1.0002e-5L, false}, Pair{-0.5L, -0.50004L, true},
                          Pair{-0.5L, -0.50006L, false}, Pair{0, 0, true}, Pair{0, -1e-12L, false},
                          Pair{-2, -2.00009L, true}}) {
        std::vector<long double> re{c.p, c.q};
        std::vector<long double> im{0, 0};
        EXPECT_EQ(repeatedPolePowers(2, re, im)[1], c.same ? 1 : 0) << c.p << " " << c.q;
    }
    // A small pair keeps its imaginary part, which the absolute tolerance would have cleared.
    std::vector<long double> re{-1e-5L, -1e-5L};
    std::vector<long double> im{2e-5L, -2e-5L};
    mergeRepeatedPoles(2, re, im);
    EXPECT_EQ(im[0], 2e-5L);
}

TEST(PoleGrouping, CopiesOfARepeatedPoleShareTheirMean) {
    // A threefold real pole spread by the finder, a pole of its own, and a pair of copies of −2i.
    std::vector<long double> re{-0.99999L, -1, -1, -1.00001L, -1.5L, -3, -3};
    std::vector<long double> im{0, 2e-5L, -2e-5L, 0, 0, -2.00002L, -1.99998L};
    mergeRepeatedPoles(7, re, im);
    EXPECT_EQ(re, (std::vector<long double>{-1, -1, -1, -1, -1.5L, -3, -3}));
    for (int j = 0; j < 5; ++j) EXPECT_EQ(im[j], 0) << j;
    EXPECT_NEAR(im[5], -2, 1e-18L);
    EXPECT_EQ(im[6], im[5]);
}

TEST(PoleGrouping, SortSwapsTheLargestRealPartForward) {
    std::vector<long double> re{-3, 1, -3, 2};
    std::vector<long double> im{1, 0, -1, 5};
    sortRootsByRealPart(4, re, im);
    EXPECT_EQ(re, (std::vector<long double>{2, 1, -3, -3}));
    // Equal real parts are never exchanged with each other, but a swap may carry one past another.
    EXPECT_EQ(im, (std::vector<long double>{5, 0, -1, 1}));
}

TEST(ComputeTimeFunction, ClosePolesBecomeATermWithT) {
    const TimeFunction f = computeTimeFunction(problemOf({1}, {1, 2.00005L, 1.00005L})).function;
    EXPECT_EQ(f.power[0], 0);
    EXPECT_EQ(f.power[1], 1);
}

TEST(ComputeTimeFunction, RefusesWhatIsNotStrictlyProper) {
    EXPECT_TRUE(computeTimeFunction(problemOf({1, 0}, {1, 1})).failed);
    EXPECT_TRUE(computeTimeFunction(problemOf({1}, {1e-11L, 1})).failed);
    EXPECT_TRUE(computeTimeFunction(problemOf({1e-11L}, {1, 1})).failed);
}

// Poles −10^k, k = −4..5: each term comes from its own pole, whatever the others' scale.
TEST(ComputeTimeFunction, PolesOverNineDecadesGiveTheirPartialFractions) {
    test::Polynomial b{1};
    for (int k = -4; k <= 5; ++k) b = test::multiply(b, {1, std::pow(10.0L, k)});
    const InverseTransform result = computeTimeFunction(problemOf({1}, b));
    ASSERT_TRUE(result.accurate()) << result.checkError;
    for (int j = 0; j < 10; ++j) {
        const long double pole = -std::pow(10.0L, j - 4);
        long double residue = 1;
        for (int i = 0; i < 10; ++i) {
            if (i != j) residue /= pole + std::pow(10.0L, i - 4);
        }
        EXPECT_NEAR(result.function.re[j], pole, 1e-17L * std::fabs(pole)) << j;
        EXPECT_NEAR(result.function.coef[j], residue, 1e-15L * std::fabs(residue)) << j;
    }
}

// Bairstow's search divides by zero on roots spread over twenty decades; the simultaneous
// iteration takes over, and the result comes with its check instead of a fault (a check that
// ran: one that overflows reports the largest value).
TEST(ComputeTimeFunction, FindsTheRootsWhereTheBairstowSearchFaults) {
    const InverseTransform result = computeTimeFunction(problemOf(
        {1},
        {1, -2000000010000.01000011L, 1.00000002000002000021e+24L, -1.00000100001002000021e+28L,
         1.00001000001000000035e+26L, -10000000000000000001.0L}));
    EXPECT_EQ(result.fault, FloatingPointFault::None);
    EXPECT_TRUE(result.ok());
    EXPECT_LT(result.checkError, std::numeric_limits<long double>::max());
}

// Degrees 1..20, roots of magnitude 1e-3..1e3 (a tenth of them repeated up to four times, real
// and complex, stable and not): the computation never stops on a floating-point fault, where
// Bairstow's search alone overflows on (s + 1)^16 already.
TEST(ComputeTimeFunction, NoDenominatorWithRootsFromAThousandthToAThousandFaults) {
    std::mt19937_64 random(13);
    std::uniform_real_distribution<long double> uniform(0, 1);
    for (int c = 0; c < 600; ++c) {
        const int n = 1 + c % 20;
        test::Polynomial b{1};
        int degree = 0;
        while (degree < n) {
            const long double size = std::pow(10.0L, -3 + 6 * uniform(random));
            const int copies =
                uniform(random) < 0.1L ? 2 + static_cast<int>(3 * uniform(random)) : 1;
            const bool pair = uniform(random) < 0.5L;
            const Complex p = std::polar(size, std::numbers::pi_v<long double> * uniform(random));
            for (int k = 0; k < copies && degree < n; ++k) {
                if (pair && degree + 2 <= n) {
                    b = test::multiply(b, {1, -2 * p.real(), std::norm(p)});
                    degree += 2;
                } else {
                    b = test::multiply(b, {1, -p.real()});
                    degree += 1;
                }
            }
        }
        const InverseTransform result = computeTimeFunction(problemOf({1}, b));
        ASSERT_EQ(result.fault, FloatingPointFault::None) << "case " << c;
        EXPECT_TRUE(result.ok()) << "case " << c;
    }
}

TEST(ComputeTimeFunction, LeavesNoFaultFlagsBehind) {
    computeTimeFunction(problemOf({1}, {1, 0, 1}));
    const FaultWatch outer;
    {
        const FaultWatch inner;
        volatile long double zero = 0;
        volatile long double quotient = 1 / zero;
        static_cast<void>(quotient);
        EXPECT_EQ(inner.fault(), FloatingPointFault::DivisionByZero);
    }
    EXPECT_EQ(outer.fault(), FloatingPointFault::DivisionByZero);  // seen by the outer watch too
}

TimeFunction oneTerm(long double coef, long double re, long double im, int power) {
    TimeFunction f;
    f.coef[0] = coef;
    f.re[0] = re;
    f.im[0] = im;
    f.power[0] = static_cast<std::int16_t>(power);
    return f;
}

TEST(EvaluateTimeFunction, CutsOffRatesBeyondAHundred) {
    // re·t = 150: 1e20 replaces t^power·e^(re·t); the trigonometric factor still applies.
    EXPECT_EQ(evaluateTimeFunction(oneTerm(2, 75, 0, 3), 1, 2), 2e20L);
    EXPECT_NEAR(evaluateTimeFunction(oneTerm(2, 75, 1, 3), 1, 2), 2e20L * std::cos(2.0L), 1e6L);
    EXPECT_EQ(evaluateTimeFunction(oneTerm(2, -75, 0, 3), 1, 2), 0);
}

TEST(EvaluateTimeFunction, WritesEachKindOfTerm) {
    const long double t = 0.7L;
    EXPECT_NEAR(evaluateTimeFunction(oneTerm(3, -0.5L, 2, 0), 1, t),
                3 * std::exp(-0.5L * t) * std::cos(2 * t), 1e-18L);
    EXPECT_NEAR(evaluateTimeFunction(oneTerm(3, -0.5L, -2, 2), 1, t),
                3 * t * t * std::exp(-0.5L * t) * std::sin(2 * t), 1e-18L);
    // |im| up to 0.00001 has no oscillating factor.
    EXPECT_NEAR(evaluateTimeFunction(oneTerm(3, 0, 0.00001L, 1), 1, t), 3 * t, 1e-18L);
}

// Rotation per step gives what the point evaluation gives, also where a term is cut off or
// replaced by the 1e20 stand-in, over more steps than one anchoring covers.
TEST(TimeFunctionGrid, AgreesWithThePointEvaluation) {
    TimeFunction f;
    const long double terms[][4] = {{2, -1, 0, 0},    {-1, -0.5L, 3, 1}, {0.5L, -0.5L, -3, 1},
                                    {1, 0.3L, -7, 2}, {3, -40, 0, 0},    {1e-3L, 2, 0.000005L, 0}};
    for (int j = 0; j < 6; ++j) {
        f.coef[j] = terms[j][0];
        f.re[j] = terms[j][1];
        f.im[j] = terms[j][2];
        f.power[j] = static_cast<std::int16_t>(terms[j][3]);
    }
    const long double step = 0.0375L;
    TimeFunctionGrid grid(f, 6, 0.1L, step);
    for (int k = 0; k < 2000; ++k) {
        const long double t = 0.1L + k * step;  // to t = 75: the e^(2t) term beyond its cut-off
        const long double expected = evaluateTimeFunction(f, 6, t);
        const CheckedValue value = grid.next();
        ASSERT_EQ(value.fault, FloatingPointFault::None);
        EXPECT_NEAR(value.value, expected, 1e-15L * (1 + std::fabs(expected))) << t;
    }
}

TEST(EvaluateTimeFunction, InFullHasNoCutOffAndReportsOverflow) {
    EXPECT_NEAR(evaluateTimeFunctionInFull(oneTerm(2, 75, 0, 0), 1, 2).value, 2 * std::exp(150.0L),
                1e-15L * std::exp(150.0L));
    EXPECT_EQ(evaluateTimeFunctionInFull(oneTerm(1, 20000, 0, 0), 1, 1).fault,
              FloatingPointFault::Overflow);
    EXPECT_EQ(evaluateTimeFunctionInFull(oneTerm(1, -1, 0, 0), 1, 1).fault,
              FloatingPointFault::None);
}

}  // namespace
}  // namespace invlaplace
