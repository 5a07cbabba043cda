#include "platform/text/program_directory.h"

#include "platform/text/cp866.h"

namespace platform {

std::filesystem::path programDirectory() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && executable.has_parent_path()) return executable.parent_path();
    std::filesystem::path current = std::filesystem::current_path(error);
    return error ? std::filesystem::path(".") : current;
}

std::string programDirectoryText() {
    std::string text = utf8ToCp866(programDirectory().string());
    if (text.empty() || text.back() != '/') text += '/';
    return text;
}

}  // namespace platform
