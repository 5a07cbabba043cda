#pragma once
// Which controller the investigation runs.

#include <cstdint>

namespace phaseplane {

enum class ControllerType : std::uint8_t {
    Relay = 1,         // a relay element of the relay selection
    OptimalCurve = 2,  // time-optimal: the plant's optimal switching curve
    HandLine = 3,      // time-optimal with the switching line built by hand
};

}  // namespace phaseplane
