#pragma once
// For tests: what code says when it runs under a limit that must not reach the test itself (a
// file size limit), run in a child process.

#include <functional>
#include <optional>
#include <string>

namespace platform::testing {

// Runs `body` in a child process whose files may grow to `bytes` at most; what body returned,
// or nothing when the child did not end by itself (a signal killed it).
std::optional<std::string> underFileSizeLimit(unsigned long bytes,
                                              const std::function<std::string()>& body);

}  // namespace platform::testing
