#include "phaseplane/shell/program.h"
#include "phaseplane/shell/run_command.h"
#include "platform/host/program.h"

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    // The batch mode needs no display, so it is dispatched before any is looked for.
    if (!args.empty() && args.front() == "--run") {
        return phaseplane::runRunCommand({args.begin() + 1, args.end()}, std::cout, std::cerr);
    }
    return platform::runProgram(argc, argv, [](platform::Pc& pc, const std::vector<std::string>&) {
        return phaseplane::runPhaseplane(pc);
    });
}
