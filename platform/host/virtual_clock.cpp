/*
 * Converts elapsed milliseconds to a calendar time by taking off whole years, then whole months,
 * from the day count. The count must not be negative.
 */
#include "platform/host/virtual_clock.h"

namespace platform {

namespace {

constexpr long long msPerDay = 24LL * 60 * 60 * 1000;

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
    constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

}  // namespace

DateTime dateTimeAfterStart(long long milliseconds) {
    DateTime time;  // 2001-01-01 00:00:00
    long long days = milliseconds / msPerDay;
    long long rest = milliseconds % msPerDay;
    // Day 0 is a Monday, numbered 1, so Sunday is 0.
    time.dayOfWeek = static_cast<int>((1 + days) % 7);
    while (days >= (isLeapYear(time.year) ? 366 : 365)) {
        days -= isLeapYear(time.year) ? 366 : 365;
        ++time.year;
    }
    // 59 days, for example: January takes 31 and February 28, leaving 0, which is March 1.
    while (days >= daysInMonth(time.year, time.month)) {
        days -= daysInMonth(time.year, time.month);
        ++time.month;
    }
    time.day = static_cast<int>(days) + 1;
    time.millisecond = static_cast<int>(rest % 1000);
    rest /= 1000;
    time.second = static_cast<int>(rest % 60);
    rest /= 60;
    time.minute = static_cast<int>(rest % 60);
    time.hour = static_cast<int>(rest / 60);
    return time;
}

DateTime VirtualClock::now() const { return dateTimeAfterStart(elapsed_); }

}  // namespace platform
