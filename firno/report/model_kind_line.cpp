/*
 * Builds one CP866 string from the model's order and a delay phrase; the ending after the number
 * is the same for each order.
 */
#include "firno/report/model_kind_line.h"

#include "platform/text/cp866_literal.h"

namespace firno {

using namespace platform::literals;

std::string modelKindLine(ModelKind kind) {
    return "  Модель - инерционное звено "_cp866 + std::to_string(modelOrder(kind)) +
           "-го порядка"_cp866 +
           (searchesDelay(kind) ? std::string(" с запаздыванием"_cp866)
                                : std::string(" без запаздывания"_cp866));
}

}  // namespace firno
