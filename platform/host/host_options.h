#pragma once
// The options every program takes before its own arguments, and what --help tells about them.

#include "platform/text/outcome.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace platform {

struct HostOptions {
    bool help = false;
    std::optional<std::string> keysFile;  // "-" = standard input
    std::filesystem::path shotsFolder = ".";
    bool window = false;
    std::vector<std::string> programArgs;
};

// Reads --help, --keys FILE, --shots DIR and --window up to the first other argument (or "--",
// which is dropped; what follows it is the program's, whatever it looks like). Refused: an
// option without its value, an unknown option, and a host option after the program's own
// arguments.
Result<HostOptions> parseHostOptions(const std::vector<std::string>& args);

// What a program tells about itself in --help, beyond the host options.
struct ProgramUsage {
    std::string arguments;           // its own arguments, as in "[bw]"; empty for none
    std::vector<std::string> lines;  // what they mean, and the batch modes
};

void writeUsage(std::ostream& out, const std::string& programName, const ProgramUsage& usage);

}  // namespace platform
