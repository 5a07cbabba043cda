/*
 * Solves the characteristic equation in closed form; the model response later reads OM = 0 as the
 * sign of real roots.
 */
#include "firno/ident/lower_order_parameters.h"

#include <cmath>

namespace firno {

void solveFirstOrder(ModelParameters& m) { m.rootA = m.S1; }

void solveSecondOrder(ModelParameters& m) {
    m.rootA = m.rootB = m.OM = 0;
    // The negated discriminant: S1 = 3, S2 = 2 give -1, hence roots -0.5 and -1.
    m.DK2 = 4 * m.S2 - m.S1 * m.S1;
    if (m.DK2 <= 0) {
        const double root = std::sqrt(m.S1 * m.S1 - 4 * m.S2);
        m.rootA = (-m.S1 + root) / (2 * std::abs(m.S2));
        m.rootB = (-m.S1 - root) / (2 * std::abs(m.S2));
    } else {
        m.rootA = -m.S1 / (2 * m.S2);
        m.OM = std::sqrt(m.DK2) / (2 * m.S2);
    }
}

}  // namespace firno
