#pragma once
// A long double written and read as std::to_chars and std::from_chars do. The browser build's
// library has neither for long double; there printf's conversion of the same name (which the
// standard defines to_chars by) writes it and strtold reads it.

#include <charconv>
#include <string>

namespace platform {

std::string longDoubleChars(long double value, std::chars_format format, int precision);

// As std::from_chars in its general format: the value is left alone unless the result is errc().
std::from_chars_result longDoubleFromChars(const char* first, const char* last, long double& value);

}  // namespace platform
