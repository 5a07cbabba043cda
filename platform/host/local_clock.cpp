/*
 * Turns one reading of the system clock into local calendar fields; the milliseconds come from
 * that same reading, so they belong to the second beside them.
 */
#include "platform/host/local_clock.h"

#include <chrono>
#include <ctime>

namespace platform {

DateTime localDateTimeNow() {
    const auto wallClock = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(wallClock);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceEpoch = wallClock.time_since_epoch();
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % 1000;
    // tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
    return DateTime{local.tm_year + 1900,
                    local.tm_mon + 1,
                    local.tm_mday,
                    local.tm_hour,
                    local.tm_min,
                    local.tm_sec,
                    static_cast<int>(milliseconds),
                    local.tm_wday};
}
}  // namespace platform
