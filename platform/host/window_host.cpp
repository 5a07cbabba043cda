#include "platform/host/window_host.h"

#include <ctime>

namespace platform {

namespace {

constexpr int restMs = 1000;  // the longest a wait lasts before the window looks again

}  // namespace

InputEvent WindowHost::waitInput(bool keysOnly) {
    window_.programRan();
    while (true) {
        if (auto input = window_.takeInput(keysOnly)) return *input;
        window_.waitForInput(restMs);
    }
}

bool WindowHost::inputWaiting(bool keysOnly) {
    window_.pass(0);
    return window_.hasInput(keysOnly);
}

KeyEvent WindowHost::waitKey() { return waitInput(true).key; }
bool WindowHost::keyWaiting() { return inputWaiting(true); }
InputEvent WindowHost::waitEvent() { return waitInput(false); }
bool WindowHost::eventWaiting() { return inputWaiting(false); }

void WindowHost::delay(int milliseconds) { window_.pass(milliseconds); }

void WindowHost::beep(int frequencyHz, int durationMs) {
    window_.sound(frequencyHz, durationMs);
    delay(durationMs);
}

DateTime WindowHost::now() {
    const auto wallClock = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(wallClock);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceEpoch = wallClock.time_since_epoch();
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % 1000;
    return DateTime{local.tm_year + 1900,
                    local.tm_mon + 1,
                    local.tm_mday,
                    local.tm_hour,
                    local.tm_min,
                    local.tm_sec,
                    static_cast<int>(milliseconds),
                    local.tm_wday};
}

long long WindowHost::elapsedMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 started_)
        .count();
}

}  // namespace platform
