#pragma once
// The bar across the bottom of a screen that names the keys that work, and the table that
// turns function keys into commands.

#include "phaseplane/kit/label.h"

#include <array>
#include <cstdint>

namespace phaseplane {

inline constexpr int commandHelp = 10;  // F1: the help viewer
inline constexpr int commandQuit = 11;  // F10: end the program

class StatusLine : public Label {
public:
    static constexpr std::size_t tableSize = 20;

    // Spans the screen width at the bottom, h pixels high.
    StatusLine(platform::Pc& pc, int h, std::string text);

    // The command of the first entry whose key has the scan code; 0 when there is none.
    int commandOf(int scanCode) const;

    std::array<std::uint8_t, tableSize> hotKeys{};  // scan codes of extended keys
    std::array<int, tableSize> commands{};
};

}  // namespace phaseplane
