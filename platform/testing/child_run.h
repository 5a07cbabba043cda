#pragma once
// For tests: code run in a child process: under a limit that must not reach the test itself
// (a file size limit), or as another program running beside the test.

#include <functional>
#include <optional>
#include <string>

namespace platform::testing {

// Runs `body` in a child process whose files may grow to `bytes` at most; what body returned,
// or nothing when the child did not end by itself (a signal killed it).
std::optional<std::string> underFileSizeLimit(unsigned long bytes,
                                              const std::function<std::string()>& body);

// Another program beside the test: a child process that runs `start`, then waits until the
// test ends it, and runs `finish` (its exit status) before it ends. What the two share lies in
// the child's own copy of the test's memory.
class OtherProgram {
public:
    explicit OtherProgram(const std::function<bool()>& start,
                          const std::function<int()>& finish = {});
    ~OtherProgram() { end(); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    // Whether `start` ran and returned true.
    bool started() const { return started_; }
    // Lets the program go on to `finish` and waits for it to end; its exit status, -1 when it
    // did not end by itself. Once ended, the same status again.
    int end();

private:
    int pid_ = -1;
    int letGo_ = -1;  // the test's end of the pipe the child waits on
    bool started_ = false;
    bool ended_ = false;
    int status_ = -1;
};

}  // namespace platform::testing
