#pragma once
// For tests: a batch command (--solve, --run, --approximate) run on its arguments, with what it
// wrote on its two streams.

#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>

namespace platform::testing {

struct CommandOutput {
    int status = 0;
    std::string out;
    std::string err;
};

using BatchCommand = int(std::span<const std::string_view> args, std::ostream& out,
                         std::ostream& err);

inline CommandOutput runCommand(BatchCommand& command, std::span<const std::string_view> args) {
    std::ostringstream out, err;
    const int status = command(args, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace platform::testing
