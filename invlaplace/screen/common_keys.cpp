/*
 * Reads keys and acts on the global ones before the caller sees them. pollKey and pressAnyKey go
 * through readKey, so a ProgramEnd exception can leave any of the three; readKeyDirectly bypasses
 * those actions. blinkMarker takes no key at all.
 */
#include "invlaplace/screen/common_keys.h"

#include "invlaplace/screen/program_end.h"
#include "platform/keyboard/keys.h"
#include "platform/text/cp866_literal.h"

namespace invlaplace {

using namespace platform::literals;

platform::KeyEvent CommonKeys::readKeyDirectly() { return pc_.keyboard().readKeyEvent(); }

platform::KeyEvent CommonKeys::readKey() {
    const platform::KeyEvent key = readKeyDirectly();
    if (key.is(platform::keys::CtrlC)) throw ProgramEnd{};
    // Ordinary keys leave here, so their scan codes are not compared with those of the function
    // keys.
    if (!key.extended()) return key;
    switch (key.scan) {
        case platform::scan::F1:
            if (actions_.showHelp) actions_.showHelp();
            break;
        case platform::scan::F5:
            if (graphMenuActive_ && actions_.dump) actions_.dump(DumpKind::GraphWindow);
            break;
        case platform::scan::F6:
            if (actions_.dump) actions_.dump(DumpKind::FullScreen);
            break;
        case platform::scan::F10: throw ProgramEnd{};
        default: break;
    }
    return key;
}

std::optional<platform::KeyEvent> CommonKeys::pollKey() {
    // Testing first keeps the poll from entering readKey while no key is waiting.
    if (pc_.keyboard().keyPressed()) return readKey();
    return std::nullopt;
}

platform::KeyEvent CommonKeys::pressAnyKey() {
    bell();
    writer_.writeText(
        25, 3, normal_,
        "                         Нажмите любую клавишу ...                   "_cp866);
    return readKey();
}

void CommonKeys::blinkMarker(int row, int column) {
    while (true) {
        pc_.delay(125);
        writer_.writeText(row, column, normal_, "?");
        pc_.delay(250);
        writer_.writeText(row, column, normal_, " ");
        // The keyboard is tested only after the blank is written, so the cell ends up blank and
        // the marker shows at least once even if a key was already waiting.
        if (pc_.keyboard().keyPressed()) return;
    }
}

void CommonKeys::bell() { pc_.console().bell(); }

}  // namespace invlaplace
