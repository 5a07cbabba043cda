/*
 * Each of the two functions picks its route at compile time. The Emscripten branches turn what
 * snprintf and strtold report into the pointers and error codes of charconv, so callers handle one
 * set of results on either build.
 */
#include "platform/text/float_chars.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace platform {

std::string longDoubleChars(long double value, std::chars_format format, int precision) {
    std::array<char, 128> buffer{};
#ifdef __EMSCRIPTEN__
    const char* conversion = format == std::chars_format::scientific ? "%.*Le"
                             : format == std::chars_format::fixed    ? "%.*Lf"
                                                                     : "%.*Lg";
    const int written = std::snprintf(buffer.data(), buffer.size(), conversion, precision, value);
    if (written < 0) return std::string();
    // snprintf returns the length the whole text needs, even when it was cut: for 200 the copy
    // stops at 127, short of the terminating null.
    return std::string(buffer.data(),
                       std::min<std::size_t>(static_cast<std::size_t>(written), buffer.size() - 1));
#else
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision).ptr;
    return std::string(buffer.data(), end);
#endif
}

std::from_chars_result longDoubleFromChars(const char* first, const char* last,
                                           long double& value) {
#ifdef __EMSCRIPTEN__
    // strtold reads more forms than from_chars (a leading blank or plus, hexadecimal); the
    // callers give it only the decimal forms both read.
    const std::string text(first, last);
    char* stop = nullptr;
    // strtold sets errno on a range error but does not clear it on success, so an old ERANGE would
    // pass for a new one.
    errno = 0;
    const long double read = std::strtold(text.c_str(), &stop);
    if (stop == text.c_str()) return {first, std::errc::invalid_argument};
    // stop points into the copy, so its offset is carried over to the caller's range: "12.5" gives
    // first + 4.
    const char* end = first + (stop - text.c_str());
    if (errno == ERANGE) return {end, std::errc::result_out_of_range};
    value = read;
    return {end, std::errc()};
#else
    return std::from_chars(first, last, value);
#endif
}

}  // namespace platform
