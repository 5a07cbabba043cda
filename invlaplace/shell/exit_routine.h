#pragma once
// The end of every run: after a run-time error its number in a red box and a key wait, then
// back to the text mode.

#include "invlaplace/screen/session.h"

#include <optional>
#include <string>
#include <vector>

namespace invlaplace {

// The five lines of the box for the error number (CP866).
std::vector<std::string> errorBoxLines(int errorNumber);

void runExitRoutine(Session& session, std::optional<int> runTimeError);

}  // namespace invlaplace
