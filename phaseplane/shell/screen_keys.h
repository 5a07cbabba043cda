#pragma once
// The keys every screen of the program shares: F1 shows the help, Alt-X and the status line's
// F10 end the program.

#include "phaseplane/kit/number_field.h"
#include "phaseplane/kit/status_line.h"
#include "platform/host/pc.h"

namespace phaseplane {

// Back to the text screen, and the program ends with status 0.
[[noreturn]] void endProgram(platform::Pc& pc);

// Reads key strokes until one the screen handles itself: F1 shows the help (the picture comes
// back as it was), Alt-X and the status line's quit command end the program.
platform::KeyEvent readScreenKey(platform::Pc& pc, const StatusLine& status);

// Edits the field; true when a value was accepted (any ending but Esc). F1 accepts and shows
// the help, F10 ends the program. A `first` other than 0 is the first key typed.
bool editField(platform::Pc& pc, NumberField& field, StatusLine& status, double& value,
               char first = 0);

}  // namespace phaseplane
