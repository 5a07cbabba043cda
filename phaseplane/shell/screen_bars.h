#pragma once
// The bars a screen is framed by: the header window across the top with the screen's title,
// and the status line at the bottom that names the keys that work.

#include "phaseplane/kit/status_line.h"
#include "platform/machine/pc.h"

#include <memory>
#include <string>

namespace phaseplane {

// The header maxY/12 high across the screen; the title in yellow triplex from (30, 0).
void drawHeader(platform::Pc& pc, const std::string& title);

// A white header bar with the title in blue triplex, centred.
void drawCentredHeader(platform::Pc& pc, const std::string& title);

// The screen's status line, maxY/24 high, blue text on white, drawn.
std::unique_ptr<StatusLine> drawStatusLine(platform::Pc& pc, const std::string& text);

}  // namespace phaseplane
