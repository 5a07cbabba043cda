#pragma once
// What the plot library adds to the program: the graph screen and the screen dumps.

#include "invlaplace/shell/program.h"

namespace invlaplace {

// The dumps share one page counter for the whole run.
ProgramParts plotProgramParts();

}  // namespace invlaplace
