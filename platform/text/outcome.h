#pragma once
// The result of a reading or an action that may fail for a reason the user must be told: a
// message in CP866 and what failed (a file name, a field, a line). Exceptions are kept for
// unwinding the program at its end.

#include <string>
#include <utility>
#include <variant>

namespace platform {

class Outcome {
public:
    static Outcome success() { return Outcome(); }
    // `message` is CP866 text for the screen (one for standard error, the host's or a batch
    // mode's, is UTF-8); `subject` names what failed, empty when the message says it all;
    // `systemError` is the system's error number behind the failure, for a caller that treats
    // one (a missing file) apart.
    static Outcome failure(std::string message, std::string subject = {}, int systemError = 0) {
        return Outcome(std::move(message), std::move(subject), systemError);
    }

    bool ok() const { return !failed_; }
    const std::string& message() const { return message_; }
    const std::string& subject() const { return subject_; }
    // 0 when no system call failed.
    int systemError() const { return systemError_; }

private:
    Outcome() = default;
    Outcome(std::string message, std::string subject, int systemError)
        : failed_(true),
          message_(std::move(message)),
          subject_(std::move(subject)),
          systemError_(systemError) {}

    bool failed_ = false;
    std::string message_;
    std::string subject_;
    int systemError_ = 0;
};

// A value, or the failed Outcome that tells why there is none.
template <class T>
class Result {
public:
    Result(T value) : content_(std::move(value)) {}
    // `failure` must not be ok.
    Result(Outcome failure) : content_(std::move(failure)) {}

    bool ok() const { return std::holds_alternative<T>(content_); }
    const T& value() const& { return std::get<T>(content_); }
    T& value() & { return std::get<T>(content_); }
    T&& value() && { return std::get<T>(std::move(content_)); }
    // success() when there is a value.
    Outcome outcome() const { return ok() ? Outcome::success() : std::get<Outcome>(content_); }
    // Empty when there is a value.
    std::string message() const {
        return ok() ? std::string() : std::get<Outcome>(content_).message();
    }

private:
    std::variant<T, Outcome> content_;
};

}  // namespace platform
