#pragma once
// For tests: runs the whole program on a virtual PC with keys from a script, as the scripted
// host gives them, with checks of the screen at chosen points of the script.

#include "invlaplace/screen/settings.h"
#include "invlaplace/screen/text_writer.h"
#include "invlaplace/shell/program.h"
#include "platform/console/console.h"
#include "platform/graphics/graphics.h"
#include "platform/host/backend.h"
#include "platform/host/patient_typist.h"
#include "platform/keyboard/keyboard.h"
#include "platform/video/display.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace invlaplace::testing {

class ProgramHarness;
using Check = std::function<void(ProgramHarness&)>;

// Keys come as the scripted host gives them (platform::PatientTypist); a key marked busy is
// there at once. Checks run when the program next waits.
class HarnessBackend : public platform::Backend {
public:
    struct Step {
        platform::KeyEvent key;
        bool busy = false;
        long long waitMs = -1;  // a wait instead of a key
        Check check;            // a check instead of a key
    };

    explicit HarnessBackend(ProgramHarness& harness) : harness_(harness) {}
    std::deque<Step> steps;
    int beeps = 0;
    long long clock = 0;

    platform::KeyEvent waitKey() override;
    bool keyWaiting() override;
    void delay(int milliseconds) override {
        clock += milliseconds;
        typist_.paused();
        if (onDelay) onDelay();
    }
    // Called after every delay, to watch what a blinking mark shows.
    std::function<void()> onDelay;
    void beep(int, int durationMs) override {
        ++beeps;
        delay(durationMs);
    }
    platform::DateTime now() override { return {}; }
    long long elapsedMilliseconds() override { return clock; }

private:
    // Runs checks and waits up to the next key; false when the script has none.
    bool reachKey(bool letTimePass);

    ProgramHarness& harness_;
    platform::PatientTypist typist_;
    bool typed_ = false;
    long long lastStepAt_ = 0;
};

class ProgramHarness {
public:
    ProgramHarness();
    ~ProgramHarness();

    // Keys in key-script syntax ("text", Enter, F10, wait MS, busy).
    ProgramHarness& keys(std::string_view script);
    ProgramHarness& check(Check check);
    int run(std::vector<std::string> args = {});

    // The cells from (row, column) show the text (CP866, with the writer's markers) in the
    // attribute; the first skipTopRows pixel rows of the cells are not compared (where a line
    // is drawn over them).
    ::testing::AssertionResult shows(int row, int column, std::uint8_t attribute,
                                     std::string_view text, int skipTopRows = 0) const;
    ::testing::AssertionResult shows(int row, int column, std::string_view text) const {
        return shows(row, column, attributes().normal, text);
    }
    // What the cells seem to show, for messages.
    std::string readCells(int row, int column, int count) const;
    // Whether the whole cell is of one colour.
    bool cellBlank(int row, int column) const;

    std::uint8_t pixel(int x, int y) const { return display.graphics().pixel(x, y); }
    const Settings& settings() const { return settings_; }
    TextAttributes attributes() const { return attributesOf(settings_); }
    ScreenGeometry geometry() const;

    std::filesystem::path folder;
    ProgramFiles files;
    platform::Display display;
    HarnessBackend backend{*this};
    std::ostringstream out;
    std::ostringstream err;
    // Set to use other settings than the defaults (written to setup.dat before the run).
    std::string setupText;
    ProgramParts parts;

private:
    Settings settings_;
};

}  // namespace invlaplace::testing
