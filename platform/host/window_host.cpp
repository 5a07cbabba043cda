/*
 * Serves a program's input calls, pauses and sounds through one window, with key and event calls
 * sharing two helpers told apart by keysOnly.
 */
#include "platform/host/window_host.h"

#include "platform/host/local_clock.h"

namespace platform {

namespace {

constexpr int restMs = 1000;  // the longest a wait lasts before the window looks again

}  // namespace

InputEvent WindowHost::waitInput(bool keysOnly) {
    window_.programRan();
    while (true) {
        // Taking comes before waiting, so queued input returns at once; a wait may end with
        // nothing to take, hence the loop.
        if (auto input = window_.takeInput(keysOnly)) return *input;
        window_.waitForInput(restMs);
    }
}

bool WindowHost::inputWaiting(bool keysOnly) {
    // Gives the window a turn without a pause, so a program that polls in a loop still gets new
    // input and a fresh picture.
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
    // The pause lasts the whole duration even when the window plays nothing, as WebPage does for
    // frequency 0.
    delay(durationMs);
}

DateTime WindowHost::now() { return localDateTimeNow(); }

long long WindowHost::elapsedMilliseconds() {
    // The steady clock keeps this from jumping when the calendar clock is set; part milliseconds
    // are cut off.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 started_)
        .count();
}

}  // namespace platform
