#pragma once
// Why a file could not be read or written, told the way the user sees it: which file, and why.

#include <filesystem>
#include <string>

namespace platform {

struct FileFailure {
    std::filesystem::path file;
    int error = 0;        // the system's error number
    std::string reason;   // CP866: "на диске нет места"
    std::string message;  // CP866: "Не удается записать файл Otchet.txt: на диске нет места"
};

// The failure to read or write `file` for the system's error number `error`.
FileFailure readFailure(const std::filesystem::path& file, int error);
FileFailure writeFailure(const std::filesystem::path& file, int error);

}  // namespace platform
