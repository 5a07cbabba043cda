#pragma once
// The life of the program after the title: the degree screen, the coefficient screen, the
// computation and the graph screen, then the degree screen again, until the program ends.

#include "invlaplace/screen/session.h"

namespace invlaplace {

// Returns only by an exception: ProgramEnd, RunTimeError, or the host's end.
[[noreturn]] void runMainLoop(Session& session);

}  // namespace invlaplace
