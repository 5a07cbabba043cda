#pragma once
// The host of an interactive run: keys and the mouse from the window, real time, the local calendar
// clock.

#include "platform/host/host_window.h"
#include "platform/machine/backend.h"

#include <chrono>

namespace platform {

class WindowHost : public Backend {
public:
    explicit WindowHost(HostWindow& window) : window_(window) {}

    KeyEvent waitKey() override;
    bool keyWaiting() override;
    InputEvent waitEvent() override;
    bool eventWaiting() override;
    void delay(int milliseconds) override;
    void beep(int frequencyHz, int durationMs) override;
    DateTime now() override;
    long long elapsedMilliseconds() override;
    DesktopClipboard* desktopClipboard() override { return &window_; }

private:
    InputEvent waitInput(bool keysOnly);
    bool inputWaiting(bool keysOnly);

    HostWindow& window_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

}  // namespace platform
