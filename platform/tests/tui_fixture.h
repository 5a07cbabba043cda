#pragma once
// A text-mode application on a fake PC: keys from a key script, the commands the program got,
// and the screen as golden text.

#include "platform/machine/program_exit.h"
#include "platform/testing/fake_backend.h"
#include "platform/testing/golden_screen.h"
#include "platform/text/cp866_literal.h"
#include "platform/tui/application.h"
#include "platform/tui/colours.h"
#include "platform/tui/commands.h"
#include "platform/tui/hot_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace platform::tui {

using namespace platform::literals;

// The run ends when the keys are used up; the host's word on that is not the test's.
inline void runUntilTheKeysEnd(const std::function<void()>& body) {
    ::testing::internal::CaptureStderr();
    try {
        body();
    } catch (const ProgramExit&) {
    }
    ::testing::internal::GetCapturedStderr();
}

// A mouse event as the host sends it, the left button held but on release.
inline Event mouseEvent(MouseEvent::Kind kind, int column, int row) {
    Event event;
    event.kind = Event::Kind::Mouse;
    event.mouse.kind = kind;
    event.mouse.column = column;
    event.mouse.row = row;
    event.mouse.buttons = kind == MouseEvent::Kind::Up ? 0 : mouse::Left;
    return event;
}

class TuiTest : public ::testing::Test {
protected:
    TuiTest() {
        application.onCommand([this](int command) {
            commands.push_back(command);
            if (onCommand) onCommand(command);
        });
    }

    // Plays the keys (key-script syntax) through the event loop until they are used up or the
    // application quits.
    void play(std::string_view keys) {
        pc.backend.keys(keys);
        runToTheEnd([this] { application.run(); });
    }
    static void runToTheEnd(const std::function<void()>& body) { runUntilTheKeysEnd(body); }
    // Checks when the program next waits.
    void then(std::function<void()> check) { pc.backend.check(std::move(check)); }

    std::string rows(int first, int last) const {
        return testing::screenText(testing::cellsOf(pc.display.text()), first, last);
    }
    std::uint8_t attributeAt(int column, int row) const {
        return pc.console.cellAt(column, row).attribute;
    }

    testing::FakePc pc;
    Application application{pc.console, pc.keyboard};
    std::vector<int> commands;
    std::function<void(int)> onCommand;
};

}  // namespace platform::tui
