/*
 * Builds the bottom bar and resolves keys through two parallel tables, where equal indexes belong
 * together.
 */
#include "phaseplane/kit/status_line.h"

#include "platform/keyboard/keys.h"

namespace phaseplane {

StatusLine::StatusLine(platform::Pc& pc, int h, std::string caption)
    : Label(pc, 0, pc.graphics().maxY() - h, pc.graphics().maxX(), pc.graphics().maxY(),
            std::move(caption)) {
    hotKeys[0] = platform::scan::F1;
    commands[0] = commandHelp;
    hotKeys[1] = platform::scan::F10;
    commands[1] = commandQuit;
}

int StatusLine::commandOf(int scanCode) const {
    // Unused slots hold 0 in both tables, so scan code 0 also yields 0.
    for (std::size_t i = 0; i < tableSize; ++i) {
        if (hotKeys[i] == scanCode) return commands[i];
    }
    return 0;
}

}  // namespace phaseplane
