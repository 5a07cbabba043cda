#pragma once
// The five models of the area method: order 1, 2 or 3, with the pure delay searched or 0.

namespace firno {

enum class ModelKind {
    firstOrderWithDelay = 1,
    secondOrder = 2,
    thirdOrder = 3,
    secondOrderWithDelay = 4,
    thirdOrderWithDelay = 5,
};

constexpr int modelOrder(ModelKind kind) {
    switch (kind) {
        case ModelKind::firstOrderWithDelay: return 1;
        case ModelKind::secondOrder:
        case ModelKind::secondOrderWithDelay: return 2;
        case ModelKind::thirdOrder:
        case ModelKind::thirdOrderWithDelay: return 3;
    }
    return 1;
}

constexpr bool searchesDelay(ModelKind kind) {
    return kind == ModelKind::firstOrderWithDelay || kind == ModelKind::secondOrderWithDelay ||
           kind == ModelKind::thirdOrderWithDelay;
}

}  // namespace firno
