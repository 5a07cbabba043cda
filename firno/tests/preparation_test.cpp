// Modelling, noise and smoothing of the series.

#include <gtest/gtest.h>
#include <cmath>

#include "firno/lab/lag_step_response.h"
#include "firno/prep/modelling.h"
#include "firno/prep/noise.h"
#include "firno/prep/smoothing.h"
#include "firno/tests/test_support.h"
#include "platform/text/cp866.h"
#include "platform/text/cp866_literal.h"

namespace firno {
namespace {

using namespace platform::literals;
using testing::TempFolderTest;

// Sets the order and the constants and leaves the rest of the request at its defaults, which the
// tests below rely on: 30 ordinates, an interval of 1.5 and a gain of 1. The third constant is
// always given but counts only for order 3.
LagModelRequest lags(std::array<int, 3> constants, int order = 2) {
    LagModelRequest request;
    request.order = order;
    request.timeConstants = constants;
    return request;
}

// One request with its expected ordinate, worked out by hand from the closed form for a unit step
// and unit gain.
struct ModelValue {
    const char* name;
    LagModelRequest request;
    double expected;  // at t = 1.5
};

class ModelValueTest : public ::testing::TestWithParam<ModelValue> {};

TEST_P(ModelValueTest, AtOneAndAHalf) {
    EXPECT_NEAR(modelledOrdinate(GetParam().request, 1.5), GetParam().expected, 1e-12);
}

// For lags of 2 and 4 the response is 1 - (2·e^(-t/2) - 4·e^(-t/4)) / (2 - 4). At t = 1.5 this
// becomes 1 + e^(-0.75) - 2·e^(-0.375), about 0.0978.
const double presetValue = 1 + std::exp(-0.75) - 2 * std::exp(-0.375);

INSTANTIATE_TEST_SUITE_P(
    Cases, ModelValueTest,
    ::testing::Values(
        ModelValue{"Presets", lags({2, 4, 6}), presetValue},
        ModelValue{"Swapped", lags({4, 2, 6}), presetValue},
        // 1 - (1 + t/T)·e^(-t/T) for two equal lags.
        ModelValue{"EqualLags", lags({3, 3, 6}), 1 - 1.5 * std::exp(-0.5)},
        // Three distinct lags, from their residues.
        ModelValue{"ThirdOrder", lags({1, 2, 3}, 3),
                   1 - 0.5 * std::exp(-1.5) + 4 * std::exp(-0.75) - 4.5 * std::exp(-0.5)},
        // 1 - (1 + x + x²/2)·e^(-x), x = t/T.
        ModelValue{"ThreeEqualLags", lags({3, 3, 3}, 3), 1 - (1 + 0.5 + 0.125) * std::exp(-0.5)}),
    [](const auto& info) { return std::string(info.param.name); });

// A sum of residues divides by the differences between roots, so coinciding roots need formulas of
// their own. The test compares these with the general chain at roots that differ slightly; the
// tolerance is as large as the relative gap, because the two results differ by an amount of that
// order.
TEST(LagStepTest, LimitFormsMatchNearlyEqualRoots) {
    const double x = 2.3;
    const std::array<double, 2> close2{-0.5, -0.5 * (1 + 1e-5)};
    EXPECT_NEAR(lagChainStep(close2, x), doubleRootStep(-0.5, x), 1e-5);
    const std::array<double, 3> close3{-0.5, -0.5 * (1 + 1e-4), -1};
    EXPECT_NEAR(lagChainStep(close3, x), doubleAndSingleRootStep(-0.5, -1, x), 1e-4);
    EXPECT_EQ(doubleAndSingleRootStep(-0.5, -1, 0), 0);
    // Near zero the response of a triple root grows as x³/6, about 1.7e-10 here. A leftover term
    // in x²/2 would be 5e-7 and fail.
    EXPECT_NEAR(tripleRootStep(-1, 1e-3), 0, 1e-9);
}

TEST(ModellingTest, WritesTheSeriesAndItsProtocolLines) {
    LabState state;
    LagModelRequest request = lags({2, 4, 6});
    request.gain = 2;
    request.amplitude = 3;
    std::ostringstream protocol;
    ASSERT_TRUE(modelStepResponse(state, request, protocol).ok());
    EXPECT_EQ(state.ordinateCount, 30);
    EXPECT_EQ(state.sampleInterval, 1.5);
    EXPECT_EQ(state.ordinates[0], 0);
    // Gain and amplitude multiply the unit response, 2 · 3 = 6, and index 1 is the time 1.5 for
    // which presetValue was worked out.
    EXPECT_NEAR(state.ordinates[1], 6 * presetValue, 1e-12);
    // Index 29 is t = 43.5, where the slower lag has decayed to e^(-10.9), so the series has
    // practically reached its final value of 6.
    EXPECT_NEAR(state.ordinates[29], 6, 0.01);
    // A model fills the source ordinates too, as a load from a file does.
    EXPECT_EQ(state.sourceOrdinates, state.ordinates);
    EXPECT_TRUE(state.dataReady);
    EXPECT_EQ(state.T1, 2);
    EXPECT_EQ(protocol.str(),
              std::string("\r\n") + "   МОДЕЛИРОВАНИЕ :\r\n\r\n"_cp866 +
                  "   Модель - инерционное звено 2-го порядка\r\n"_cp866 +
                  "   Постоянные времени                : T1 = 2 ,T2 = 4\r\n"_cp866 +
                  "   Коэффициент передачи объекта      :  2.0000\r\n"_cp866 +
                  "   Амплитуда входного воздействия    :  3.0000\r\n"_cp866 +
                  "   Число ординат (считая с 0)        : 30\r\n"_cp866 +
                  "   Интервал дискретности             :  1.5000\r\n"_cp866);
    // The title carries the gain but not the amplitude. The spacing before the commas differs
    // between the second and third order, and both forms are fixed here.
    EXPECT_EQ(modelGraphTitle(request), "Ин. звено 2 порядка ,T1=2 ,T2=4 ,k= 2.00"_cp866);
    EXPECT_EQ(modelGraphTitle(lags({2, 4, 6}, 3)),
              "Ин. звено 3 порядка ,T1=2,T2=4,T3=6,k= 1.00"_cp866);
}

TEST(ModellingTest, RefusedRequestsChangeNothing) {
    // Each of these requests has one fault, so none of them can be refused on account of another.
    LagModelRequest zero = lags({0, 4, 6});
    LagModelRequest noOrdinates = lags({2, 4, 6});
    noOrdinates.ordinateCountText = "0";
    LagModelRequest badInterval = lags({2, 4, 6});
    badInterval.sampleIntervalText = "0";
    LagModelRequest zeroThird = lags({2, 4, 0}, 3);
    for (const LagModelRequest& request : {zero, noOrdinates, badInterval, zeroThird}) {
        // A fresh state for each request, with two ordinates, so that a series of the default 30
        // points would be noticed at once.
        LabState state = testing::seriesState(1.0, {5, 6});
        std::ostringstream protocol;
        EXPECT_FALSE(modelStepResponse(state, request, protocol).ok());
        EXPECT_EQ(state.ordinateCount, 2);
        EXPECT_EQ(state.ordinates[0], 5);
        EXPECT_EQ(protocol.str(), "");
    }
    // A second-order model does not look at the third constant.
    LabState state;
    std::ostringstream protocol;
    EXPECT_TRUE(modelStepResponse(state, lags({2, 4, 0}), protocol).ok());
}

// Ordinate i equals i, so the noise at a point is the result minus its index, and the 0 at the
// start shows what noise in proportion to the ordinate does there.
LabState rampSeries() { return testing::seriesState(1.0, {0, 1, 2, 3, 4, 5, 6, 7}); }

TEST(NoiseTest, ZeroVarianceLeavesTheSeriesButWritesTheSection) {
    for (NoiseKind kind :
         {NoiseKind::AdditiveWhite, NoiseKind::MultiplicativeWhite, NoiseKind::Autoregressive}) {
        LabState state = rampSeries();
        // Noise is accepted although this flag is off, unlike the writing of files, and the flag
        // must be on afterwards.
        state.dataReady = false;
        state.dataFileName = "a.dat";
        std::mt19937 generator(1);
        std::ostringstream protocol;
        // The braces hold the kind, the variance and the autoregression coefficient. With variance
        // 0 the recursion starts at 0 and stays there, whatever the coefficient.
        ASSERT_TRUE(addNoise(state, {kind, 0, 0.5}, generator, protocol).ok());
        EXPECT_EQ(state.ordinates, rampSeries().ordinates);
        EXPECT_TRUE(state.dataReady);
        EXPECT_NE(protocol.str().find("   Исходные данные находятся в файле : a.dat\r\n"_cp866),
                  std::string::npos);
        EXPECT_NE(protocol.str().find("   Дисперсия шума                    : 0.0000\r\n"_cp866),
                  std::string::npos);
    }
}

TEST(NoiseTest, TheNoisySeriesGraphTitle) {
    EXPECT_EQ(noisyGraphTitle(), "Зашумленная переходная хар-ка"_cp866);
}

TEST(NoiseTest, MultiplicativeNoiseKeepsZeroAtZero) {
    LabState state = rampSeries();
    std::mt19937 generator(7);
    std::ostringstream protocol;
    ASSERT_TRUE(
        addNoise(state, {NoiseKind::MultiplicativeWhite, 0.04, 0}, generator, protocol).ok());
    // Multiplicative noise is scaled by the ordinate, so a 0 stays exactly 0 while the 3 moves.
    EXPECT_EQ(state.ordinates[0], 0);
    EXPECT_NE(state.ordinates[3], 3);
}

TEST(NoiseTest, AutoregressionWithZeroCoefficientIsAdditiveWhiteNoise) {
    LabState white = rampSeries(), regressive = rampSeries();
    // The same seed gives both runs the same random numbers. The results can be exactly equal only
    // if both kinds draw them in the same order, one for each ordinate.
    std::mt19937 first(11), second(11);
    std::ostringstream protocol;
    ASSERT_TRUE(addNoise(white, {NoiseKind::AdditiveWhite, 0.01, 0}, first, protocol).ok());
    ASSERT_TRUE(addNoise(regressive, {NoiseKind::Autoregressive, 0.01, 0}, second, protocol).ok());
    EXPECT_EQ(white.ordinates, regressive.ordinates);
}

TEST(NoiseTest, AutoregressiveNoiseFollowsItsRecursion) {
    LabState state = rampSeries();
    // The second generator repeats the draws that addNoise makes, so the test can rebuild the
    // noise step by step.
    std::mt19937 generator(5), replay(5);
    std::ostringstream protocol;
    ASSERT_TRUE(addNoise(state, {NoiseKind::Autoregressive, 0.25, 0.5}, generator, protocol).ok());
    double v = 0;
    for (int i = 0; i < 8; ++i) {
        const double e = standardNormal(replay);
        // The first 0.5 is the standard deviation, the root of the variance 0.25, and the second
        // is the coefficient, which enters with a minus sign. Draws of 1 and 1 would give v = 0.5
        // and then 0.5 - 0.25 = 0.25. The first point has no predecessor.
        v = i == 0 ? 0.5 * e : 0.5 * e - 0.5 * v;
        EXPECT_NEAR(state.ordinates[i], i + v, 1e-12);
        // The work array keeps the noise alone, while ordinates holds the ramp plus the noise.
        EXPECT_NEAR(state.workOrdinates[i], v, 1e-12);
    }
    EXPECT_NE(protocol.str().find("   Коэффициент авторегрессии         : 0.5000\r\n"_cp866),
              std::string::npos);
}

TEST(NoiseTest, NoiseAccumulatesOverRuns) {
    LabState state = rampSeries();
    std::mt19937 generator(3);
    std::ostringstream protocol;
    ASSERT_TRUE(addNoise(state, {NoiseKind::AdditiveWhite, 0.01, 0}, generator, protocol).ok());
    const Ordinates once = state.ordinates;
    // The generator is not seeded again, so this run adds different numbers from the first.
    ASSERT_TRUE(addNoise(state, {NoiseKind::AdditiveWhite, 0.01, 0}, generator, protocol).ok());
    EXPECT_NE(state.ordinates, once);
    EXPECT_NE(state.ordinates, rampSeries().ordinates);
}

TEST(NoiseTest, ANegativeVarianceIsRefused) {
    LabState state = rampSeries();
    std::mt19937 generator(3);
    std::ostringstream protocol;
    const platform::Outcome outcome =
        addNoise(state, {NoiseKind::AdditiveWhite, -0.01, 0}, generator, protocol);
    EXPECT_EQ(outcome.message(), "Дисперсия шума не может быть отрицательной"_cp866);
    EXPECT_EQ(state.ordinates, rampSeries().ordinates);
    EXPECT_EQ(protocol.str(), "");
}

// With |a| >= 1 the recursion grows without limit (|a| = 1: a random walk) instead of settling to
// a stationary noise: refused, nothing changed. Just inside, a = ±0.999 is taken.
TEST(NoiseTest, AnAutoregressionCoefficientOfAtLeastOneIsRefused) {
    // Covers both limits themselves, a value just beyond 1 and values far outside.
    for (double a : {1.0, -1.0, 1.0000001, -3.0, 1e300}) {
        SCOPED_TRACE(a);
        LabState state = rampSeries();
        std::mt19937 generator(3);
        std::ostringstream protocol;
        const platform::Outcome outcome =
            addNoise(state, {NoiseKind::Autoregressive, 0.01, a}, generator, protocol);
        EXPECT_EQ(outcome.message(),
                  "Коэффициент авторегрессии должен быть больше -1 и меньше 1"_cp866);
        EXPECT_EQ(state.ordinates, rampSeries().ordinates);
        EXPECT_EQ(protocol.str(), "");
    }
    for (double a : {0.999, -0.999}) {
        LabState state = rampSeries();
        std::mt19937 generator(3);
        std::ostringstream protocol;
        EXPECT_TRUE(
            addNoise(state, {NoiseKind::Autoregressive, 0.01, a}, generator, protocol).ok());
        EXPECT_NE(state.ordinates, rampSeries().ordinates);
    }
    // The coefficient matters only to its own kind.
    LabState state = rampSeries();
    std::mt19937 generator(3);
    std::ostringstream protocol;
    EXPECT_TRUE(addNoise(state, {NoiseKind::AdditiveWhite, 0.01, 5}, generator, protocol).ok());
}

TEST(NoiseTest, NoiseThatTakesAnOrdinateOutOfRangeIsRefused) {
    for (NoiseKind kind :
         {NoiseKind::AdditiveWhite, NoiseKind::MultiplicativeWhite, NoiseKind::Autoregressive}) {
        // The ordinates lie within the limit of 1e100, but a variance of 1e300 means a deviation
        // of 1e150. The sums and products are still finite numbers, so the limit has to be checked
        // itself; a test for infinity would let them through.
        LabState state = testing::seriesState(1.0, {1e99, 5e99, 1e99, 2e99});
        const LabState before = state;
        std::mt19937 generator(3);
        std::ostringstream protocol;
        const platform::Outcome outcome = addNoise(state, {kind, 1e300, 0.5}, generator, protocol);
        // rfind with position 0 matches only at the start of the text. The rest of the message
        // names an ordinate, which depends on the kind of noise and the draws.
        EXPECT_EQ(platform::cp866ToUtf8(outcome.message())
                      .rfind("Шум с такими параметрами выводит ординаты за пределы: Ордината ", 0),
                  0u);
        EXPECT_EQ(state.ordinates, before.ordinates);
        EXPECT_EQ(protocol.str(), "");
    }
}

TEST(NoiseTest, TheNormalNumbersHaveMeanZeroAndVarianceOne) {
    std::mt19937 generator(2024);
    double sum = 0, squares = 0;
    const int count = 20000;
    for (int i = 0; i < count; ++i) {
        const double e = standardNormal(generator);
        sum += e;
        squares += e * e;
    }
    // The mean of 20000 draws has a standard error of about 0.007 and the mean square one of 0.01,
    // so the tolerances are four to five times as wide. The fixed seed makes the result
    // repeatable.
    EXPECT_NEAR(sum / count, 0, 0.03);
    EXPECT_NEAR(squares / count, 1, 0.05);
}

// Takes the real weight tables from a folder set by the build, while the temporary folder serves
// as one without tables.
class SmoothingTest : public TempFolderTest {
protected:
    const std::filesystem::path weights = FIRNO_WEIGHT_FOLDER;
};

TEST_F(SmoothingTest, AQuadraticIsKeptByTheSecondOrderOverTheWholeSeries) {
    std::vector<double> series;
    for (int i = 0; i < 7; ++i) series.push_back(0.5 * i * i - 2 * i + 1);
    LabState state = testing::seriesState(1.0, series);  // W = N: one centred point
    state.dataReady = false;
    state.dataFileName = "m.dat";
    std::ostringstream protocol;
    ASSERT_TRUE(smoothSeries(state, 2, 7, weights, protocol).ok());
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(state.ordinates[i], series[i], 1e-12);
    // The work array holds the series as it was before smoothing, hence the exact comparison.
    EXPECT_EQ(state.workOrdinates[3], series[3]);
    EXPECT_TRUE(state.dataReady);
    EXPECT_EQ(protocol.str(),
              std::string("\r\n") + "   СГЛАЖИВАНИЕ :\r\n\r\n"_cp866 +
                  "   Исходные данные находятся в файле : m.dat\r\n"_cp866 +
                  "   Сглаживание производилось полиномом 2-го порядка с N = 7\r\n"_cp866);
}

TEST_F(SmoothingTest, CentreStartAndEndRulesUseTheirColumns) {
    // A lone spike shows which weight reaches which point.
    LabState state = testing::seriesState(1.0, std::vector<double>(9, 0.0));
    // Spike and divisor are both 35, so each result is the bare whole-number weight that reaches
    // the spike. With five points the centre rule serves indices 2 to 6, and the window of index 0
    // ends at 4, far from the spike.
    state.ordinates[8] = 35;
    std::ostringstream protocol;
    ASSERT_TRUE(smoothSeries(state, 2, 5, weights, protocol).ok());
    // The last point uses column 1 over the last five points backwards: 31/35 at the spike.
    EXPECT_NEAR(state.ordinates[8], 31, 1e-12);
    EXPECT_NEAR(state.ordinates[7], 9, 1e-12);   // column 2: (9, 13, 12, 6, -5)/35
    EXPECT_NEAR(state.ordinates[6], -3, 1e-12);  // centre: (-3, 12, 17, 12, -3)/35
    EXPECT_NEAR(state.ordinates[0], 0, 1e-12);
}

TEST_F(SmoothingTest, AConstantStaysConstantAndSmoothingRepeats) {
    LabState state = testing::seriesState(1.0, std::vector<double>(12, 2.5));
    std::ostringstream protocol;
    ASSERT_TRUE(smoothSeries(state, 1, 3, weights, protocol).ok());
    // A window of 11 in a series of 12 leaves two centred points, so most of the results come from
    // the start and end rules. A constant survives because the weights of a point add up to their
    // divisor.
    ASSERT_TRUE(smoothSeries(state, 5, 11, weights, protocol).ok());
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(state.ordinates[i], 2.5, 1e-12);
}

// The second run reads the series the first one smoothed: a spike spreads twice as far.
TEST_F(SmoothingTest, SmoothingTwiceSmoothsTheSmoothedSeries) {
    LabState state = testing::seriesState(1.0, std::vector<double>(9, 0.0));
    state.ordinates[4] = 9;
    std::ostringstream protocol;
    ASSERT_TRUE(smoothSeries(state, 1, 3, weights, protocol).ok());  // centre (1, 1, 1)/3
    ASSERT_TRUE(smoothSeries(state, 1, 3, weights, protocol).ok());
    // The first run turns the 9 into 3, 3, 3 at indices 3 to 5. The second averages these again:
    // (0 + 0 + 3)/3 = 1, (0 + 3 + 3)/3 = 2 and (3 + 3 + 3)/3 = 3.
    const double expected[] = {0, 0, 1, 2, 3, 2, 1, 0, 0};
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(state.ordinates[i], expected[i], 1e-12) << i;
    EXPECT_EQ(smoothedGraphTitle(), "Сглаженная переходная хар-ка"_cp866);
}

// A constant of 1.7e308 once smoothed to inf; a smoothed series must stay within the range.
TEST_F(SmoothingTest, ASmoothedSeriesOutOfRangeIsRefused) {
    // seriesState takes values that a data file could not bring in, so the limit has to be held by
    // the smoothing itself.
    LabState state = testing::seriesState(1.0, std::vector<double>(8, 1.7e308));
    const LabState before = state;
    std::ostringstream protocol;
    const platform::Outcome outcome = smoothSeries(state, 2, 5, weights, protocol);
    EXPECT_EQ(platform::cp866ToUtf8(outcome.message()),
              "Сглаживание выводит ординаты за пределы: Ордината 0 должна быть не больше 1E+100 "
              "по модулю");
    EXPECT_EQ(state.ordinates, before.ordinates);
    EXPECT_EQ(protocol.str(), "");
    LabState large = testing::seriesState(1.0, std::vector<double>(8, 1e99));
    ASSERT_TRUE(smoothSeries(large, 2, 5, weights, protocol).ok());
    // The tolerance is 1e-14 of the value, which leaves room for rounding only.
    EXPECT_NEAR(large.ordinates[7], 1e99, 1e85);
}

TEST_F(SmoothingTest, AMissingWeightFileOrAShortSeriesChangesNothing) {
    LabState state = testing::seriesState(1.0, {0, 4, 1, 5, 2});
    std::ostringstream protocol;
    // A window of 3 fits the five ordinates, so only the missing table can be the cause. The next
    // call has the tables, but its window of 7 is longer than the series.
    const platform::Outcome missing = smoothSeries(state, 1, 3, folder_, protocol);
    EXPECT_EQ(missing.message(), "Не найден файл весов ves\\ves3.dat"_cp866);
    const platform::Outcome tooShort = smoothSeries(state, 1, 7, weights, protocol);
    EXPECT_FALSE(tooShort.ok());
    EXPECT_EQ(state.ordinates, testing::seriesState(1.0, {0, 4, 1, 5, 2}).ordinates);
    EXPECT_EQ(protocol.str(), "");
}

}  // namespace
}  // namespace firno
