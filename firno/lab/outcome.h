#pragma once
// The result of an operation that may fail for a reason the user must be told.

#include <string>
#include <utility>

namespace firno {

class Outcome {
public:
    static Outcome success() { return Outcome(); }
    // `message` is CP866 text for a message box.
    static Outcome failure(std::string message) { return Outcome(std::move(message)); }

    bool ok() const { return !failed_; }
    const std::string& message() const { return message_; }

private:
    Outcome() = default;
    explicit Outcome(std::string message) : failed_(true), message_(std::move(message)) {}

    bool failed_ = false;
    std::string message_;
};

}  // namespace firno
