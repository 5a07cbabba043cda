#pragma once
// The protocol's line of a study that names the model: "  Модель - инерционное звено 2-го
// порядка без запаздывания".

#include <string>

#include "firno/ident/model_kind.h"

namespace firno {

std::string modelKindLine(ModelKind kind);

}  // namespace firno
