#pragma once
// The PC of a test: keys, waits and checks played by the scripted host, as a patient typist
// types them (see script_host.h), on the virtual clock. A check runs when the program next
// waits after the keys before it, where a script would take a shot.

#include "platform/console/console.h"
#include "platform/graphics/graphics.h"
#include "platform/host/script_host.h"
#include "platform/keyboard/keyboard.h"
#include "platform/machine/pc.h"
#include "platform/video/display.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::testing {

class FakeBackend : public ScriptHost {
public:
    explicit FakeBackend(const Display& display);

    // Keys in key-script syntax: "text", Enter, F10, wait MS, busy, and shot NAME once a
    // folder for the shots is given.
    FakeBackend& keys(std::string_view script);
    FakeBackend& keys(const std::vector<KeyEvent>& keys);
    FakeBackend& check(std::function<void()> check);
    // Where the script's shots are written, as a program run from a key script writes them.
    FakeBackend& keepShotsIn(std::filesystem::path folder);

    KeyEvent waitKey() override;
    InputEvent waitEvent() override;
    void delay(int milliseconds) override;
    void beep(int frequencyHz, int durationMs) override;

    // The keys given and not yet taken.
    int keysLeft() const { return given_ - taken_; }

    // Every beep: frequency and duration (each also lets its duration pass).
    std::vector<std::pair<int, int>> sounds;
    // Runs each time the program waits for a key or an event, before it gets one.
    std::function<void()> onWait;
    // Runs after every delay, to watch what a blinking mark shows.
    std::function<void()> onDelay;

protected:
    void takeShot(const std::string& name) override;

private:
    void countInputs(const std::vector<ScriptStep>& steps);

    const Display& display_;
    std::filesystem::path shotsFolder_;
    std::vector<std::function<void()>> checks_;
    int given_ = 0;
    int taken_ = 0;
};

// One character key, one extended key, and a text typed key by key.
inline KeyEvent charKey(char c) { return {static_cast<std::uint8_t>(c), 0, 0}; }
inline KeyEvent extendedKey(int scan) { return {0, static_cast<std::uint8_t>(scan), 0}; }
std::vector<KeyEvent> typed(std::string_view text);

// A whole PC on the fake backend; the graphics are not started.
struct FakePc {
    Display display;
    FakeBackend backend{display};
    Graphics graphics{display};
    Console console{display.text(), backend};
    Keyboard keyboard{backend};
    Pc pc{backend, display, graphics, console, keyboard};
};

}  // namespace platform::testing
