/*
 * Runs the approximation command in process on arguments and a data file both taken from one fuzz
 * input, and checks its status, messages and files. The input is split into words and data, the
 * data goes into the sandbox, and the command runs with the sandbox's work folder as current
 * folder. A refused run must leave no output and no files, while a finished one must leave exactly
 * four files in one folder, with finite numbers and graphs that read back. The sandbox is emptied
 * first, since both folder checks depend on starting from empty folders.
 */
#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "firno/lab/graph_file.h"
#include "firno/shell/approximate_command.h"
#include "fuzz/checks/checks.h"
#include "fuzz/checks/requirement.h"
#include "fuzz/checks/sandbox.h"
#include "platform/text/whole_file.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// The first line of the input is the argument list (words between blanks; FILE stands for the
// data file, DIR for the output folder), the rest the content of the data file. A word that
// could name a place outside the sandbox becomes "x": the check runs as whoever runs the fuzzer.
struct Request {
    std::vector<std::string> args;
    std::string data;
};

Request requestOf(std::string_view input, const fs::path& file, const fs::path& folder) {
    Request request;
    const std::size_t end = input.find('\n');
    std::string_view line = input.substr(0, end);
    // Without a line end the whole input is the argument line and the data file is empty.
    request.data = end == std::string_view::npos ? "" : std::string(input.substr(end + 1));
    while (!line.empty() && request.args.size() < 6) {
        const std::size_t blank = line.find(' ');
        std::string word(line.substr(0, blank));
        // This screening must come before FILE and DIR are replaced: the sandbox paths contain
        // slashes themselves and would otherwise turn into "x" too.
        if (word.find('/') != std::string::npos || word.starts_with("..")) word = "x";
        if (word == "FILE") word = file.string();
        if (word == "DIR") word = folder.string();
        request.args.push_back(word);
        // Drops the word and the one blank after it, so two blanks in a row yield an empty
        // argument: "a  b" becomes "a", "", "b". The last word has no blank, and npos + 1 would
        // wrap to 0 and remove nothing, hence the separate case.
        line.remove_prefix(blank == std::string_view::npos ? line.size() : blank + 1);
    }
    return request;
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no defined order, and the caller compares the names with a list
    // written in sorted order.
    std::sort(names.begin(), names.end());
    return names;
}

std::string contentOf(const fs::path& file) {
    platform::Result<std::string> content = platform::readWholeFile(file);
    require(content.ok(), "a written file can be read");
    return std::move(content).value();
}

void checkWrittenFiles(const fs::path& folder, const std::string& printed) {
    // The comparison is with the complete list, so an additional file fails just as a lacking one
    // does.
    require(namesIn(folder) ==
                std::vector<std::string>{"Mistakes.grf", "Model.grf", "Otchet.txt", "Results.grf"},
            "a run that is done writes its four files");
    for (const char* name : {"Mistakes.grf", "Model.grf", "Results.grf"}) {
        const std::string graph = contentOf(folder / name);
        require(holdsNoNonFiniteNumber(graph), "a graph file holds only finite numbers");
        require(firno::parseGraphFile(graph).has_value(), "a graph file reads back");
    }
    const std::string protocol = contentOf(folder / "Otchet.txt");
    require(holdsNoNonFiniteNumber(protocol), "the protocol holds only finite numbers");
    require(!printed.empty() && holdsNoNonFiniteNumber(printed), "the printed protocol too");
}

}  // namespace

void checkApproximateCommand(std::string_view input) {
    clearSandbox();
    const fs::path work = sandbox() / "work", out = sandbox() / "out", file = sandbox() / "in.dat";
    fs::create_directory(work);
    fs::create_directory(out);
    const Request request = requestOf(input, file, out);
    require(platform::replaceFile(file, request.data).ok(), "the sandbox takes the data file");
    // Without --out the files go to the current folder: the sandbox's work folder.
    const fs::path before = fs::current_path();
    // The current folder belongs to the whole process, so it is switched just for the run and put
    // back before the results are examined.
    fs::current_path(work);
    // These views point into the strings of request.args, which must stay alive and unchanged
    // until the command returns.
    const std::vector<std::string_view> args(request.args.begin(), request.args.end());
    std::ostringstream printed, err;
    const int status = firno::runApproximateCommand(args, printed, err);
    fs::current_path(before);

    require(status == 0 || status == 1 || status == 2, "the status is 0, 1 or 2");
    require(isValidUtf8(err.str()), "messages are valid UTF-8");
    if (status != 0) {
        require(printed.str().empty(), "a refused run prints nothing");
        require(fs::is_empty(work) && fs::is_empty(out), "a refused run writes nothing");
        return;
    }
    // An empty work folder means the files should be in the output folder. If the run wrote
    // nothing at all, that folder is chosen too and its list of names fails.
    const bool intoOut = fs::is_empty(work);
    checkWrittenFiles(intoOut ? out : work, printed.str());
}

}  // namespace fuzz
