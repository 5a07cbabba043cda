/*
 * Splits the title text into lines that are stored raw, and decodes centring, colour and visible
 * text from the raw string at each call. colour() and text() go through the same body() and
 * hasColourPrefix(), so the digits read as a colour are exactly those removed from the text.
 */
#include "phaseplane/shell/title_lines.h"

#include "platform/text/cp866_literal.h"
#include "platform/text/text_lines.h"

#include <string_view>

namespace phaseplane {
namespace {

using namespace platform::literals;

// The text after a leading "#".
std::string_view body(const std::string& stored) {
    std::string_view s = stored;
    if (s.starts_with('#')) s.remove_prefix(1);
    return s;
}

// The colour prefix is taken when the first (up to) two characters are all digits.
bool hasColourPrefix(std::string_view s) {
    const std::string_view prefix = s.substr(0, 2);
    if (prefix.empty()) return false;
    for (char c : prefix) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace

bool TitleLine::centred() const { return stored.starts_with('#'); }

int TitleLine::colour() const {
    const std::string_view s = body(stored);
    if (!hasColourPrefix(s)) return 0;
    int value = 0;
    for (char c : s.substr(0, 2)) value = value * 10 + (c - '0');
    // Keeps the low four bits, so 14 stays 14 and 50 becomes 2.
    return value & 0x0F;
}

std::string TitleLine::text() const {
    std::string_view s = body(stored);
    if (hasColourPrefix(s)) s.remove_prefix(std::min<std::size_t>(2, s.size()));
    return std::string(s);
}

std::vector<TitleLine> readTitleLines(std::string_view content) {
    std::vector<TitleLine> title;
    for (std::string& line :
         platform::splitLines(content, {titleMaxFileLines, titleMaxLineLength})) {
        // Both stops are tested before the line is added, so "$" is not stored, and a "$" on the
        // first line gives an empty title.
        if (line == "$" || title.size() == titleMaxLines) break;
        title.push_back({std::move(line)});
    }
    return title;
}

// The first line has colour 4 and the last colour 1; the second and third carry no digits and so
// get colour 0.
std::vector<TitleLine> builtInTitle() {
    return {
        {std::string("#04"_cp866) +
         std::string("Лабораторный практикум по теории управления"_cp866)},
        {std::string("#Исследование нелинейных систем методом"_cp866)},
        {std::string("#\"Фазовой Плоскости\""_cp866)},
        {"#10"},
        {std::string("#01Учебная программа. Копирование и распространение свободны."_cp866)},
    };
}

}  // namespace phaseplane
