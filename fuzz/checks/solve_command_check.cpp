/*
 * Turns fuzz bytes into command arguments, runs the solve command on them in-process and checks
 * its exit status and both output streams. Whatever the arguments, the text must be valid UTF-8,
 * and a nonzero status must come with a message.
 */
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/checks/checks.h"
#include "fuzz/checks/requirement.h"
#include "invlaplace/shell/solve_command.h"

namespace fuzz {
namespace {

// The input as arguments: the words between NUL bytes, at most six.
std::vector<std::string_view> argumentsOf(std::string_view input) {
    // "a\0b" gives two arguments, and empty input gives one empty argument. Text after the sixth
    // word is dropped.
    std::vector<std::string_view> args;
    while (args.size() < 6) {
        const std::size_t end = input.find('\0');
        args.push_back(input.substr(0, end));
        if (end == std::string_view::npos) break;
        input.remove_prefix(end + 1);
    }
    return args;
}

std::size_t characterCount(std::string_view utf8) {
    std::size_t count = 0;
    // Skips continuation bytes (10xxxxxx), so "Δt", three bytes long, counts as 2.
    for (unsigned char byte : utf8) count += (byte & 0xC0) != 0x80;
    return count;
}

}  // namespace

void checkSolveCommand(std::string_view input) {
    const std::vector<std::string_view> args = argumentsOf(input);
    std::ostringstream out, err;
    const int status = invlaplace::runSolveCommand(args, out, err);
    require(status == 0 || status == 1 || status == 2, "the status is 0, 1 or 2");
    require(holdsNoNonFiniteNumber(out.str()), "the result holds only finite numbers");
    require(isValidUtf8(out.str()) && isValidUtf8(err.str()), "what is written is valid UTF-8");
    require(status == 0 || !err.str().empty(), "a refusal says why");
    // A result may carry one note: that its formula's rounded terms cancel.
    const std::string message = err.str();
    require(status != 0 || std::count(message.begin(), message.end(), '\n') <= 1,
            "a result says at most one note");
    // The limit is in characters, not bytes, so Cyrillic text gets the same room as Latin.
    for (std::size_t start = 0; start < err.str().size();) {
        const std::size_t end = err.str().find('\n', start);
        require(end != std::string::npos, "every message line ends");
        require(characterCount(std::string_view(err.str()).substr(start, end - start)) <= 160,
                "a message line is short");
        start = end + 1;
    }
}

}  // namespace fuzz
