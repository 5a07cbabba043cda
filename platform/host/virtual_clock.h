#pragma once
// The clock of a scripted run: it starts at 2001-01-01 00:00:00 and moves only when told to,
// so every scripted run sees the same times.

#include "platform/machine/date_time.h"

namespace platform {

class VirtualClock {
public:
    void advance(long long milliseconds) {
        if (milliseconds > 0) elapsed_ += milliseconds;
    }
    long long elapsedMilliseconds() const { return elapsed_; }
    DateTime now() const;

private:
    long long elapsed_ = 0;
};

// The calendar time that many milliseconds after 2001-01-01 00:00:00 (a Monday).
DateTime dateTimeAfterStart(long long milliseconds);

}  // namespace platform
