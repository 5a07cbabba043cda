#include "platform/machine/child_process.h"

#include <cerrno>

namespace platform {

// A browser runs no other program: every one is missing, as on a system that lacks it (no
// command interpreter, no print spooler).
ChildExit runChild(const ChildRun&) { return ChildExit{ENOENT, -1, {}}; }

}  // namespace platform
