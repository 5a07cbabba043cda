/*
 * Runs show.bat through the given command interpreter and, only when that interpreter cannot be
 * started, turns the system's start error into Russian lines for the caller's stream.
 */
#include "firno/shell/start_up_batch.h"

#include <cerrno>
#include <filesystem>

#include "platform/machine/child_process.h"

namespace firno {

namespace {

// The interpreter's folder is missing: DOS told this apart from a missing file.
bool folderMissing(const std::string& comspec) {
    // A bare name such as "command" has an empty parent path and never counts as a missing folder.
    // The error_code overload keeps is_directory from throwing.
    const std::filesystem::path folder = std::filesystem::path(comspec).parent_path();
    std::error_code error;
    return !folder.empty() && !std::filesystem::is_directory(folder, error);
}

}  // namespace

std::vector<std::string> interpreterFailureLines(const std::string& comspec, int startError) {
    std::vector<std::string> lines = {"Невозможно выполнить Command.Com  "};
    // ENOENT alone does not tell which part of the path is absent, so the folder is looked up to
    // choose the line.
    if (startError == ENOTDIR || (startError == ENOENT && folderMissing(comspec))) {
        lines.push_back("Маршрут не найден");
    } else if (startError == ENOENT) {
        lines.push_back("Файл не найден");
    } else if (startError == ENOMEM || startError == E2BIG) {
        lines.push_back("Нехватает памяти");
    }
    return lines;
}

void runStartUpBatch(const std::optional<std::string>& comspec, std::ostream& out) {
    if (!comspec || comspec->empty()) return;
    platform::ChildRun run;
    run.arguments = {*comspec, "/c", "show.bat"};
    const platform::ChildExit result = platform::runChild(run);
    // Only a failed start is reported; the exit of the batch file itself is not looked at.
    if (result.startError == 0) return;
    for (const std::string& line : interpreterFailureLines(*comspec, result.startError)) {
        out << line << "\n";
    }
}

}  // namespace firno
