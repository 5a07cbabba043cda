#pragma once
// The five models of the area method: order 1, 2 or 3, with the pure delay searched or 0. A new
// kind is one row of `modelKinds` (and its command row in firno/shell/commands.h) plus its
// computation.

#include <array>

namespace firno {

// The number of a kind is the one `--approximate KIND` takes.
enum class ModelKind {
    FirstOrderWithDelay = 1,
    SecondOrder = 2,
    ThirdOrder = 3,
    SecondOrderWithDelay = 4,
    ThirdOrderWithDelay = 5,
};

struct ModelKindRow {
    ModelKind kind;
    int order;
    bool searchesDelay;
    // Whether the protocol heads the model's first table of ordinates with "3.2" and the order;
    // the second- and third-order models with a delay report without the heading.
    bool headsFirstTable;
};

// In the order of the kinds' numbers.
inline constexpr std::array<ModelKindRow, 5> modelKinds{{
    {ModelKind::FirstOrderWithDelay, 1, true, true},
    {ModelKind::SecondOrder, 2, false, true},
    {ModelKind::ThirdOrder, 3, false, true},
    {ModelKind::SecondOrderWithDelay, 2, true, false},
    {ModelKind::ThirdOrderWithDelay, 3, true, false},
}};

constexpr const ModelKindRow& modelKindRow(ModelKind kind) {
    for (const ModelKindRow& row : modelKinds) {
        if (row.kind == kind) return row;
    }
    return modelKinds[0];
}

constexpr int modelOrder(ModelKind kind) { return modelKindRow(kind).order; }

constexpr bool searchesDelay(ModelKind kind) { return modelKindRow(kind).searchesDelay; }

// True when another kind has the same order: its texts then say "with" or "without delay".
constexpr bool orderHasBothDelays(int order) {
    int kinds = 0;
    for (const ModelKindRow& row : modelKinds) kinds += row.order == order ? 1 : 0;
    return kinds > 1;
}

}  // namespace firno
