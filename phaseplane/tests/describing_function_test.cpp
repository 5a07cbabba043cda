#include "phaseplane/theory/describing_function.h"
#include "platform/testing/case_name.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace phaseplane {
namespace {

constexpr double pi = std::numbers::pi;

// The first harmonic of the relay's output for x = A sin(theta), integrated numerically over
// the second of two periods of a state machine written from the characteristic itself
// (feedback sign aside: +1 to the right).
Complex fourierReference(const RelayCharacteristic& r, double A) {
    const double a = r.a, b = r.b;
    int out = 0;
    const int steps = 2000000;
    double x = 0, sinSum = 0, cosSum = 0;
    for (int i = 0; i < 2 * steps; ++i) {
        const double theta = 2 * pi * (i + 0.5) / steps;
        const double previous = x;
        x = A * std::sin(theta);
        const bool right = x > previous;
        switch (r.kind) {
            case RelayKind::Ideal: out = x > 0 ? 1 : -1; break;
            case RelayKind::DeadZone: out = x > a ? 1 : (x < -a ? -1 : 0); break;
            case RelayKind::Hysteresis:
                if (right && x > a) out = 1;
                if (!right && x < -a) out = -1;
                break;
            case RelayKind::NegativeHysteresis:
                if (right && x > -a) out = 1;
                if (!right && x < a) out = -1;
                break;
            case RelayKind::DeadZoneHysteresis:
            case RelayKind::DeadZoneNegativeHysteresis: {
                const bool positive = r.kind == RelayKind::DeadZoneHysteresis;
                const double on = positive ? b : a, off = positive ? a : b;
                const double now = std::fabs(x), then = std::fabs(previous);
                if (then <= on && now > on) out = x > 0 ? 1 : -1;
                if (then >= off && now < off) out = 0;
                // Back inside a, the negative loop is off whether or not it reached b.
                if (!positive && then >= a && now < a) out = 0;
                break;
            }
            case RelayKind::Lead: break;
        }
        if (i >= steps) {
            sinSum += out * std::sin(theta);
            cosSum += out * std::cos(theta);
        }
    }
    // b1 = (1/pi) * integral of F sin, a1 likewise with cos; N = (b1 + j a1) / A.
    const double d = 2 * pi / steps / pi;
    return {sinSum * d / A, cosSum * d / A};
}

struct RelayAt {
    std::string text;
    RelayKind kind;
    double a, b, A;
};

class DescribingFunctionTest : public testing::TestWithParam<RelayAt> {};

TEST_P(DescribingFunctionTest, IsTheFirstHarmonicOfTheOutput) {
    const RelayAt& c = GetParam();
    const RelayCharacteristic relay{c.kind, c.a, c.b};
    const Complex N = describingFunction(relay, c.A);
    const Complex reference = fourierReference(relay, c.A);
    EXPECT_NEAR(double(N.real()), reference.real(), 2e-5);
    EXPECT_NEAR(double(N.imag()), reference.imag(), 2e-5);
}

const RelayAt relays[] = {
    {"ideal", RelayKind::Ideal, 0, 0, 0.7},
    {"dead zone below its threshold", RelayKind::DeadZone, 0.5, 0, 0.4},
    {"dead zone", RelayKind::DeadZone, 0.5, 0, 0.9},
    {"hysteresis", RelayKind::Hysteresis, 0.1, 0, 0.25},
    {"hysteresis wide", RelayKind::Hysteresis, 0.3, 0, 0.35},
    {"negative hysteresis", RelayKind::NegativeHysteresis, 0.2, 0, 0.5},
    {"dead zone with hysteresis", RelayKind::DeadZoneHysteresis, 0.1, 0.3, 0.8},
    {"dead zone with hysteresis never on", RelayKind::DeadZoneHysteresis, 0.1, 0.3, 0.2},
    {"dead zone with negative hysteresis", RelayKind::DeadZoneNegativeHysteresis, 0.1, 0.3, 0.8},
    {"dead zone with negative hysteresis never off", RelayKind::DeadZoneNegativeHysteresis, 0.1,
     0.3, 0.2},
};

INSTANTIATE_TEST_SUITE_P(Relays, DescribingFunctionTest, testing::ValuesIn(relays),
                         [](const testing::TestParamInfo<RelayAt>& info) {
                             return platform::testing::caseName(info.index, info.param.text);
                         });

PlantModel lagIntegrator(double T = 1, double tau = 0, double K = 1) {
    PlantModel plant;
    plant.kind = PlantKind::LagIntegrator;
    plant.T1 = T;
    plant.tau = tau;
    plant.K = K;
    return plant;
}

TEST(HarmonicBalance, HysteresisOnALagIntegratorAsTheHighPrecisionReference) {
    struct Case {
        double a, A, period;
    };
    for (const Case& c : {Case{0.1, 0.240981, 2.865727}, Case{0.05, 0.150017, 2.221160},
                          Case{0.3, 0.519667, 4.442214}}) {
        const std::vector<PredictedCycle> cycles =
            predictCycles(lagIntegrator(), {RelayKind::Hysteresis, c.a, 0});
        ASSERT_EQ(cycles.size(), 1u) << c.a;
        EXPECT_NEAR(double(cycles[0].A), c.A, 1e-5) << c.a;
        EXPECT_NEAR(double(cycles[0].period()), c.period, 1e-5) << c.a;
        EXPECT_TRUE(cycles[0].stable);
    }
}

// The ideal relay with a delay on K/(p(Tp+1)): the phase -90 - atan(wT) - w tau reaches -180
// where atan(wT) + w tau = pi/2, and the amplitude is 4/pi |G| there.
TEST(HarmonicBalance, IdealRelayWithDelayAsTheClosedForm) {
    const double T = 1, tau = 0.5, K = 2;
    const std::vector<PredictedCycle> cycles =
        predictCycles(lagIntegrator(T, tau, K), {RelayKind::Ideal, 0, 0});
    ASSERT_FALSE(cycles.empty());
    double lo = 0.01, hi = 3;
    for (int i = 0; i < 200; ++i) {
        const double w = (lo + hi) / 2;
        (std::atan(w * T) + w * tau < pi / 2 ? lo : hi) = w;
    }
    const double w = lo;
    const double A = 4 / pi * K / (w * std::sqrt(1 + w * w * T * T));
    EXPECT_NEAR(double(cycles[0].omega), w, 1e-12);
    EXPECT_NEAR(double(cycles[0].A), A, 1e-12);
    EXPECT_TRUE(cycles[0].stable);
    // Higher crossings of the negative real axis follow at higher frequencies; each leaves
    // the first one's mode growing, so none of them is stable.
    ASSERT_GT(cycles.size(), 2u);
    for (std::size_t i = 1; i < cycles.size(); ++i) {
        EXPECT_GT(cycles[i].omega, cycles[i - 1].omega);
        EXPECT_FALSE(cycles[i].stable) << i;
    }
}

// A dead zone on a plant whose phase passes -180: two amplitudes meet the same point of the
// real axis; the small one grows or dies away, the large one holds.
TEST(HarmonicBalance, DeadZoneGivesAnUnstableSmallAndAStableLargeCycle) {
    PlantModel plant;
    plant.kind = PlantKind::TwoLags;
    plant.T1 = 1;
    plant.T2 = 1;
    plant.tau = 0.3;
    plant.K = 3;
    const std::vector<PredictedCycle> cycles = predictCycles(plant, {RelayKind::DeadZone, 0.2, 0});
    plant.computeCoefficients();
    ASSERT_GE(cycles.size(), 2u);
    const PredictedCycle& small = cycles[0].A < cycles[1].A ? cycles[0] : cycles[1];
    const PredictedCycle& large = cycles[0].A < cycles[1].A ? cycles[1] : cycles[0];
    EXPECT_EQ(small.omega, large.omega);
    EXPECT_FALSE(small.stable);
    EXPECT_TRUE(large.stable);
    for (const PredictedCycle& c : {small, large}) {
        const Complex balance =
            plantResponse(plant, c.omega) * describingFunction({RelayKind::DeadZone, 0.2, 0}, c.A);
        EXPECT_NEAR(double(balance.real()), -1, 1e-12);
        EXPECT_NEAR(double(balance.imag()), 0, 1e-12);
    }
    EXPECT_EQ(settledCycle(cycles), &(cycles[0].A < cycles[1].A ? cycles[1] : cycles[0]));
}

TEST(HarmonicBalance, NoCycleWhereTheLociDoNotMeet) {
    // The ideal relay on K/(p(p+1)) slides to the origin; a hysteresis on p^2 spirals out.
    EXPECT_TRUE(predictCycles(lagIntegrator(), {RelayKind::Ideal, 0, 0}).empty());
    PlantModel doubleIntegrator;
    doubleIntegrator.kind = PlantKind::DoubleIntegrator;
    EXPECT_TRUE(predictCycles(doubleIntegrator, {RelayKind::Hysteresis, 0.1, 0}).empty());
    EXPECT_TRUE(predictCycles(doubleIntegrator, {RelayKind::Ideal, 0, 0}).empty());
    EXPECT_TRUE(predictCycles(lagIntegrator(1, 0, 0), {RelayKind::Hysteresis, 0.1, 0}).empty());
    EXPECT_TRUE(predictCycles(lagIntegrator(), {RelayKind::Lead, 0.5, 0}).empty());
}

// The plant is the one its card shows: K / (A p^2 + B p + C), not divided by A.
TEST(HarmonicBalance, ThePlantIsAsItsCardShowsIt) {
    PlantModel plant;
    plant.kind = PlantKind::SecondOrder;
    plant.T1 = 4;
    plant.T2 = 1;
    plant.K = 2;
    plant.tau = 0.25;
    const double w = 0.7;
    const std::complex<double> s(0, w);
    const std::complex<double> expected = 2.0 * std::exp(-s * 0.25) / (4.0 * s * s + s + 1.0);
    const Complex G = plantResponse(plant, w);
    EXPECT_NEAR(double(G.real()), expected.real(), 1e-15);
    EXPECT_NEAR(double(G.imag()), expected.imag(), 1e-15);
}

}  // namespace
}  // namespace phaseplane
