#pragma once
// A text screen shown from a graphics screen: the picture is put aside, the text screen runs,
// and the picture comes back as it was, with its colours, styles and viewport.

#include "platform/machine/pc.h"

#include <functional>

namespace phaseplane {

void showInTextMode(platform::Pc& pc, const std::function<void()>& show);

}  // namespace phaseplane
