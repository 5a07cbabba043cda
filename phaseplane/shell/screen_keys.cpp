/*
 * Handles the program-wide keys in three settings: a screen waiting for a stroke, a key already
 * read elsewhere, and a number field whose editing has ended. Quitting goes through endProgram,
 * which throws, so nothing after that call runs.
 */
#include "phaseplane/shell/screen_keys.h"

#include "phaseplane/shell/show_help.h"
#include "platform/machine/program_exit.h"

namespace phaseplane {

void endProgram(platform::Pc& pc) {
    pc.graphics().close();
    throw platform::ProgramExit{0};
}

bool handleProgramKey(platform::Pc& pc, const platform::KeyEvent& key) {
    if (key.isExtended(platform::scan::AltX) || key.isExtended(platform::scan::F10)) {
        endProgram(pc);
    }
    if (!key.isExtended(platform::scan::F1)) return false;
    showHelp(pc);
    return true;
}

platform::KeyEvent readScreenKey(platform::Pc& pc, const StatusLine& status) {
    for (;;) {
        const platform::KeyEvent key = pc.keyboard().readKeyEvent();
        if (!key.extended()) return key;
        // Alt-X is tested directly and so works whatever the status line holds, while help and
        // quit here depend on commandOf mapping the scan code.
        if (key.scan == platform::scan::AltX) endProgram(pc);
        const int command = status.commandOf(key.scan);
        if (command == commandQuit) endProgram(pc);
        if (command == commandHelp) {
            showHelp(pc);
            continue;
        }
        return key;
    }
}

bool editField(platform::Pc& pc, NumberField& field, StatusLine& status, double& value,
               char first) {
    const int key = field.EditStartingWith(first, value, status);
    if (key == platform::keys::Esc) return false;
    // Enter arrives as a character, not a scan code, so it is kept out of the lookup.
    const int command = key == platform::keys::Enter ? 0 : status.commandOf(key);
    if (command == commandQuit) endProgram(pc);
    if (command == commandHelp) showHelp(pc);
    return true;
}

}  // namespace phaseplane
