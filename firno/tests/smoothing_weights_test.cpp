// The delivered weight files: least-squares polynomial smoothing, exact in integers.

#include <gtest/gtest.h>
#include <cmath>

#include "firno/lab/weight_file.h"
#include "platform/testing/case_name.h"

namespace firno {
namespace {

const std::filesystem::path weightFolder = FIRNO_WEIGHT_FOLDER;  // holds ves/

WeightFile weightsFor(int window) {
    platform::Result<WeightFile> read = readWeightFile(weightFolder, window, 1);
    if (!read.ok()) ADD_FAILURE() << read.message();
    return read.value();
}

class EveryWindowTest : public ::testing::TestWithParam<int> {};

// The estimate of a constant series must be that constant, so the integer weights of a column have
// to add up to its divisor, as 5 + 2 - 1 = 6 does for a line through 3 points.
TEST_P(EveryWindowTest, EveryColumnSumsToItsDivisor) {
    const int window = GetParam();
    const WeightFile table = weightsFor(window);
    for (int p = 1; p <= 5; ++p) {
        // Columns run from the first point to the centre one, so a window of 5 gives m = 1, 2, 3.
        for (int m = 1; m <= (window + 1) / 2; ++m) {
            long long sum = 0;
            for (int k = 1; k <= window; ++k) sum += table.at(p, k, m);
            // The equality below would also hold for a column of zeros over a zero divisor; this
            // line rules that out.
            EXPECT_GT(table.divisor(p, m), 0);
            EXPECT_EQ(sum, table.divisor(p, m)) << "order " << p << " point " << m;
        }
    }
}

// A polynomial of degree p (or less) fitted by degree p is itself: the weighted sum of its
// values reproduces its value at the estimated point.
TEST_P(EveryWindowTest, PolynomialsOfTheOrderAreReproduced) {
    const int window = GetParam();
    const WeightFile table = weightsFor(window);
    for (int p = 1; p <= 5; ++p) {
        // N points determine a polynomial of degree N - 1 at most, so for window 3 the orders 3 to
        // 5 are still tested with a parabola.
        const int degree = std::min(p, window - 1);
        auto value = [degree](double x) {
            double y = 0;
            // Even powers get 1.3 and odd ones -0.7, so every power up to the degree takes part:
            // degree 2 at x = 2 gives 1.3 - 1.4 + 5.2 = 5.1.
            for (int e = 0; e <= degree; ++e) y += (e % 2 ? -0.7 : 1.3) * std::pow(x, e);
            return y;
        };
        for (int m = 1; m <= (window + 1) / 2; ++m) {
            double estimate = 0;
            for (int k = 1; k <= window; ++k) {
                // The table counts points from 1 and the abscissa starts at 0, so point k lies at
                // x = k - 1; the expected value below uses m - 1 for the same reason.
                estimate += static_cast<double>(table.at(p, k, m)) * value(k - 1);
            }
            estimate /= table.divisor(p, m);
            // The tolerance is absolute for values up to 1 and relative above that, because a
            // degree 5 value at x = 10 is about -57576 and its rounding error grows with it.
            EXPECT_NEAR(estimate, value(m - 1), 1e-8 * std::max(1.0, std::abs(value(m - 1))))
                << "order " << p << " point " << m;
        }
    }
}

TEST_P(EveryWindowTest, RowsBeyondTheWindowAreEmpty) {
    const int window = GetParam();
    const WeightFile table = weightsFor(window);
    for (int p = 1; p <= 5; ++p) {
        // The loops cover the size needed by the largest window, 21 rows and 11 points. For window
        // 21 itself no row is left to look at.
        for (int k = window + 1; k <= 21; ++k) {
            for (int m = 1; m <= 11; ++m) EXPECT_EQ(table.at(p, k, m), 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryWindowTest,
                         ::testing::Values(3, 5, 7, 9, 11, 13, 15, 17, 19, 21),
                         [](const auto& info) {
                             return platform::testing::caseName(
                                 info.index, "window " + std::to_string(info.param));
                         });

TEST(SmoothingWeightsTest, KnownColumns) {
    const WeightFile five = weightsFor(5);
    // The parabola's weights for the middle of 5 points are symmetric, and -3 + 12 + 17 + 12 - 3 =
    // 35 is the divisor expected below.
    const int centre[] = {-3, 12, 17, 12, -3};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(five.at(2, k, 3), centre[k - 1]);
    EXPECT_EQ(five.divisor(2, 3), 35);
    // A straight line through 3 points at the first point: (5, 2, -1)/6.
    const WeightFile three = weightsFor(3);
    EXPECT_EQ(three.at(1, 1, 1), 5);
    EXPECT_EQ(three.at(1, 2, 1), 2);
    EXPECT_EQ(three.at(1, 3, 1), -1);
    EXPECT_EQ(three.divisor(1, 1), 6);
}

}  // namespace
}  // namespace firno
