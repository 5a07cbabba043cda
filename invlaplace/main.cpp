/*
 * Picks one of three ways to run from the command line: batch solving, telling the version, or the
 * interactive screen program. The first two write to standard output and return before
 * platform::runProgram is reached. One messages object, writing to standard error, serves both the
 * batch mode and the screen program.
 */
#include <iostream>
#include <span>
#include <string_view>
#include <vector>

#include "invlaplace/shell/hidden_mode.h"
#include "invlaplace/shell/program.h"
#include "invlaplace/shell/solve_command.h"
#include "platform/host/program.h"
#include "platform/host/program_messages.h"

namespace {

const platform::ProgramUsage usage{
    "[bw]",
    {"  bw            the black-and-white 640x200 screen instead of the 16-colour 640x350 one",
     "Batch mode, without a screen:",
     "  invlaplace --solve \"NUMERATOR\" \"DENOMINATOR\" [--at T1,T2,...]",
     "                coefficients from the highest power of s down; writes the terms",
     "                (coef re im power), the lines of f(t) and, with --at, t f(t) per time;",
     "                status 2 for bad arguments, 1 when the computation fails"}};

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    platform::ProgramMessages messages(platform::programName(argc, argv), std::cerr);
    // The mode word counts only as the first argument. The empty test comes first because front()
    // of an empty vector is undefined, and subspan(1) then drops the word itself.
    if (!args.empty() && args.front() == "--solve") {
        return invlaplace::runSolveCommand(std::span<const std::string_view>(args).subspan(1),
                                           std::cout, messages);
    }
    // The version line needs no screen, so it is told before any display is looked for.
    if (invlaplace::isHiddenModeCall({args.begin(), args.end()})) {
        invlaplace::tellVersion(std::cout);
        return 0;
    }
    return platform::runProgram(
        argc, argv, usage, [&messages](platform::Pc& pc, const std::vector<std::string>& rest) {
            return invlaplace::runInvlaplace(pc, rest, invlaplace::defaultProgramFiles(), std::cout,
                                             messages);
        });
}
