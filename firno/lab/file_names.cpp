/*
 * Converts names between UTF-8 and CP866, making control characters visible on the way to CP866,
 * and builds the folder prefix for default names.
 */
#include "firno/lab/file_names.h"

#include "platform/text/cp866.h"
#include "platform/text/program_directory.h"

namespace firno {

namespace {

std::string escapedControls(std::string_view cp866) {
    constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    for (const char c : cp866) {
        // Where char is signed, a CP866 letter from 0x80 up would be negative and pass for a
        // control character.
        const auto code = static_cast<unsigned char>(c);
        if (c == '\r') {
            text += "\\r";
        } else if (c == '\n') {
            text += "\\n";
        } else if (c == '\t') {
            text += "\\t";
        } else if (code < 0x20 || code == 0x7F) {
            // One digit for each half of the byte: 0x1B becomes \x1B.
            text += {'\\', 'x', digits[code >> 4], digits[code & 0x0F]};
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace

std::string quotedName(std::string_view name) {
    return escapedControls(platform::utf8ToCp866(name, '?'));
}

std::string shownName(std::string_view name) {
    return escapedControls(platform::utf8ToCp866(name, platform::unshownLetter));
}

std::string typedName(std::string_view cp866) { return platform::cp866ToUtf8(cp866); }

std::string programFolderName() {
    std::string folder = platform::programDirectory().string();
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace firno
