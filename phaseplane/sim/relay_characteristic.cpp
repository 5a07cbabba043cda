/*
 * Gives the number of thresholds a relay kind uses; Lead falls under the default with its T.
 */
#include "phaseplane/sim/relay_characteristic.h"

namespace phaseplane {

int thresholdCount(RelayKind kind) {
    switch (kind) {
        case RelayKind::Ideal: return 0;
        case RelayKind::DeadZoneHysteresis:
        case RelayKind::DeadZoneNegativeHysteresis: return 2;
        default: return 1;
    }
}

}  // namespace phaseplane
