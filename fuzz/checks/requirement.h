#pragma once
// What a fuzz check demands of the code it drives. A broken demand throws, so that libFuzzer
// keeps the input as a crash and the regression test reports it.

#include <stdexcept>
#include <string>
#include <string_view>

namespace fuzz {

struct Violation : std::logic_error {
    using std::logic_error::logic_error;
};

inline void require(bool holds, const char* what) {
    if (!holds) throw Violation(what);
}

// No "INF" or "NAN", as the number formats write non-finite values, in any case.
bool holdsNoNonFiniteNumber(std::string_view text);

// Every byte sequence is well-formed UTF-8.
bool isValidUtf8(std::string_view text);

}  // namespace fuzz
