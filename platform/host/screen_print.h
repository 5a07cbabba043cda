#pragma once
// The PrtSc key of every program: the whole screen as it is now, as a PNG under the first free
// name screen01.png, screen02.png, ... in a folder (the current one).

#include "platform/text/outcome.h"
#include "platform/video/display.h"

#include <filesystem>
#include <string>

namespace platform {

// The tone that tells the picture is taken.
inline constexpr int screenPrintBeepHz = 1200;
inline constexpr int screenPrintBeepMs = 40;

// The file written, or why there is none (in English, for standard error).
Result<std::filesystem::path> printScreen(const Display& display,
                                          const std::filesystem::path& folder);

}  // namespace platform
