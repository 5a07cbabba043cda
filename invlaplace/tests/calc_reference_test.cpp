// f(t) of hard cases and of random families of separated poles against a 50-digit reference
// that finds no poles: the Markov series of N/D from the very coefficients the computation
// gets, or, for poles over many decades, the exact partial fractions of the chosen poles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <iostream>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "invlaplace/calc/time_function_computation.h"
#include "invlaplace/tests/calc_precise_reference.h"
#include "invlaplace/tests/calc_test_problems.h"

namespace invlaplace {
namespace {

using Complex = std::complex<long double>;
using test::multiply;
using test::Polynomial;
using test::problemOf;

constexpr int timeCount = 21;

// Both members of a complex pair listed.
Polynomial denominatorOf(const std::vector<Complex>& poles) {
    Polynomial d{1};
    for (Complex p : poles) {
        if (p.imag() > 0) d = multiply(d, {1, -2 * p.real(), std::norm(p)});
        if (p.imag() == 0) d = multiply(d, {1, -p.real()});
    }
    return d;
}

std::vector<Complex> repeated(Complex p, int times) {
    std::vector<Complex> poles;
    for (int k = 0; k < times; ++k) {
        poles.push_back(p);
        if (p.imag() != 0) poles.push_back(std::conj(p));
    }
    return poles;
}

std::vector<Complex> join(std::vector<Complex> a, const std::vector<Complex>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Case {
    std::string name;
    Polynomial numerator;
    std::vector<Complex> poles;
    long double timeSpan;
    long double tolerance;          // on the relative error of f; 0: the goal max(1e-13, 1e-16·κ)
    bool partialFractions = false;  // reference from the chosen poles, not the series
    bool flagged = false;           // the check cannot vouch for the result
};

struct Measured {
    long double error = 0;  // max |f − reference| / max |reference|
    long double kappa = 0;  // max Σ|term| / max |f|: the problem's own condition
    long double check = 0;
    bool accurate = false;
    bool precise = false;  // computed again in quadruple precision
};

long double termMagnitude(const TimeFunction& f, int j, long double t) {
    TimeFunction one;
    one.coef[0] = f.coef[j];
    one.re[0] = f.re[j];
    one.im[0] = f.im[j];
    one.power[0] = f.power[j];
    return std::fabs(evaluateTimeFunction(one, 1, t));
}

// Every complex group has its conjugate group of the same size.
void expectConjugateGroups(const TimeFunction& f, int n, const std::string& name) {
    for (int j = 0; j < n; ++j) {
        int same = 0, conjugate = 0;
        for (int i = 0; i < n; ++i) {
            same += f.re[i] == f.re[j] && f.im[i] == f.im[j];
            conjugate += f.re[i] == f.re[j] && f.im[i] == -f.im[j];
        }
        if (f.im[j] != 0) {
            EXPECT_EQ(same, conjugate) << name << ": pole " << f.re[j] << " " << f.im[j];
        }
    }
}

Measured measure(const Case& c) {
    const Polynomial denominator = denominatorOf(c.poles);
    const RationalFunction problem = problemOf(c.numerator, denominator);
    const InverseTransform result = computeTimeFunction(problem);
    EXPECT_TRUE(result.ok()) << c.name;
    expectConjugateGroups(result.function, problem.n, c.name);
    std::vector<long double> times;
    for (int i = 0; i < timeCount; ++i) times.push_back(c.timeSpan * i / (timeCount - 1));
    const std::vector<long double> reference =
        c.partialFractions ? test::partialFractionReference(c.numerator, 1, c.poles, times)
                           : test::markovReference(c.numerator, denominator, times);
    long double difference = 0, largest = 0, terms = 0;
    for (int i = 0; i < timeCount; ++i) {
        const long double f =
            evaluateResult(result.function, result.precise, problem.n, times[i], true).value;
        difference = std::max(difference, std::fabs(f - reference[i]));
        largest = std::max(largest, std::fabs(reference[i]));
        long double sum = 0;
        for (int j = 0; j < problem.n; ++j) sum += termMagnitude(result.function, j, times[i]);
        terms = std::max(terms, sum);
    }
    return {difference / largest, terms / largest, result.checkError, result.accurate(),
            result.precise.has_value()};
}

long double goal(const Measured& m) { return std::max(1e-13L, 1e-16L * m.kappa); }

// Every result the check lets pass is within 1e-6; every worse one is flagged.
void expectCheckAgrees(const Measured& m, const std::string& name) {
    if (m.accurate) {
        EXPECT_LE(m.error, checkTolerance) << name;
    }
    if (m.error > checkTolerance) {
        EXPECT_FALSE(m.accurate) << name;
    }
}

std::vector<Complex> realPoles(std::initializer_list<long double> values) {
    std::vector<Complex> poles;
    for (long double v : values) poles.emplace_back(v, 0);
    return poles;
}

std::vector<Complex> wilkinson(int n) {
    std::vector<Complex> poles;
    for (int k = 1; k <= n; ++k) poles.emplace_back(k, 0);
    return poles;
}

std::vector<Complex> shiftedWilkinson(int first) {
    std::vector<Complex> poles;
    for (int k = first; k < first + 20; ++k) poles.emplace_back(k, 0);
    return poles;
}

Polynomial derivativeOf(const Polynomial& p) {
    Polynomial d;
    const int n = static_cast<int>(p.size()) - 1;
    for (int k = 0; k < n; ++k) d.push_back(p[k] * (n - k));
    return d;
}

std::vector<Complex> decades(int first, int last) {
    std::vector<Complex> poles;
    for (int k = first; k <= last; ++k) poles.emplace_back(-std::pow(10.0L, k), 0);
    return poles;
}

// Within 1e-9 for the repeated poles; the two close poles are one repeated pole (5e-5) or two
// poles (1e-4) as the grouping rule says, with its small error of principle.
const Case hardCases[] = {
    {"768/(s2+6s+25)2", {768}, repeated({-3, 4}, 2), 5, 1e-9L},
    {"1/(s3(s+2))", {1}, join(repeated(0, 3), realPoles({-2})), 10, 1e-9L},
    {"(s2+s+1)/(s3-5s2+8s-4)", {1, 1, 1}, join(realPoles({1}), repeated(2, 2)), 3, 1e-9L},
    {"(s+1)^5", {1}, repeated(-1, 5), 20, 1e-9L},
    {"(s+10)^4", {1, 2}, repeated(-10, 4), 2, 1e-9L},
    {"(s+100)^3", {1}, repeated(-100, 3), 0.2L, 1e-9L},
    {"(s+1)^2(s+2)^3", {1, 0, 3}, join(repeated(-1, 2), repeated(-2, 3)), 15, 1e-9L},
    {"(s2+1)^3", {1}, repeated({0, 1}, 3), 20, 1e-9L},
    {"(s+1)^20", {1}, repeated(-1, 20), 30, 1e-9L},
    // Tenfold pairs: their copies spread a few hundredths wide, next to the conjugate's.
    {"(s2+s+1)^10", {1}, repeated({-0.5L, std::sqrt(0.75L)}, 10), 40, 1e-9L},
    {"(s2+2s+5)^10", {1}, repeated({-1, 2}, 10), 20, 1e-9L},
    {"(s2+1)^10", {1}, repeated({0, 1}, 10), 20, 1e-9L},
    // Two tenfold poles: over 0..3, where the graph opens, f is the small difference of terms
    // 1e15 times larger, which extended precision cannot sum; computed again in quadruple
    // precision, right and vouched for.
    {"(s+1)^10(s+2)^10", {1}, join(repeated(-1, 10), repeated(-2, 10)), 3, 1e-12L},
    {"Wilkinson 10", {1}, wilkinson(10), 2, 0},
    // Its poles are ill-conditioned in the rounded coefficients; Newton's steps on the
    // polynomial in twice the precision give the roots of these very coefficients.
    {"Wilkinson 20", {1}, wilkinson(20), 1, 0},
    // (s − 10)…(s − 29): in extended precision its roots are those of a polynomial a few ulps
    // away, O(1) from those of these very coefficients, and over 0..3.4 (the graph's window)
    // f was off by 4e-6, flagged; the check's failure has the roots found again in quadruple
    // precision, and f is right (2e-17 there against a 140-digit series).
    {"poles 10..29", {1}, shiftedWilkinson(10), 1, 0},
    // N = D′: f = e^t + e^(2t) + … + e^(20t), every residue 1.
    {"Wilkinson 20, N = D'", derivativeOf(denominatorOf(wilkinson(20))), wilkinson(20), 1, 0},
    {"decades 1e-4..1e5", {1}, decades(-4, 5), 5e4L, 0, true},
    {"two poles 1e-4 apart", {1}, realPoles({-1, -1.0001L}), 30, 1e-7L},
    {"two poles 5e-5 apart", {1}, realPoles({-1, -1.00005L}), 30, 1e-7L},
    // Distinct, though closer than 1e-4: small poles are merged relative to their size.
    {"poles 1e-5 and 5e-5", {1}, realPoles({-1e-5L, -5e-5L}), 1e5L, 1e-12L, true},
    {"poles 0.01 and 0.01002", {1}, realPoles({-0.01L, -0.01002L}), 1e3L, 1e-9L, true},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class HardCases : public testing::TestWithParam<Case> {};

TEST_P(HardCases, AgreeWithTheFiftyDigitReference) {
    const Case& c = GetParam();
    const Measured m = measure(c);
    std::cout << "[ reference ] " << c.name << ": error " << static_cast<double>(m.error)
              << ", kappa " << static_cast<double>(m.kappa) << ", check "
              << static_cast<double>(m.check) << '\n';
    EXPECT_LE(m.error, c.tolerance > 0 ? c.tolerance : goal(m));
    EXPECT_EQ(m.accurate, !c.flagged);
    expectCheckAgrees(m, c.name);
}

INSTANTIATE_TEST_SUITE_P(Cases, HardCases, testing::ValuesIn(hardCases),
                         [](const testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (char ch : info.param.name) {
                                 if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                             }
                             return name;
                         });

// The time window the graph screen opens with.
long double plotWindow(const std::vector<Complex>& poles) {
    long double r = -1e30L;
    for (Complex p : poles) r = std::max(r, p.real());
    return r < -0.3L ? -3 / r : 10;
}

// n poles of magnitude scale..4·scale in the left half plane, real ones and pairs, each at
// least 0.1·scale from every other; a numerator of random lower degree.
Case randomCase(std::mt19937_64& random, int n, long double scale) {
    std::uniform_real_distribution<long double> uniform(0, 1);
    std::vector<Complex> poles;
    while (static_cast<int>(poles.size()) < n) {
        const bool pair = n - static_cast<int>(poles.size()) >= 2 && uniform(random) < 0.5L;
        const long double size = scale * (1 + 3 * uniform(random));
        const long double angle =
            std::numbers::pi_v<long double> * (0.5L + 0.5L * (0.05L + 0.9L * uniform(random)));
        const Complex p = pair ? std::polar(size, angle) : Complex(-size, 0);
        bool apart = true;
        for (Complex q : poles) {
            apart = apart && std::abs(q - p) >= 0.1L * scale &&
                    std::abs(q - std::conj(p)) >= 0.1L * scale;
        }
        if (!apart) continue;
        poles.push_back(p);
        if (pair) poles.push_back(std::conj(p));
    }
    Polynomial numerator(std::uniform_int_distribution<int>(1, n)(random));
    for (long double& a : numerator) a = 2 * uniform(random) - 1;
    return {"random", numerator, poles, 10 / scale, 0};
}

// The goal over ten time constants of the slowest pole; the check judged over the window the
// graph opens with (where slow poles leave f small beside its terms, a result within its goal
// there may still be far off on the screen, and is then flagged).
TEST(RandomFamilies, SeparatedPolesAtEveryScaleAreNotRefusedAndMeetTheGoal) {
    std::mt19937_64 random(20261223);
    for (long double scale : {0.1L, 1.0L, 10.0L}) {
        long double worstRatio = 0;
        for (int n = 2; n <= 20; ++n) {
            for (int k = 0; k < 4; ++k) {
                Case c = randomCase(random, n, scale);
                c.name = "scale " + std::to_string(static_cast<double>(scale)) + " n " +
                         std::to_string(n) + " case " + std::to_string(k);
                const Measured m = measure(c);
                worstRatio = std::max(worstRatio, m.error / goal(m));
                EXPECT_LE(m.error, goal(m)) << c.name << " kappa " << m.kappa;
                // The series reference holds up to ρ·t of about 40.
                long double rho = 0;
                for (Complex p : c.poles) rho = std::max(rho, std::abs(p));
                c.timeSpan = plotWindow(c.poles);
                if (rho * c.timeSpan > 30) continue;
                const Measured plotted = measure(c);
                expectCheckAgrees(plotted, c.name);
                if (plotted.error <= 1e-12L) {
                    EXPECT_TRUE(plotted.accurate) << c.name << " check " << plotted.check;
                }
            }
        }
        std::cout << "[ reference ] scale " << static_cast<double>(scale) << ": worst error / goal "
                  << static_cast<double>(worstRatio) << '\n';
    }
}

std::vector<Complex> realRange(long double first, long double step, int count) {
    std::vector<Complex> poles;
    for (int k = 0; k < count; ++k) poles.emplace_back(first + step * k, 0);
    return poles;
}

Case checkCase(std::string name, Polynomial numerator, std::vector<Complex> poles) {
    const long double window = plotWindow(poles);
    return {std::move(name), std::move(numerator), std::move(poles), window, 0};
}

Polynomial power(const Polynomial& p, int k) {
    Polynomial result{1};
    for (int i = 0; i < k; ++i) result = multiply(result, p);
    return result;
}

// Where the check can be fooled: crowds of poles whose modal sum cancels by 1e14..1e16 (an error
// there is not rounding of the check's own sums), and multiple poles where the data's own
// rounding moves N/D beyond the tolerance at points near them.
std::vector<Case> checkCases() {
    std::vector<Case> cases{
        checkCase("crowd -50..-69", {1}, realRange(-50, -1, 20)),
        checkCase("crowd -100..-119", {1}, realRange(-100, -1, 20)),
        checkCase("crowd -10.5..-29.5", {1}, realRange(-10.5L, -1, 20)),
        checkCase("crowd -10..-29 scaled by 10", {1}, realRange(-100, -10, 20)),
        checkCase("crowd -10..-29, N = s^10", power({1, 0}, 10), realRange(-10, -1, 20)),
        checkCase("(s+30)^16", {1}, repeated(-30, 16)),
        checkCase("(s+50)^18", {1}, repeated(-50, 18)),
        checkCase("(s+100)^20", {1}, repeated(-100, 20)),
        checkCase("(s+2)^2(s+2.0001)(s+5)", {1},
                  join(join(repeated(-2, 2), realPoles({-2.0001L})), realPoles({-5}))),
    };
    std::vector<Complex> pairs;
    for (int k = 10; k <= 19; ++k)
        pairs = join(pairs, repeated({-static_cast<long double>(k), 1}, 1));
    cases.push_back(checkCase("pairs -k+-i, k = 10..19", {1}, pairs));
    // The crowd beside a slow pole: over the window (0..6) ρ·t reaches 400, beyond the series
    // that would vouch for the terms in quadruple precision; it stays flagged.
    Case slow = checkCase("crowd -50..-68 beside -0.5", {1},
                          join(realPoles({-0.5L}), realRange(-50, -1, 19)));
    slow.partialFractions = true;
    cases.push_back(slow);
    std::mt19937_64 random(20270101);
    for (int k = 0; k < 6; ++k) {
        Case c = randomCase(random, 20, 10);
        c.name = "random n 20 scale 10 case " + std::to_string(k);
        c.timeSpan = plotWindow(c.poles);
        cases.push_back(c);
    }
    return cases;
}

// No result with an error above the tolerance passes, none right to 1e-12 is flagged.
TEST(SelfCheck, NeitherVouchesForAWrongResultNorCondemnsARightOne) {
    for (const Case& c : checkCases()) {
        const Measured m = measure(c);
        std::cout << "[ check ] " << c.name << ": error " << static_cast<double>(m.error)
                  << ", kappa " << static_cast<double>(m.kappa) << ", check "
                  << static_cast<double>(m.check) << '\n';
        expectCheckAgrees(m, c.name);
        if (m.error <= 1e-12L) {
            EXPECT_TRUE(m.accurate) << c.name << " check " << m.check << " error " << m.error;
        }
    }
}

// 1/((s+1)^10·(s+2)^10) in 50 digits, in closed form: at s = −1 + x the other factor is
// (1 + x)^−10 = Σ C(j+9, 9)·(−x)^j, at s = −2 + y it is (y − 1)^−10 = Σ C(j+9, 9)·y^j.
std::vector<long double> twoTenfoldPoles(const std::vector<long double>& times) {
    using test::Precise;
    std::vector<long double> values;
    for (long double time : times) {
        const Precise t(time);
        Precise first = 0, second = 0, binomial = 1, factorial = 1;  // C(j+9, 9), (9−j)!
        for (int i = 2; i <= 9; ++i) factorial *= i;
        for (int j = 0; j <= 9; ++j) {
            const Precise power = pow(t, 9 - j) / factorial;
            first += (j % 2 == 0 ? 1 : -1) * binomial * power;
            second += binomial * power;
            binomial = binomial * (j + 10) / (j + 1);
            if (j < 9) factorial /= 9 - j;
        }
        values.push_back(static_cast<long double>(first * exp(-t) + second * exp(-2 * t)));
    }
    return values;
}

// max |f − reference| / max |reference| over the times.
long double relativeError(const std::vector<long double>& f,
                          const std::vector<long double>& reference) {
    long double difference = 0, largest = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        difference = std::max(difference, std::fabs(f[i] - reference[i]));
        largest = std::max(largest, std::fabs(reference[i]));
    }
    return difference / largest;
}

// Crowds whose terms are 1e14 and more times f over the window the graph opens with: computed
// again in quadruple precision, shown right and vouched for. Two references in 50 digits: the
// Markov series of the very coefficients given, and, independent of it, the partial fractions
// of the poles chosen (or the closed form); the coefficients' own rounding moves f by far less
// than the tolerance. Over four times the window too, where the terms are summed instead.
TEST(QuadruplePrecision, CrowdsOfPolesAreRightAndVouchedFor) {
    std::vector<Complex> pairs;
    for (int k = 10; k <= 19; ++k)
        pairs = join(pairs, repeated({-static_cast<long double>(k), 1}, 1));
    const std::vector<Case> crowds{
        checkCase("crowd -50..-69", {1}, realRange(-50, -1, 20)),
        checkCase("crowd -10.5..-29.5", {1}, realRange(-10.5L, -1, 20)),
        checkCase("pairs -k+-i, k = 10..19", {1}, pairs),
        checkCase("(s+1)^10(s+2)^10", {1}, join(repeated(-1, 10), repeated(-2, 10))),
    };
    for (const Case& c : crowds) {
        const Polynomial denominator = denominatorOf(c.poles);
        const RationalFunction problem = problemOf(c.numerator, denominator);
        const InverseTransform result = computeTimeFunction(problem);
        EXPECT_TRUE(result.accurate()) << c.name << " check " << result.checkError;
        EXPECT_TRUE(result.precise.has_value()) << c.name;
        EXPECT_LE(result.checkError, 1e-12L) << c.name;
        const bool repeatedPoles = c.name.front() == '(';
        for (long double span : {c.timeSpan, 4 * c.timeSpan}) {
            std::vector<long double> times, f;
            for (int i = 0; i < timeCount; ++i) {
                times.push_back(span * i / (timeCount - 1));
                const CheckedValue v =
                    evaluateResult(result.function, result.precise, problem.n, times.back(), false);
                EXPECT_EQ(v.fault, FloatingPointFault::None) << c.name;
                f.push_back(v.value);
            }
            const long double series =
                relativeError(f, test::markovReference(c.numerator, denominator, times));
            const long double fractions = relativeError(
                f, repeatedPoles ? twoTenfoldPoles(times)
                                 : test::partialFractionReference(c.numerator, 1, c.poles, times));
            std::cout << "[ quadruple ] " << c.name << " over " << static_cast<double>(span)
                      << ": error " << static_cast<double>(series) << " (series), "
                      << static_cast<double>(fractions) << " (partial fractions), check "
                      << static_cast<double>(result.checkError) << '\n';
            EXPECT_LE(series, 1e-12L) << c.name << " over " << span;
            EXPECT_LE(fractions, 1e-12L) << c.name << " over " << span;
        }
    }
}

// Every denominator of degree 20 a student can type (no coefficient above 999999) that is a
// product of (s+1)^a, (s+2)^b, (s²+s+1)^c or (s²+2s+2)^c and (s+3)^d: multiple poles beside
// multiple poles, which extended precision often cannot separate. Against the 50-digit series
// over the window the graph opens with: the check agrees with the error, and a result computed
// again in quadruple precision is right to 1e-12.
TEST(QuadruplePrecision, TypableProductsOfMultiplePoles) {
    int count = 0, flagged = 0, precise = 0;
    for (int a = 0; a <= 20; ++a) {
        for (int b = 0; a + b <= 20; ++b) {
            for (int c = 0; a + b + 2 * c <= 20; ++c) {
                for (bool wide : {false, true}) {
                    if (c == 0 && wide) continue;
                    const Complex pair = wide ? Complex(-1, 1) : Complex(-0.5L, std::sqrt(0.75L));
                    std::vector<Complex> poles = join(repeated(-1, a), repeated(-2, b));
                    poles = join(join(poles, repeated(pair, c)), repeated(-3, 20 - a - b - 2 * c));
                    const Polynomial denominator = denominatorOf(poles);
                    if (std::fabs(*std::max_element(denominator.begin(), denominator.end())) >
                        999999) {
                        continue;
                    }
                    const Measured m = measure(checkCase("typable", {1}, poles));
                    const std::string name =
                        "(s+1)^" + std::to_string(a) + "(s+2)^" + std::to_string(b) +
                        (wide ? "(s2+2s+2)^" : "(s2+s+1)^") + std::to_string(c) + "(s+3)^rest";
                    expectCheckAgrees(m, name);
                    if (m.error <= 1e-12L) {
                        EXPECT_TRUE(m.accurate) << name << " check " << m.check;
                    }
                    if (m.precise) {
                        EXPECT_LE(m.error, 1e-12L) << name;
                    }
                    ++count;
                    flagged += !m.accurate;
                    precise += m.precise;
                }
            }
        }
    }
    std::cout << "[ quadruple ] typable products: " << count << " problems, " << flagged
              << " flagged, " << precise << " computed again in quadruple precision\n";
}

// A slowly growing term beside a triple pole and a fourfold pair, the coefficients as typed
// (rounded): extended precision finds the poles poorly, quadruple precision finds them well.
// Its terms stay right to the end of the window, where the series that judges them has lost
// its own accuracy (ρ·t = 38): there the terms are judged as in extended precision, and the
// result is not flagged.
TEST(QuadruplePrecision, TermsRightWhereTheSeriesCannotJudgeThemAreNotFlagged) {
    const Polynomial numerator{-1.49L, 0.213L, -0.0326L, -2.83L, -0.263L};
    const Polynomial denominator{1.0L,
                                 27.5475L,
                                 359.917381499999999989L,
                                 2901.26893339049999998L,
                                 15880.5426906660795003L,
                                 61402.4183787852666008L,
                                 169386.265538942648988L,
                                 328989.474285169552644L,
                                 432919.047129405200820L,
                                 357605.562258825491426L,
                                 160392.315383045038601L,
                                 25344.0155829432573462L,
                                 -2666.84671561012049779L};
    const RationalFunction problem = problemOf(numerator, denominator);
    const InverseTransform result = computeTimeFunction(problem);
    EXPECT_TRUE(result.accurate()) << "check " << result.checkError;
    std::vector<long double> times, f;
    for (int i = 0; i < timeCount; ++i) {
        times.push_back(10.0L * i / (timeCount - 1));
        f.push_back(
            evaluateResult(result.function, result.precise, problem.n, times.back(), false).value);
    }
    EXPECT_LE(relativeError(f, test::markovReference(numerator, denominator, times)), 1e-12L);
}

// A result with one coefficient off by 1e-5 of the largest is flagged.
TEST(SelfCheck, FlagsACorruptedCoefficient) {
    const Polynomial denominator = denominatorOf(join(realPoles({-1, -3}), repeated({-2, 5}, 1)));
    const RationalFunction problem = problemOf({1, 2}, denominator);
    InverseTransform result = computeTimeFunction(problem);
    ASSERT_TRUE(result.accurate());
    EXPECT_LT(result.checkError, 1e-15L);
    long double largest = 0;
    for (int j = 0; j < problem.n; ++j)
        largest = std::max(largest, std::fabs(result.function.coef[j]));
    for (int j = 0; j < problem.n; ++j) {
        TimeFunction corrupted = result.function;
        corrupted.coef[j] += 1e-5L * largest;
        EXPECT_GT(checkTimeFunction(problem, corrupted), checkTolerance) << j;
    }
}

}  // namespace
}  // namespace invlaplace
