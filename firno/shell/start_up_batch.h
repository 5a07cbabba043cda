#pragma once
// Before the text interface starts, the command interpreter named by COMSPEC runs the batch file
// show.bat beside the program ("/c show.bat"). Without COMSPEC, the usual case on this system,
// the step is skipped silently.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace firno {

// The lines (UTF-8) that tell why the interpreter `comspec` could not be started with the
// system's error `startError`: "Невозможно выполнить Command.Com  " and, for a missing file, a
// missing folder or too little memory, the reason.
std::vector<std::string> interpreterFailureLines(const std::string& comspec, int startError);

// Runs `comspec` /c show.bat and waits for it; when it cannot be started, writes the failure
// lines to `out`. Nothing happens when `comspec` is none or empty.
void runStartUpBatch(const std::optional<std::string>& comspec, std::ostream& out);

}  // namespace firno
