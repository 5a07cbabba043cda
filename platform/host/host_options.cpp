/*
 * Splits a command line into the options of the host and the arguments of the program, and writes
 * the help text. parseHostOptions takes leading host options in one loop that ends at the first
 * other argument, then checks the remainder for misplaced or unknown options, and only then copies
 * it to programArgs. A refusal comes back as a failure that carries the offending argument, and no
 * options are returned with it.
 */
#include "platform/host/host_options.h"

namespace platform {
namespace {

bool isHostOption(const std::string& arg) {
    return arg == "--help" || arg == "--keys" || arg == "--shots" || arg == "--window";
}

// "-x" and "--word" look like options; "-" alone (standard input) and "-5" do not.
bool looksLikeOption(const std::string& arg) {
    // The dot is exempt like the digits, so "-.5" also passes as a number.
    return arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9') && arg[1] != '.';
}

}  // namespace

Result<HostOptions> parseHostOptions(const std::vector<std::string>& args) {
    HostOptions options;
    std::size_t next = 0;
    for (; next < args.size(); ++next) {
        const std::string& arg = args[next];
        // A "--" met among the host options ends the parsing at once, past the checks below: "--
        // --keys" gives the program the argument "--keys".
        if (arg == "--") {
            ++next;
            options.programArgs.assign(args.begin() + static_cast<std::ptrdiff_t>(next),
                                       args.end());
            return options;
        }
        if (!isHostOption(arg)) break;
        if (arg == "--help") {
            options.help = true;
        } else if (arg == "--window") {
            options.window = true;
        } else {
            // An empty value counts as a missing one, but one that looks like an option is taken
            // as it is: "--keys --window" names a file "--window". A repeated option overwrites
            // the earlier value.
            if (next + 1 >= args.size() || args[next + 1].empty()) {
                return Outcome::failure(arg + " needs a value", arg);
            }
            const std::string& value = args[++next];
            if (arg == "--keys") {
                options.keysFile = value;
            } else {
                options.shotsFolder = value;
            }
        }
    }
    for (std::size_t i = next; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // What follows "--" belongs to the program, so the checks end here.
        if (arg == "--") break;
        if (isHostOption(arg)) {
            return Outcome::failure(arg + " must come before the program's own arguments", arg);
        }
        if (looksLikeOption(arg)) return Outcome::failure("unknown option " + arg, arg);
    }
    std::vector<std::string> rest(args.begin() + static_cast<std::ptrdiff_t>(next), args.end());
    for (auto dashes = rest.begin(); dashes != rest.end(); ++dashes) {
        // Only the first "--" goes: "a -- b -- c" becomes "a b -- c". The erase invalidates the
        // iterator, so the loop must end with it.
        if (*dashes == "--") {
            rest.erase(dashes);
            break;
        }
    }
    options.programArgs = std::move(rest);
    return options;
}

void writeUsage(std::ostream& out, const std::string& programName, const ProgramUsage& usage) {
    out << "usage: " << programName << " [--keys FILE [--shots DIR] [--window]]";
    if (!usage.arguments.empty()) out << ' ' << usage.arguments;
    out << "\n       " << programName << " --help\n";
    for (const std::string& line : usage.lines) out << line << '\n';
    out << "Options, before the program's own arguments:\n"
           "  --keys FILE   take the keys from FILE (\"-\" = standard input) instead of a window\n"
           "  --shots DIR   where the script's \"shot\" commands write their pictures "
           "(default: .)\n"
           "  --window      with --keys: play the script in a visible window\n"
           "  --help        print this text and end\n"
           "  --            ends the options; what follows is the program's own\n"
           "Exit status: the program's own; 2 for wrong options or key script, a shot that "
           "cannot be\nwritten, or neither a display nor a key script; 3 when the key script is "
           "used up while\nthe program waits for a key.\n";
}

}  // namespace platform
