#include "firno/ident/third_order_parameters.h"

#include <cmath>

namespace firno {

namespace {

// The program's angle constants, from π taken as 3.141592.
constexpr double halfPi = 1.570796;
constexpr double twoThirdsPi = 2.0943946666666666;
constexpr double fourThirdsPi = 4.188789333333333;

// DK3 within this share of the size of its two terms is zero to rounding: the roots repeat.
// (A fixed bound on DK3 itself would not do: DK3 scales with the inverse sixth power of the time
// constants, so slow plants with well separated roots would fall under it.)
constexpr double repeatedRootShare = 1e-9;

double arsh(double x) { return std::log(x + std::sqrt(x * x + 1)); }
double arch(double x) { return std::log(x + std::sqrt(x * x - 1)); }
double sh(double x) { return (std::exp(x) - std::exp(-x)) / 2; }
double ch(double x) { return (std::exp(x) + std::exp(-x)) / 2; }
double arccos(double x) { return halfPi - std::atan(x / std::sqrt(1 - x * x)); }

void reduce(ModelParameters& m) {
    const double s1 = m.S1, s2 = m.S2, s3 = m.S3;
    m.P = (3 * s1 * s3 - s2 * s2) / (3 * s3 * s3);
    m.Q = 2 * s2 * s2 * s2 / (27 * s3 * s3 * s3) - s1 * s2 / (3 * s3 * s3) + 1 / s3;
    m.DK3 = m.Q * m.Q / 4 + m.P * m.P * m.P / 27;
    m.signQ = m.Q < 0 ? -1 : (m.Q > 0 ? 1 : 0);
    m.V = s2 / (3 * s3);
}

bool rootsRepeat(const ModelParameters& m) {
    const double size = m.Q * m.Q / 4 + std::abs(m.P * m.P * m.P) / 27;
    return std::abs(m.DK3) <= repeatedRootShare * size;
}

// With DK3 = 0 the reduced cubic is (y - 2u)(y + u)² with u³ = -Q/2; u = 0 is the triple root.
void solveRepeated(ModelParameters& m) {
    const double u = std::cbrt(-m.Q / 2);
    m.rootA = 2 * u - m.V;
    m.rootB = -u - m.V;
    m.rootC = -u - m.V;
}

// y³ = -Q: the real root -∛Q and the pair ∛Q·(1/2 ± j·√3/2).
void solvePzero(ModelParameters& m) {
    const double c = std::cbrt(m.Q);
    m.rootA = c / 2 - m.V;
    m.OM = std::abs(std::sqrt(3.0) / 2 * c);
    m.rootC = -c - m.V;
}

CubicCase solveGeneral(ModelParameters& m) {
    if (m.P < 0 && m.DK3 <= 0) {
        m.phi = arccos(m.U);
        m.rootA = -2 * m.R * std::cos(m.phi / 3) - m.V;
        m.rootB = -2 * m.R * std::cos(m.phi / 3 + twoThirdsPi) - m.V;
        m.rootC = -2 * m.R * std::cos(m.phi / 3 + fourThirdsPi) - m.V;
        return CubicCase::ThreeReal;
    }
    if (m.P > 0) {
        m.phi = arsh(m.U);
        m.rootA = m.R * sh(m.phi / 3) - m.V;
        m.OM = std::abs(std::sqrt(3.0) * m.R * ch(m.phi / 3));
        m.rootC = -2 * m.R * sh(m.phi / 3) - m.V;
        return CubicCase::ComplexPairPpos;
    }
    m.phi = arch(m.U);
    m.rootA = m.R * ch(m.phi / 3) - m.V;
    m.OM = std::abs(std::sqrt(3.0) * m.R * sh(m.phi / 3));
    m.rootC = -2 * m.R * ch(m.phi / 3) - m.V;
    return CubicCase::ComplexPairPneg;
}

}  // namespace

CubicCase solveThirdOrder(ModelParameters& m) {
    m.rootA = m.rootB = m.rootC = m.OM = 0;
    m.R = m.U = m.phi = 0;
    reduce(m);
    if (rootsRepeat(m)) {
        solveRepeated(m);
        return CubicCase::Repeated;
    }
    if (m.P != 0) {
        // With Q = 0 the sign of R does not matter (U = 0); it must not be 0.
        m.R = (m.signQ < 0 ? -1 : 1) * std::sqrt(std::abs(m.P) / 3);
        m.U = m.Q / (2 * m.R * m.R * m.R);
    }
    // With P = 0, or P so small that U does not fit, none of the three solutions applies.
    if (m.P == 0 || !std::isfinite(m.U)) {
        m.R = m.U = 0;
        solvePzero(m);
        return CubicCase::ComplexPairP0;
    }
    return solveGeneral(m);
}

std::array<double, 3> realTimeConstants(const ModelParameters& m) {
    return {-1 / m.rootA, -1 / m.rootB, -1 / m.rootC};
}

}  // namespace firno
