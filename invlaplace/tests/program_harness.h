#pragma once
// For tests: runs the whole program, or one of its screens, on a fake PC with keys from a
// script, with checks of the screen at chosen points of the script.

#include "invlaplace/screen/session.h"
#include "invlaplace/screen/settings.h"
#include "invlaplace/screen/text_writer.h"
#include "platform/testing/fake_backend.h"
#include "platform/testing/golden_screen.h"
#include "platform/testing/program_run.h"
#include "platform/testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace invlaplace::testing {

class ProgramHarness;
using Check = std::function<void(ProgramHarness&)>;

class ProgramHarness {
public:
    ProgramHarness();

    // Keys in key-script syntax ("text", Enter, F10, wait MS, busy).
    ProgramHarness& keys(std::string_view script);
    // Runs when the program next waits after the keys given so far.
    ProgramHarness& check(Check check);
    // The program's exit status; 100 + the host's status when the host ends it.
    int run(std::vector<std::string> args = {});
    // One screen on a session with the settings, over the program's frame: for screens whose
    // input the program cannot give them.
    int runScreen(const std::function<void(Session&)>& screen, bool twoColour = false);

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
    // Every cell as the program's font shows it, for golden screens.
    platform::testing::ScreenCells cells() const;
    // The legend of golden attributes: n normal, h highlight, g graph text, x graph extra.
    platform::testing::AttributeLegend legend() const;
    // Rows first..last of the screen as golden text, and their attributes in the legend.
    std::string screenText(int firstRow = 1, int lastRow = 25) const;
    // `more`: letters for attributes the settings do not give (raw attributes, as written).
    std::string screenAttributes(int firstRow = 1, int lastRow = 25,
                                 const platform::testing::AttributeLegend& more = {}) const;
    // A golden text with each character replaced by the first one of the same glyph ("с" and
    // "c" look alike), as screenText reads them.
    std::string canonical(std::string_view golden) const;

    std::uint8_t pixel(int x, int y) const { return display.graphics().pixel(x, y); }
    const Settings& settings() const { return settings_; }
    TextAttributes attributes() const { return attributesOf(settings_); }
    ScreenGeometry geometry() const;

    platform::testing::TemporaryFolder temporary{"invlaplace"};
    const std::filesystem::path folder = temporary.path();
    ProgramFiles files;
    platform::testing::ProgramRun runner;
    platform::testing::FakePc& machine = runner.pc;
    platform::Display& display = machine.display;
    platform::testing::FakeBackend& backend = machine.backend;
    std::ostringstream out;
    std::ostringstream err;
    // Set to use other settings than the defaults (written to setup.dat before the run).
    std::string setupText;

private:
    void readSettings(bool twoColour);

    Settings settings_;
};

}  // namespace invlaplace::testing
