#pragma once
// The whole interactive program from the arguments to the exit.

#include "invlaplace/screen/session.h"
#include "platform/machine/pc.h"

#include <ostream>
#include <string>
#include <vector>

namespace invlaplace {

// setup.dat in the current folder, the help file beside the program, dumps to the current
// folder.
ProgramFiles defaultProgramFiles();

// The exit status: 0 at a normal end, the error number after a run-time error, 1 when
// setup.dat cannot be used (the reason goes to err).
int runInvlaplace(platform::Pc& pc, const std::vector<std::string>& args, const ProgramFiles& files,
                  std::ostream& out, std::ostream& err);

}  // namespace invlaplace
