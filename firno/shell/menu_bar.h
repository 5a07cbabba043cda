#pragma once
// The menu bar and the status line of the lab program.

#include <vector>

#include "platform/tui/menu.h"
#include "platform/tui/status_line.h"

namespace firno {

std::vector<platform::tui::MenuItem> labMenuBar();

// "~ F10 ~ Главное меню" for every help context, and the hint of the current one.
platform::tui::StatusLine labStatusLine();

}  // namespace firno
