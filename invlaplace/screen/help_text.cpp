/*
 * Converts help text from UTF-8 piece by piece: the stretch before each sign from ownGlyphs goes
 * through the CP866 conversion, and the sign itself becomes its font code. One unconvertible
 * character rejects the whole text. Line ends are made uniform in a last pass.
 */
#include "invlaplace/screen/help_text.h"

#include "invlaplace/screen/program_font.h"
#include "platform/text/cp866.h"

namespace invlaplace {
namespace {

struct OwnGlyph {
    std::string_view utf8;
    std::uint8_t code;
};

constexpr OwnGlyph ownGlyphs[] = {{"≤", glyph::lessOrEqual}, {"␣", glyph::spaceMark}};

// The text converted, or nothing when a character has no code.
std::optional<std::string> converted(std::string_view utf8) {
    // 0x7F marks a failed character in the result, so finding it means failure.
    constexpr char missing = '\x7F';
    std::string text = platform::utf8ToCp866(utf8, missing);
    if (text.find(missing) != std::string::npos) return std::nullopt;
    return text;
}

}  // namespace

std::optional<std::string> helpFileFromUtf8(std::string_view utf8) {
    std::string out;
    while (!utf8.empty()) {
        std::size_t at = std::string_view::npos;
        const OwnGlyph* found = nullptr;
        for (const OwnGlyph& own : ownGlyphs) {
            std::size_t p = utf8.find(own.utf8);
            // npos is the largest value, so a sign that is absent never wins and the nearest one
            // is taken.
            if (p < at) {
                at = p;
                found = &own;
            }
        }
        std::optional<std::string> part = converted(utf8.substr(0, at));
        if (!part) return std::nullopt;
        out += *part;
        if (found == nullptr) break;
        out += static_cast<char>(found->code);
        utf8.remove_prefix(at + found->utf8.size());
    }
    std::string withCrLf;
    for (char c : out) {
        // Old CRs are dropped and one is added before each LF, so LF and CR LF input give the same
        // result.
        if (c == '\r') continue;
        if (c == '\n') withCrLf += '\r';
        withCrLf += c;
    }
    return withCrLf;
}

}  // namespace invlaplace
