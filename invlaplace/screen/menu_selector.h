#pragma once
// The vertical menu of the graph screen: a highlight moved with the arrows, Enter to choose.

#include "invlaplace/screen/session.h"

#include <span>
#include <string>

namespace invlaplace {

// The items stand one per row from firstRow at the column; returns the chosen item's number
// (1-based), or 0 for Esc.
int selectMenuItem(Session& session, int column, int firstRow, std::span<const std::string> items);

}  // namespace invlaplace
