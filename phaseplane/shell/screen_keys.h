#pragma once
// The keys every screen of the program shares: F1 shows the help, Alt-X and the status line's
// F10 end the program.

#include "phaseplane/kit/number_field.h"
#include "phaseplane/kit/status_line.h"
#include "phaseplane/shell/item_windows.h"
#include "platform/machine/pc.h"

#include <optional>

namespace phaseplane {

// Back to the text screen, and the program ends with status 0.
[[noreturn]] void endProgram(platform::Pc& pc);

// Reads key strokes until one the screen handles itself: F1 shows the help (the picture comes
// back as it was), Alt-X and the status line's quit command end the program.
platform::KeyEvent readScreenKey(platform::Pc& pc, const StatusLine& status);

// A choice among windows, one highlighted (the first at the start): `next` tells which window
// a key moves the highlight to. The index chosen with Enter, or none after Esc.
template <class Windows, class Next>
std::optional<int> chooseWindow(platform::Pc& pc, const StatusLine& status, Windows& windows,
                                Next next) {
    int chosen = 0;
    for (;;) {
        const platform::KeyEvent key = readScreenKey(pc, status);
        if (key.is(platform::keys::Esc)) return std::nullopt;
        if (key.is(platform::keys::Enter)) return chosen;
        const int moved = next(key, chosen);
        if (moved == chosen) continue;
        moveHighlight(*windows[std::size_t(chosen)], *windows[std::size_t(moved)]);
        chosen = moved;
    }
}

// What a key read outside readScreenKey means for the whole program: Alt-X and F10 end it,
// F1 shows the help; true when the key was one of these.
bool handleProgramKey(platform::Pc& pc, const platform::KeyEvent& key);

// Edits the field; true when a value was accepted (any ending but Esc). F1 accepts and shows
// the help, F10 ends the program. A `first` other than 0 is the first key typed.
bool editField(platform::Pc& pc, NumberField& field, StatusLine& status, double& value,
               char first = 0);

}  // namespace phaseplane
