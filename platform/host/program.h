#pragma once
// The entry point every program goes through. It reads the host's options before the
// program's own arguments:
//   --keys FILE   take the keys from FILE ("-" = standard input) instead of a window
//   --shots DIR   where the script's "shot" commands write their pictures (default: .)
//   --window      with --keys: play the script in a visible window
//   --help        the usage on standard output, status 0, and nothing else
// then makes the host (a window, or the key script) and calls body with the remaining
// arguments (without the program name). The result is the program's exit status: body's
// return value, the status of a ProgramExit (0 when the window is closed, 3 when the key
// script is used up while the program waits for a key), or 2 for bad options, a bad key
// script (reported before body starts) or no display and no key script. An unknown option, and
// a host option after the program's own arguments, are bad options.

#include "platform/host/host_options.h"
#include "platform/machine/pc.h"
#include "platform/machine/program_exit.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using ProgramBody = std::function<int(Pc& pc, const std::vector<std::string>& args)>;

int runProgram(int argc, char** argv, const ProgramUsage& usage, ProgramBody body);
// A program with no arguments of its own.
int runProgram(int argc, char** argv, ProgramBody body);

}  // namespace platform
