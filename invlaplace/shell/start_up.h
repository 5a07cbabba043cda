#pragma once
// The first screen: the double frame around the text area and, unless setup.dat says not to,
// the title with the stroked letters, which waits for Enter (Esc ends the program).

#include "invlaplace/screen/session.h"

#include <string>
#include <vector>

namespace invlaplace {

// The first argument "bw" (in any case) asks for the black-and-white 640x200 screen.
ScreenGeometry screenFor(const std::vector<std::string>& args);

void drawFrame(Session& session);
void showTitle(Session& session);

}  // namespace invlaplace
