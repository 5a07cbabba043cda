#pragma once
// Roots of S3·p³ + S2·p² + S1·p + 1 = 0 in closed form (Cardano's substitution p = y - V with the
// trigonometric or hyperbolic solution).

#include <array>

#include "firno/lab/lab_state.h"

namespace firno {

enum class CubicCase {
    ThreeReal,        // P < 0, DK3 <= 0: trigonometric solution
    ComplexPairPpos,  // P > 0: hyperbolic sine
    ComplexPairPneg,  // P < 0, DK3 > 0: hyperbolic cosine
    ComplexPairP0,    // P = 0: y³ = -Q
    Repeated,         // DK3 = 0 to rounding: a double or triple real root
};

// Needs S3 > 0. Fills P, Q, DK3, signQ, R, U, V, phi and the roots: OM = 0 with three real roots
// rootA, rootB, rootC, or a complex pair rootA ± j·OM and the real root rootC.
CubicCase solveThirdOrder(ModelParameters& m);

// The time constants −1/root of the three real roots rootA, rootB, rootC, in that order.
std::array<double, 3> realTimeConstants(const ModelParameters& m);

}  // namespace firno
