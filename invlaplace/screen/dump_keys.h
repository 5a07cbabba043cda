#pragma once
// F5 and F6 as the common keys hand them over: the dump of the screen kind in use, and a
// message on the bottom row when the file cannot be written.

#include "invlaplace/screen/screen_dump.h"
#include "invlaplace/screen/session.h"

namespace invlaplace {

void dumpOnRequest(Session& session, DumpKind kind, ScreenDumper& dumper);

}  // namespace invlaplace
