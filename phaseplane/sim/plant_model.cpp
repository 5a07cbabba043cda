/*
 * Maps a plant kind to its number of time constants and to its denominator coefficients.
 */
#include "phaseplane/sim/plant_model.h"

namespace phaseplane {

int timeConstantCount(PlantKind kind) {
    switch (kind) {
        case PlantKind::LagIntegrator:
        case PlantKind::UnstableIntegrator: return 1;
        case PlantKind::DoubleIntegrator: return 0;
        default: return 2;
    }
}

// The factors multiplied out: UnstableAndLag with T1 = 2, T2 = 3 is (2p-1)(3p+1) = 6p^2 - p - 1,
// so B = T1 - T2 = -1. The results are stored, so call it again after changing the kind or a time
// constant.
void PlantModel::computeCoefficients() {
    switch (kind) {
        case PlantKind::LagIntegrator: A = T1, B = 1, C = 0; break;
        case PlantKind::SecondOrder: A = T1, B = T2, C = 1; break;
        case PlantKind::UnstableIntegrator: A = T1, B = -1, C = 0; break;
        case PlantKind::NegativeDamping: A = T1, B = -T2, C = 1; break;
        case PlantKind::DoubleIntegrator: A = 1, B = 0, C = 0; break;
        case PlantKind::TwoLags: A = T1 * T2, B = T1 + T2, C = 1; break;
        case PlantKind::UnstableAndLag: A = T1 * T2, B = T1 - T2, C = -1; break;
        case PlantKind::TwoUnstable: A = T1 * T2, B = -(T1 + T2), C = 1; break;
    }
}

}  // namespace phaseplane
