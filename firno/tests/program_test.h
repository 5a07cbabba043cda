#pragma once
// The whole lab program driven by keys as a student drives it, in a folder of its own.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "firno/shell/lab_program.h"
#include "firno/tests/test_support.h"
#include "platform/testing/fake_backend.h"
#include "platform/testing/golden_screen.h"
#include "platform/testing/program_run.h"

namespace firno::testing {

class ProgramTest : public TempFolderTest {
protected:
    // Runs the program over the keys and checks given so far; its exit status.
    int run() {
        return runner.run([](platform::Pc& machine) { return runLabProgram(machine); }).status;
    }
    ProgramTest& keys(const std::string& script) {
        runner.keys(script);
        return *this;
    }
    ProgramTest& check(std::function<void()> check) {
        runner.check(std::move(check));
        return *this;
    }
    // A key-script text token that types `text`.
    static std::string typing(const std::string& text) { return "\"" + text + "\" "; }
    std::string typingName(const std::string& fileName) const { return typing(name(fileName)); }

    std::string screen() const {
        return platform::testing::screenText(platform::testing::cellsOf(pc.display.text()));
    }
    bool shows(const std::string& text) const { return screen().find(text) != std::string::npos; }
    // The ink of the first cell of `text` on the screen.
    int inkAt(const std::string& text) const {
        const platform::testing::ScreenCells cells = platform::testing::cellsOf(pc.display.text());
        for (std::size_t row = 0; row < cells.size(); ++row) {
            std::string line;
            std::vector<std::size_t> starts;
            for (const platform::testing::ScreenCell& cell : cells[row]) {
                starts.push_back(line.size());
                line += cell.glyph;
            }
            const std::size_t at = line.find(text);
            if (at == std::string::npos) continue;
            for (std::size_t column = 0; column < starts.size(); ++column) {
                if (starts[column] == at) return cells[row][column].ink.value_or(-1);
            }
        }
        ADD_FAILURE() << "not on the screen: " << text;
        return -1;
    }
    int pixel(int x, int y) const { return pc.display.graphics().pixel(x, y); }

    platform::testing::ProgramRun runner;
    platform::testing::FakePc& pc = runner.pc;
};

}  // namespace firno::testing
