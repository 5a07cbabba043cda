#pragma once
// Key scripts: the keys a program gets instead of a keyboard, with waits and screen shots.
// Tokens are separated by white space; '#' starts a comment to the end of the line.
//   "text"          types each character (\" and \\ inside), Russian letters included
//   Enter, F1, Alt-X, Ctrl-PgDn, ...   one key (see key_names.h)
//   wait MS         lets MS milliseconds pass with no key
//   busy            the next key is typed at once, while the program is still working
//   shot NAME       writes the screen as it is now (NAME.png, in text mode also NAME.txt);
//                   NAME may not leave the shots folder (no "/", "\\" or "..")
//   click A B       the left button pressed and released at A B: in a text mode the 1-based
//                   column and row of a cell, in a graphics mode the pixel x y
//   dblclick A B    two clicks there, the second one a double click
//   wheel N         the wheel turned N steps where the pointer is (negative: up)
//   PrtSc           the PrtSc key: the screen goes to screenNN.png in the current folder
// Mouse events and PrtSc come as keys do: when the program waits.

#include "platform/keyboard/keys.h"
#include "platform/keyboard/mouse.h"
#include "platform/text/outcome.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A mouse action of a script, at a place in the script's own terms (cell or pixel, by mode).
struct ScriptMouse {
    MouseEvent::Kind kind = MouseEvent::Kind::Down;  // Down, Up or Wheel
    int a = 0;                                       // Down, Up: column or x
    int b = 0;                                       // Down, Up: row or y
    bool doubleClick = false;
    int wheelSteps = 0;
};

struct ScriptStep {
    enum class Kind { Key, Wait, Shot, Mouse, PrintScreen };
    Kind kind = Kind::Key;
    KeyEvent key;                // Key
    bool busy = false;           // Key, Mouse, PrintScreen: given at once, without waiting
    long long milliseconds = 0;  // Wait
    std::string shotName;        // Shot
    int line = 0;                // where the token stands, from 1
    ScriptMouse mouse;           // Mouse

    // What the program takes as it takes a key (as opposed to waits and shots).
    bool isInput() const {
        return kind == Kind::Key || kind == Kind::Mouse || kind == Kind::PrintScreen;
    }
};

// The steps, or the first unknown or malformed token, named with its line
// ("key script, line 2: unknown token 'Entr'"; the subject is the line number).
Result<std::vector<ScriptStep>> parseKeyScript(std::string_view script);

}  // namespace platform
