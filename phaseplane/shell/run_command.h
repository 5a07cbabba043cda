#pragma once
// The batch mode: one run described on the command line, its switchings and its end written
// as text, with no display.
//   phaseplane --run "KEY=VALUE ..." [--trace] [--png FILE]

#include <ostream>
#include <span>
#include <string_view>

namespace phaseplane {

// args: what follows --run. Writes "switch t x y u" per switching that reaches the plant,
// "end REASON t x y" (and with --trace "point t x y" per evaluated point) on out; with --png
// the two frames as the run drew them. Status 2 for bad arguments (told on err), 1 when the
// picture cannot be written, 0 otherwise.
int runRunCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace phaseplane
