#pragma once
// The PC's calendar clock (local time in a window; the virtual clock in a key script, which
// starts at 2001-01-01 00:00:00 and moves only with waits and the program's own delays).

namespace platform {

struct DateTime {
    int year = 2001;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    int second = 0;  // 0..59
    int millisecond = 0;
    int dayOfWeek = 1;  // 0 Sunday .. 6 Saturday
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

}  // namespace platform
