#include "platform/host/host_options.h"

namespace platform {

std::optional<HostOptions> parseHostOptions(const std::vector<std::string>& args,
                                            std::string& error) {
    HostOptions options;
    std::size_t next = 0;
    auto valueOf = [&](const std::string& option) -> std::optional<std::string> {
        if (next + 1 >= args.size() || args[next + 1].empty()) {
            error = option + " needs a value";
            return std::nullopt;
        }
        next += 2;
        return args[next - 1];
    };
    while (next < args.size()) {
        const std::string& arg = args[next];
        if (arg == "--keys") {
            auto file = valueOf(arg);
            if (!file) return std::nullopt;
            options.keysFile = *file;
        } else if (arg == "--shots") {
            auto folder = valueOf(arg);
            if (!folder) return std::nullopt;
            options.shotsFolder = *folder;
        } else if (arg == "--window") {
            options.window = true;
            ++next;
        } else {
            if (arg == "--") ++next;
            break;
        }
    }
    options.programArgs.assign(args.begin() + static_cast<std::ptrdiff_t>(next), args.end());
    return options;
}

}  // namespace platform
