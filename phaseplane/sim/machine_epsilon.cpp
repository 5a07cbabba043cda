#include "phaseplane/sim/machine_epsilon.h"

namespace phaseplane {

long double machineEpsilon() {
    // volatile: the sum must be rounded to the type, not kept wider by the compiler.
    volatile long double eps = 1;
    volatile long double sum = 1 + eps;
    while (sum > 1) {
        eps = eps / 2;
        sum = 1 + eps;
    }
    return eps;
}

}  // namespace phaseplane
