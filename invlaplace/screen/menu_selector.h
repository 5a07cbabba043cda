#pragma once
// The vertical menu of the graph screen: a highlight moved with the arrows, Enter to choose.

#include "invlaplace/screen/session.h"

#include <span>
#include <string>

namespace invlaplace {

// The choice a key outside the menu makes (see below).
inline constexpr int extraKeyChoice = -1;

// The items stand one per row from firstRow at the column; returns the chosen item's number
// (1-based), 0 for Esc, or extraKeyChoice for the extended key extraScan when it is not 0.
int selectMenuItem(Session& session, int column, int firstRow, std::span<const std::string> items,
                   int extraScan = 0);

}  // namespace invlaplace
