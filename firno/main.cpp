#include <iostream>
#include <string_view>
#include <vector>

#include "firno/shell/approximate_command.h"
#include "firno/shell/lab_program.h"
#include "platform/host/program.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (!args.empty() && args.front() == "--approximate") {
        return firno::runApproximateCommand({args.begin() + 1, args.end()}, std::cout, std::cerr);
    }
    const platform::ProgramUsage usage{
        "", {"Batch mode: firno --approximate KIND FILE.dat [--out DIR] (KIND 1..5)"}};
    return platform::runProgram(argc, argv, usage,
                                [](platform::Pc& pc, const std::vector<std::string>& rest) {
                                    if (!rest.empty()) {
                                        std::cerr << "firno: no arguments are taken\n";
                                        return 2;
                                    }
                                    return firno::runLabProgram(pc);
                                });
}
