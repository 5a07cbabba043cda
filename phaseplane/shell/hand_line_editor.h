#pragma once
// The editor of the hand-built switching line: the ranges of the plane, then a cross-hair
// cursor with which the student marks the vertices in the fourth quadrant; End finishes,
// draws the line and writes it to line.dat.

#include "phaseplane/shell/session.h"

namespace phaseplane {

// On End with at least one point the session's line is replaced; Esc in the range fields, or
// End without a point, keeps it.
void buildHandLine(Session& session);

}  // namespace phaseplane
