/*
 * Picks one of two modes by the first argument: `--approximate` runs the batch command on standard
 * output, anything else goes through platform::runProgram to the lab program. Both modes report
 * through the same message object on standard error.
 */
#include <iostream>
#include <span>
#include <string_view>
#include <vector>

#include "firno/shell/approximate_command.h"
#include "firno/shell/lab_program.h"
#include "platform/host/program.h"
#include "platform/host/program_messages.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    platform::ProgramMessages messages(platform::programName(argc, argv), std::cerr);
    if (!args.empty() && args.front() == "--approximate") {
        // The option itself is dropped, so the command's arguments begin with KIND.
        return firno::runApproximateCommand(std::span<const std::string_view>(args).subspan(1),
                                            std::cout, messages);
    }
    const platform::ProgramUsage usage{
        "",
        {"Batch mode: firno --approximate KIND FILE.dat [--out DIR] (KIND 1..5)",
         "  [--values] [--least-squares] [--monte-carlo M --noise KIND VARIANCE [--seed S]]"}};
    return platform::runProgram(
        argc, argv, usage, [&messages](platform::Pc& pc, const std::vector<std::string>& rest) {
            // Arguments left over are refused with 2 before the lab starts.
            if (!rest.empty()) {
                messages << "no arguments are taken\n";
                return 2;
            }
            return firno::runLabProgram(pc);
        });
}
