#pragma once
// Put before every file of the browser build (see CMakeLists.txt): Emscripten 3.1.6's C++
// library has std::to_chars and std::from_chars for integers, float and double, but not for
// long double. These write and read it as the standard defines them: to_chars as printf's
// conversion of the same format does, from_chars as strtold reads the decimal forms.

#ifdef __cplusplus
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace std {

inline to_chars_result to_chars(char* first, char* last, long double value, chars_format format,
                                int precision) {
    const char* conversion = format == chars_format::scientific ? "%.*Le"
                             : format == chars_format::fixed    ? "%.*Lf"
                                                                : "%.*Lg";
    char text[5000];  // the widest fixed form of a long double fits
    const int written = snprintf(text, sizeof text, conversion, precision, value);
    if (written < 0 || written >= static_cast<int>(sizeof text) || written > last - first)
        return {last, errc::value_too_large};
    memcpy(first, text, static_cast<size_t>(written));
    return {first + written, errc()};
}

inline from_chars_result from_chars(const char* first, const char* last, long double& value,
                                    chars_format = chars_format::general) {
    // strtold takes a leading blank, a plus and hexadecimal forms too; from_chars does not.
    if (first == last || *first == ' ' || *first == '+' || *first == '\t')
        return {first, errc::invalid_argument};
    const string text(first, last);
    if (text.find_first_of("xXpP") != string::npos) return {first, errc::invalid_argument};
    char* stop = nullptr;
    errno = 0;
    const long double read = strtold(text.c_str(), &stop);
    if (stop == text.c_str()) return {first, errc::invalid_argument};
    const char* end = first + (stop - text.c_str());
    if (errno == ERANGE) return {end, errc::result_out_of_range};
    value = read;
    return {end, errc()};
}

}  // namespace std
#endif
