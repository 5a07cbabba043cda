#pragma once
// Why a file could not be read or written, told the way the user sees it: which file, and why.

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/text/outcome.h"

namespace platform {

// The failure to read or write `file` for the system's error number `error`: the message
// ("Не удается записать файл Otchet.txt: на диске нет места", CP866) names the file and the
// reason, the subject is the file's name in CP866, and the error number is kept.
Outcome readFailure(const std::filesystem::path& file, int error);
Outcome writeFailure(const std::filesystem::path& file, int error);

// Why a folder could not be searched or listed, CP866, in the same words ("нет прав доступа",
// "нет такой папки", "слишком много символических ссылок").
std::string folderReason(int error);

// A file refused for its size: "Не удается прочитать файл setup.dat: файл больше 64 КБ", with
// EFBIG as the error number.
Outcome sizeFailure(const std::filesystem::path& file, std::uintmax_t maxBytes);

}  // namespace platform
