/*
 * Turns a system error number, or a size limit that was exceeded, into a failed Outcome whose
 * CP866 text names the file and the reason. The read and write entry points differ only in a flag
 * passed to one shared builder, which picks the opening words and, for some errors, the reason.
 * Folder searches get the bare reason without a file name, and size refusals build their own
 * message because they must state the limit. No state is kept between calls.
 */
#include "platform/text/file_failure.h"

#include <cerrno>

#include "platform/text/cp866.h"
#include "platform/text/cp866_literal.h"

namespace platform {
namespace {

using namespace literals;

// `reading` matters only for ENOENT, EACCES and EPERM: a write may create the file, so ENOENT then
// blames the folder.
std::string reasonOf(int error, bool reading) {
    switch (error) {
        case ENOENT:
            // Literals of different lengths are different types, so one branch is made a
            // std::string to give the conditional a common type.
            return reading ? std::string("нет такого файла"_cp866) : "нет такой папки"_cp866;
        case EISDIR: return "на этом месте папка, а не файл"_cp866;
        case ENOTDIR: return "часть пути не является папкой"_cp866;
        case EACCES:
        case EPERM:
            return reading ? std::string("нет прав на чтение"_cp866) : "нет прав на запись"_cp866;
        case ENOSPC: return "на диске нет места"_cp866;
        case EDQUOT: return "превышена дисковая квота"_cp866;
        case EFBIG: return "файл превысил допустимый размер"_cp866;
        case EROFS: return "диск доступен только для чтения"_cp866;
        case ENAMETOOLONG: return "слишком длинное имя"_cp866;
        case ELOOP: return "слишком много символических ссылок"_cp866;
        case EINVAL: return "это не обычный файл"_cp866;
        case EIO: return "ошибка ввода-вывода"_cp866;
        default: return "системная ошибка "_cp866 + std::to_string(error);
    }
}

Outcome failure(const std::filesystem::path& file, int error, bool reading) {
    std::string name = utf8ToCp866(file.string(), unshownLetter);
    std::string message = (reading ? std::string("Не удается прочитать файл "_cp866)
                                   : std::string("Не удается записать файл "_cp866)) +
                          name + ": " + reasonOf(error, reading);
    // `name` may be moved only now that the message has been built from it.
    return Outcome::failure(std::move(message), std::move(name), error);
}

}  // namespace

Outcome readFailure(const std::filesystem::path& file, int error) {
    return failure(file, error, true);
}

Outcome writeFailure(const std::filesystem::path& file, int error) {
    return failure(file, error, false);
}

std::string folderReason(int error) {
    switch (error) {
        case ENOENT: return "нет такой папки"_cp866;
        case EACCES:
        case EPERM: return "нет прав доступа"_cp866;
        // The flag has no effect here, since the cases that depend on it are handled above.
        default: return reasonOf(error, true);
    }
}

Outcome sizeFailure(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    std::string limit;
    // The largest unit that divides the limit exactly is used, so nothing is rounded: 65536 gives
    // 64 КБ, 1572864 gives 1536 КБ, 1500 stays in bytes. The lower bounds keep 0, which every unit
    // divides, in bytes.
    if (maxBytes >= (1u << 20) && maxBytes % (1u << 20) == 0) {
        limit = std::to_string(maxBytes >> 20) + " МБ"_cp866;
    } else if (maxBytes >= 1024 && maxBytes % 1024 == 0) {
        limit = std::to_string(maxBytes >> 10) + " КБ"_cp866;
    } else {
        limit = std::to_string(maxBytes) + " байт"_cp866;
    }
    std::string name = utf8ToCp866(file.string(), unshownLetter);
    std::string message =
        "Не удается прочитать файл "_cp866 + name + ": файл больше "_cp866 + limit;
    return Outcome::failure(std::move(message), std::move(name), EFBIG);
}

}  // namespace platform
