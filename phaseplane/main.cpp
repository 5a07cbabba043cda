/*
 * Selects batch or interactive operation by the first argument: --run hands the remaining
 * arguments to runRunCommand, while otherwise runProgram supplies the machine on which
 * runPhaseplane runs, and either result becomes the exit status.
 */
#include "phaseplane/shell/program.h"
#include "phaseplane/shell/run_command.h"
#include "platform/host/program.h"
#include "platform/host/program_messages.h"

#include <iostream>
#include <span>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    platform::ProgramMessages messages(platform::programName(argc, argv), std::cerr);
    // The batch mode needs no display, so it is dispatched before any is looked for.
    if (!args.empty() && args.front() == "--run") {
        // subspan drops --run itself. The span only views args, which stays alive until the
        // command returns.
        return phaseplane::runRunCommand(std::span<const std::string_view>(args).subspan(1),
                                         std::cout, messages);
    }
    const platform::ProgramUsage usage{
        "",
        {"Batch mode: phaseplane --run \"plant=1..8 T1= T2= tau= K= control=relay|optimal|line "
         "relay=1..7 a= b= line=x1,y1;x2,y2;... x0= y0= T= X= Y= describing=0|1\" [--trace] "
         "[--png FILE]"}};
    return platform::runProgram(
        argc, argv, usage, [&messages](platform::Pc& pc, const std::vector<std::string>& rest) {
            // Arguments passed on to this callback end the program with status 2 before
            // runPhaseplane is called.
            if (!rest.empty()) {
                messages << "no arguments are taken\n";
                return 2;
            }
            return phaseplane::runPhaseplane(pc);
        });
}
