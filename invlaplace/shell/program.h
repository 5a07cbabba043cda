#pragma once
// The whole interactive program from the arguments to the exit. The graph screen and the
// screen dumps come from the plot library, which builds on this one.

#include "invlaplace/screen/session.h"
#include "invlaplace/shell/main_loop.h"
#include "platform/host/pc.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace invlaplace {

struct ProgramParts {
    GraphScreen showGraphScreen;
    std::function<void(Session&, DumpRequest)> dumpScreen;
};

// setup.dat in the current folder, the help file beside the program, dumps to the current
// folder.
ProgramFiles defaultProgramFiles();

// The exit status: 0 at a normal end, the error number after a run-time error, 1 when
// setup.dat cannot be used (the reason goes to err).
int runInvlaplace(platform::Pc& pc, const std::vector<std::string>& args, const ProgramParts& parts,
                  const ProgramFiles& files, std::ostream& out, std::ostream& err);

}  // namespace invlaplace
