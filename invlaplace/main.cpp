#include <iostream>
#include <string_view>
#include <vector>

#include "invlaplace/calc/solve_command.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (!args.empty() && args.front() == "--solve") {
        return invlaplace::runSolveCommand({args.begin() + 1, args.end()}, std::cout, std::cerr);
    }
    std::cerr << "invlaplace: the interactive program is not built yet; use --solve \"NUM\" \"DEN\"\n";
    return 2;
}
