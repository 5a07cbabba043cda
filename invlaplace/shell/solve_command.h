#pragma once
// The batch mode --solve: a problem from the command line, its terms and values as text.

#include <ostream>
#include <span>
#include <string_view>

namespace invlaplace {

// invlaplace --solve "NUM" "DEN" [--at T1,T2,...]: args are the arguments after "--solve".
// Writes the terms, the result lines and the values at the given times to out (UTF-8).
// Returns 0, 1 when the computation fails, 2 for bad input (the reason goes to err).
int runSolveCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace invlaplace
