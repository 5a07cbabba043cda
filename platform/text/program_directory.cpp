/*
 * Finds the program's folders without throwing: both filesystem queries take an error_code, and a
 * failed one leads to a fallback path instead of an exception.
 */
#include "platform/text/program_directory.h"

#include "platform/text/cp866.h"

namespace platform {

namespace {

// Both callers take an empty path as the sign of failure.
std::filesystem::path executablePath() {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error || !executable.has_parent_path() ? std::filesystem::path() : executable;
}

}  // namespace

std::filesystem::path programDirectory() {
    const std::filesystem::path executable = executablePath();
    if (!executable.empty()) return executable.parent_path();
    return currentFolder();
}

std::filesystem::path currentFolder() {
    std::error_code error;
    std::filesystem::path current = std::filesystem::current_path(error);
    return error ? std::filesystem::path(".") : current;
}

std::filesystem::path programPath(const std::filesystem::path& fallbackName) {
    const std::filesystem::path executable = executablePath();
    return executable.empty() ? programDirectory() / fallbackName : executable;
}

std::string programDirectoryText() {
    std::string text = utf8ToCp866(programDirectory().string());
    // The root folder already ends in the separator and stays "/", while "/opt/app" becomes
    // "/opt/app/".
    if (text.empty() || text.back() != '/') text += '/';
    return text;
}

}  // namespace platform
