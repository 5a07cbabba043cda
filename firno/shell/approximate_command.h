#pragma once
// firno --approximate KIND FILE.dat [--out DIR]: loads the data file, runs the approximation of
// the model kind with the default answer of every dialog, writes a new protocol Otchet.txt, the
// graph files Results.grf and Mistakes.grf and (as the load's graph question answered " Да " does)
// the graph of the loaded series Model.grf into DIR (default: the current folder) and prints the
// protocol in UTF-8. The four files are written together when the run is done, or not at all.

#include <ostream>
#include <span>
#include <string_view>

namespace firno {

// `args` are the arguments after "--approximate". Returns 0 when done; 1 when the run is refused
// (no data, a series that cannot be standardised, an inadmissible model); 2 for bad arguments or
// a file that cannot be read or written. Messages go to `err` in UTF-8, without the program's
// name: the caller's stream puts it before each line.
int runApproximateCommand(std::span<const std::string_view> args, std::ostream& out,
                          std::ostream& err);

}  // namespace firno
