#include "phaseplane/shell/investigation.h"

namespace phaseplane {

PixelRect investigationItemRect(const platform::Graphics& g, int i) {
    const int top = g.maxY() / 2 + 10, step = g.maxY() / 20;
    const int y = top + i * (step + 4);
    return {50, y, g.maxX() - 50, y + step};
}

}  // namespace phaseplane
