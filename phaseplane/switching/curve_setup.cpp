#include "phaseplane/switching/curve_setup.h"

#include "phaseplane/switching/complex_curve.h"
#include "phaseplane/switching/integrator_curves.h"
#include "phaseplane/switching/real_root_curves.h"

#include <cmath>

namespace phaseplane {

std::unique_ptr<OptimalCurve> setUpCurve(long double a1, long double a2, long double K) {
    const long double D = a1 * a1 - 4 * a2;
    if (D >= 0 && a2 != 0) {
        const long double l1 = (-a1 - std::sqrt(D)) / 2, l2 = (-a1 + std::sqrt(D)) / 2;
        if (l1 < 0 && l2 < 0) return stableRealCurve(l1, l2, K);
        if (l1 * l2 < 0) return saddleCurve(l1, l2, K);
        return unstableRealCurve(l1, l2, K);
    }
    if (D < 0) {
        // Within a thousandth of critical damping the arcs grow beyond any frame and the
        // curve is the double root's: the trajectory into the origin, as near as it gets.
        const long double zeta = a1 / (2 * std::sqrt(a2));
        if (zeta > 0.999L) return stableRealCurve(-a1 / 2, -a1 / 2, K);
        return std::make_unique<ComplexCurve>(a1, a2, K);
    }
    if (a1 > 0) return lagIntegratorCurve(a1, K);
    if (a1 < 0) return unstableLagCurve(a1, K);
    return doubleIntegratorCurve(K);
}

}  // namespace phaseplane
