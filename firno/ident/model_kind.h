#pragma once
// The five models of the area method: order 1, 2 or 3, with the pure delay searched or 0. A new
// kind is one row of `modelKinds` (and its command row in firno/shell/commands.cpp) plus its
// computation.

#include <array>
#include <string>
#include <string_view>

#include "platform/text/cp866_literal.h"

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
    // The second line of the protocol's heading "3.2" above the model's ordinates; the models
    // with a delay report without the heading.
    std::string_view reportHeading;
};

// In the order of the kinds' numbers.
inline constexpr std::array<ModelKindRow, 5> modelKinds = [] {
    using namespace platform::literals;
    return std::array<ModelKindRow, 5>{{
        {ModelKind::FirstOrderWithDelay, 1, true, "            модели первого порядка"_cp866},
        {ModelKind::SecondOrder, 2, false, "          модели второго порядка"_cp866},
        {ModelKind::ThirdOrder, 3, false, "            модели третьего порядка"_cp866},
        {ModelKind::SecondOrderWithDelay, 2, true, {}},
        {ModelKind::ThirdOrderWithDelay, 3, true, {}},
    }};
}();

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

// The protocol's line of a study that names the model: "  Модель - инерционное звено 2-го
// порядка без запаздывания".
inline std::string modelKindLine(ModelKind kind) {
    using namespace platform::literals;
    return "  Модель - инерционное звено "_cp866 + std::to_string(modelOrder(kind)) +
           "-го порядка"_cp866 +
           (searchesDelay(kind) ? std::string(" с запаздыванием"_cp866)
                                : std::string(" без запаздывания"_cp866));
}

}  // namespace firno
