#include <iostream>
#include <string_view>
#include <vector>

#include "firno/shell/approximate_command.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (!args.empty() && args.front() == "--approximate") {
        return firno::runApproximateCommand({args.begin() + 1, args.end()}, std::cout, std::cerr);
    }
    std::cerr << "firno: the interactive program is not built yet; use --approximate KIND "
                 "FILE.dat [--out DIR]\n";
    return 2;
}
