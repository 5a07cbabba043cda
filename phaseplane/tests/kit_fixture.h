#pragma once
// A PC for drawing tests: a 640x480 graphics screen, keys from a list, delays that pass at
// once. Each time the program waits for a key, onWait runs first (to look at the screen).

#include "platform/console/console.h"
#include "platform/graphics/graphics.h"
#include "platform/host/backend.h"
#include "platform/host/pc.h"
#include "platform/host/program_exit.h"
#include "platform/keyboard/keyboard.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace phaseplane::testing {

class ListedKeys : public platform::Backend {
public:
    platform::KeyEvent waitKey() override {
        if (onWait) onWait();
        ++waits;
        if (next_ == keys_.size()) throw platform::ProgramExit{3};
        return keys_[next_++];
    }
    bool keyWaiting() override { return next_ < keys_.size(); }
    void delay(int) override {}
    void beep(int, int) override {}
    platform::DateTime now() override { return {}; }
    long long elapsedMilliseconds() override { return 0; }

    void set(std::vector<platform::KeyEvent> keys) {
        keys_ = std::move(keys);
        next_ = 0;
    }
    std::size_t keysLeft() const { return keys_.size() - next_; }

    std::function<void()> onWait;
    int waits = 0;

private:
    std::vector<platform::KeyEvent> keys_;
    std::size_t next_ = 0;
};

inline platform::KeyEvent key(char c) { return {std::uint8_t(c), 0, 0}; }
inline platform::KeyEvent scanKey(int scan) { return {0, std::uint8_t(scan), 0}; }
inline std::vector<platform::KeyEvent> typed(const std::string& text) {
    std::vector<platform::KeyEvent> keys;
    for (char c : text) keys.push_back(key(c));
    return keys;
}

class KitTest : public ::testing::Test {
protected:
    KitTest() { graphics.start(platform::VideoMode::Graphics640x480x16); }

    int pixel(int x, int y) const { return display.graphics().pixel(x, y); }
    // How many pixels of the colour lie in the rectangle (corners included).
    int count(int colour, int x1, int y1, int x2, int y2) const {
        int n = 0;
        for (int y = y1; y <= y2; ++y) {
            for (int x = x1; x <= x2; ++x) n += pixel(x, y) == colour;
        }
        return n;
    }
    // The lowest row in the rectangle with a pixel of the colour; -1 when there is none.
    int lowestRow(int colour, int x1, int y1, int x2, int y2) const {
        for (int y = y2; y >= y1; --y) {
            for (int x = x1; x <= x2; ++x) {
                if (pixel(x, y) == colour) return y;
            }
        }
        return -1;
    }

    platform::Display display;
    platform::Graphics graphics{display};
    ListedKeys backend;
    platform::Console console{display.text(), backend};
    platform::Keyboard keyboard{backend};
    platform::Pc pc{backend, display, graphics, console, keyboard};
};

}  // namespace phaseplane::testing
