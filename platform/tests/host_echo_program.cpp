// A small program for the window test: it writes every key it reads on the text screen, and
// ends on Esc.

#include "platform/console/console.h"
#include "platform/host/program.h"

#include <cstdio>
#include <string>

namespace {

// Turns a key into visible text: a printable key as itself, Enter as "[13]", F1 as "[0 3B]".
std::string describe(const platform::KeyEvent& key) {
    char text[16];
    // Tested first because an extended key has code 0 and would otherwise be printed as the
    // control code "[0]".
    if (key.extended())
        std::snprintf(text, sizeof text, "[0 %02X]", key.scan);
    else if (key.code < 32)
        std::snprintf(text, sizeof text, "[%d]", key.code);
    else
        return std::string(1, static_cast<char>(key.code));
    return text;
}

int echoKeys(platform::Pc& pc, const std::vector<std::string>&) {
    platform::Console& console = pc.console();
    console.hideCursor();
    console.textBackground(platform::colour::Blue);
    console.textColour(platform::colour::Yellow);
    console.clearScreen();
    console.writeLine("Keys:");
    // Set after the heading is written, so only the echoed keys go through the window.
    console.window(3, 3, 40, 10);
    console.textColour(platform::colour::White);
    while (true) {
        const platform::KeyEvent key = pc.keyboard().readKeyEvent();
        // Checked before the echo, so Esc ends the program without being printed.
        if (key.code == platform::keys::Esc) return 0;
        console.write(describe(key) + " ");
    }
}

}  // namespace

int main(int argc, char** argv) { return platform::runProgram(argc, argv, echoKeys); }
