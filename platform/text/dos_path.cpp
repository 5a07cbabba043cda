#include "platform/text/dos_path.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/text/cp866.h"
#include "platform/text/utf8_decoding.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Upper case of the letters DOS folded in file names: Latin and the Cyrillic of CP866.
char32_t foldCase(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - U'a' + U'A';
    if (c >= 0x0430 && c <= 0x044F) return c - 0x20;  // а..я
    if (c >= 0x0450 && c <= 0x045F) return c - 0x50;  // ё, є, ї, ў, ...
    return c;
}

// The case-folded characters of a UTF-8 name; malformed bytes stand for themselves, negated so
// that they match nothing well formed.
std::vector<char32_t> foldedCharacters(std::string_view utf8) {
    std::vector<char32_t> characters;
    for (std::size_t i = 0; i < utf8.size();) {
        const Utf8Character character = decodeUtf8(utf8, i);
        characters.push_back(character.valid ? foldCase(character.value)
                                             : ~char32_t{static_cast<unsigned char>(utf8[i])});
        i += character.size;
    }
    return characters;
}

// An entry of `folder` whose name equals `name` but for case: the first in name order.
std::optional<std::string> caseInsensitiveMatch(const fs::path& folder, const std::string& name) {
    const std::vector<char32_t> wanted = foldedCharacters(name);
    std::optional<std::string> match;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string candidate = entry->path().filename().string();
        if (foldedCharacters(candidate) == wanted && (!match || candidate < *match))
            match = candidate;
    }
    return match;
}

// The name as it exists in `folder`, or as written when nothing there matches.
std::string existingName(const fs::path& folder, const std::string& name) {
    std::error_code error;
    if (fs::exists(folder / name, error)) return name;
    return caseInsensitiveMatch(folder, name).value_or(name);
}

std::vector<std::string> components(std::string_view utf8Name) {
    std::vector<std::string> parts;
    std::string part;
    for (const char c : utf8Name) {
        if (c == '/' || c == '\\') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

}  // namespace

fs::path resolveDosPath(const fs::path& folder, std::string_view dosName) {
    const bool absolute = !dosName.empty() && (dosName[0] == '/' || dosName[0] == '\\');
    fs::path path = absolute ? fs::path("/") : folder;
    for (const std::string& part : components(cp866ToUtf8(dosName))) {
        if (part == "." || part == "..") {
            path /= part;
        } else {
            path /= existingName(path.empty() ? fs::path(".") : path, part);
        }
    }
    return path;
}

}  // namespace platform
