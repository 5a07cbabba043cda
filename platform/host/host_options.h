#pragma once
// The options every program takes before its own arguments.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct HostOptions {
    std::optional<std::string> keysFile;  // "-" = standard input
    std::filesystem::path shotsFolder = ".";
    bool window = false;
    std::vector<std::string> programArgs;
};

// Reads --keys FILE, --shots DIR and --window up to the first other argument (or "--", which
// is dropped). Returns nothing, with the reason in error, for an option without its value.
std::optional<HostOptions> parseHostOptions(const std::vector<std::string>& args,
                                            std::string& error);

}  // namespace platform
