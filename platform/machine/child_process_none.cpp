#include "platform/machine/child_process.h"

#include <cerrno>

namespace platform {

// A browser runs no other program: every one is missing, as on a system that lacks it (no
// command interpreter, no print spooler).
ChildResult runChild(const ChildRun&) { return ChildResult{ENOENT, -1, {}}; }

}  // namespace platform
