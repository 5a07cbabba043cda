#pragma once
// The title box shown on the text screen before the graphics start: the lines of linesys.zas
// (or the built-in title), centred and coloured, with an "Ok" button; one key closes it and
// the screen under it comes back.

#include "phaseplane/shell/title_lines.h"
#include "platform/console/console.h"
#include "platform/keyboard/keyboard.h"

#include <vector>

namespace phaseplane {

// Reads linesys.zas from the current folder; the built-in title when it cannot be read or
// holds no title line.
std::vector<TitleLine> loadTitle();

// Draws the box of the lines, waits for one key and restores the screen.
void showTitleBox(platform::Console& console, platform::Keyboard& keyboard,
                  const std::vector<TitleLine>& title);

void showTitles(platform::Console& console, platform::Keyboard& keyboard);

}  // namespace phaseplane
