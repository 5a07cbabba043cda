#pragma once
// The five models of the area method: order 1, 2 or 3, with the pure delay searched or 0.

namespace firno {

enum class ModelKind {
    FirstOrderWithDelay = 1,
    SecondOrder = 2,
    ThirdOrder = 3,
    SecondOrderWithDelay = 4,
    ThirdOrderWithDelay = 5,
};

constexpr int modelOrder(ModelKind kind) {
    switch (kind) {
        case ModelKind::FirstOrderWithDelay: return 1;
        case ModelKind::SecondOrder:
        case ModelKind::SecondOrderWithDelay: return 2;
        case ModelKind::ThirdOrder:
        case ModelKind::ThirdOrderWithDelay: return 3;
    }
    return 1;
}

constexpr bool searchesDelay(ModelKind kind) {
    return kind == ModelKind::FirstOrderWithDelay || kind == ModelKind::SecondOrderWithDelay ||
           kind == ModelKind::ThirdOrderWithDelay;
}

}  // namespace firno
