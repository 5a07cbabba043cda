#pragma once
// Russian texts stand in the source as they read (UTF-8) and become CP866 bytes at compile
// time:
//     using namespace platform::literals;
//     constexpr std::string_view message = "Нет исходных данных"_cp866;
// A literal with a character outside CP866 does not compile.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/text/cp866_codes.h"
#include "platform/text/utf8_decoding.h"

namespace platform {

// The UTF-8 bytes of a string literal, as a template argument (without the closing NUL).
template <std::size_t N>
struct Utf8Literal {
    char bytes[N]{};
    constexpr Utf8Literal(const char (&literal)[N]) {
        for (std::size_t i = 0; i < N; ++i) bytes[i] = literal[i];
    }
    constexpr std::string_view view() const { return {bytes, N - 1}; }
};

// CP866 bytes fixed at compile time; followed by a NUL so data() may be passed on as a C string.
template <std::size_t Size>
struct Cp866Text {
    std::array<char, Size + 1> bytes{};

    constexpr std::string_view view() const { return {bytes.data(), Size}; }
    constexpr const char* data() const { return bytes.data(); }
    static constexpr std::size_t size() { return Size; }
    constexpr operator std::string_view() const { return view(); }
    operator std::string() const { return std::string(view()); }

    friend std::string operator+(const std::string& left, const Cp866Text& right) {
        return left + std::string(right.view());
    }
    friend std::string operator+(const Cp866Text& left, const std::string& right) {
        return std::string(left.view()) + right;
    }
    friend constexpr bool operator==(const Cp866Text& left, std::string_view right) {
        return left.view() == right;
    }
};

namespace cp866_detail {

// Number of characters, or -1 when the text is malformed or holds a character CP866 lacks.
constexpr long countCp866Characters(std::string_view utf8) {
    long count = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const Utf8Character character = decodeUtf8(utf8, i);
        if (!character.valid || !unicodeToCp866(character.value)) return -1;
        i += character.size;
        ++count;
    }
    return count;
}

template <std::size_t Size>
constexpr Cp866Text<Size> encodeCp866(std::string_view utf8) {
    Cp866Text<Size> text;
    std::size_t out = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const Utf8Character character = decodeUtf8(utf8, i);
        text.bytes[out++] = static_cast<char>(*unicodeToCp866(character.value));
        i += character.size;
    }
    return text;
}

// The converted text of each literal lives for the whole run, so views of it never dangle.
template <Utf8Literal literal>
inline constexpr auto encoded =
    encodeCp866<static_cast<std::size_t>(countCp866Characters(literal.view()))>(literal.view());

}  // namespace cp866_detail

// A literal every character of which CP866 has.
// clang-format off
template <Utf8Literal literal>
concept EncodableInCp866 = cp866_detail::countCp866Characters(literal.view()) >= 0;

namespace literals {

template <Utf8Literal literal>
    requires EncodableInCp866<literal>
// clang-format on
constexpr const auto& operator""_cp866() { return cp866_detail::encoded<literal>; }

}  // namespace literals
}  // namespace platform
