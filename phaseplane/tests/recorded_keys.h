#pragma once
// Test helpers: a key source that plays a list of key strokes and keeps a copy of the text
// screen as it was each time the program waited for a key, and a machine whose delays and
// beeps pass at once.

#include "platform/console/console.h"
#include "platform/host/program_exit.h"
#include "platform/keyboard/key_source.h"
#include "platform/keyboard/keys.h"

#include <string>
#include <vector>

namespace phaseplane::testing {

inline platform::KeyEvent charKey(char c) { return {std::uint8_t(c), 0, 0}; }
inline platform::KeyEvent extendedKey(int scan) { return {0, std::uint8_t(scan), 0}; }

class RecordedKeys : public platform::KeySource {
public:
    RecordedKeys(const platform::TextScreen& screen, std::vector<platform::KeyEvent> keys)
        : screen_(screen), keys_(std::move(keys)) {}

    platform::KeyEvent waitKey() override {
        screens.push_back(screen_);
        if (next_ == keys_.size()) throw platform::ProgramExit{3};
        return keys_[next_++];
    }
    bool keyWaiting() override { return next_ < keys_.size(); }
    std::size_t keysLeft() const { return keys_.size() - next_; }

    // screens[i]: the screen when the program waited for key i.
    std::vector<platform::TextScreen> screens;

private:
    const platform::TextScreen& screen_;
    std::vector<platform::KeyEvent> keys_;
    std::size_t next_ = 0;
};

struct InstantMachine : platform::PauseAndSound {
    void delay(int) override {}
    void beep(int, int) override {}
};

// The characters of a screen row (1-based), columns first..last.
inline std::string rowText(const platform::TextScreen& screen, int row, int first = 1,
                           int last = platform::TextScreen::columns) {
    std::string text;
    for (int column = first; column <= last; ++column) {
        text += char(screen.cell(column - 1, row - 1).code);
    }
    return text;
}

inline std::uint8_t attributeAt(const platform::TextScreen& screen, int column, int row) {
    return screen.cell(column - 1, row - 1).attribute;
}

}  // namespace phaseplane::testing
