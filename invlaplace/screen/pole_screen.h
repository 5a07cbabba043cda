#pragma once
// The poles explained: each pole with its multiplicity and the distance to the nearest other,
// the roots the grouping made one, and the initial- and final-value theorems against the terms.

#include <string>
#include <vector>

#include "invlaplace/screen/session.h"

namespace invlaplace {

// The lines of the theorems (two for each value), at most 33 characters each.
std::vector<std::string> theoremLines(const Session& session);

// Draws the screen for the session's last result, waits for Esc, clears the text area.
void showPoleScreen(Session& session);

}  // namespace invlaplace
