#pragma once
// The controlled plant: K*e^(-tau*p) / (A*p^2 + B*p + C), one of eight denominator kinds with
// its time constants. The screens edit it, the cards draw it, a run reads it.

#include <cstdint>

namespace phaseplane {

// The kinds by the denominator their card shows, numbered by card position.
enum class PlantKind : std::uint8_t {
    LagIntegrator = 1,       // (Tp+1)p
    SecondOrder = 2,         // T1p^2 + T2p + 1
    UnstableIntegrator = 3,  // (Tp-1)p
    NegativeDamping = 4,     // T1p^2 - T2p + 1
    DoubleIntegrator = 5,    // p^2
    TwoLags = 6,             // (T1p+1)(T2p+1)
    UnstableAndLag = 7,      // (T1p-1)(T2p+1)
    TwoUnstable = 8,         // (T1p-1)(T2p-1)
};

inline constexpr int plantKindCount = 8;

// Kinds 1 and 3 have one time constant (T1), kind 5 none; the others two.
int timeConstantCount(PlantKind kind);

struct PlantModel {
    PlantKind kind = PlantKind::LagIntegrator;
    double A = 0, B = 0, C = 0;  // the denominator, set by computeCoefficients
    double K = 1;                // gain
    double tau = 0;              // pure delay of the plant input
    double T1 = 1;               // the single T of kinds 1 and 3
    double T2 = 0;

    // A, B and C from the kind and the time constants.
    void computeCoefficients();
};

}  // namespace phaseplane
