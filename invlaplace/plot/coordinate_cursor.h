#pragma once
// " Курсор         ": a small cross on the plot, moved with the arrows (F2 switches between
// single pixels and grid-sized steps), with the coordinates of its place on the bottom row.

#include "invlaplace/plot/plot_mapping.h"
#include "invlaplace/screen/session.h"

#include <string>

namespace invlaplace {

// The coordinates the cursor at viewport pixel (x, y) stands for.
struct CursorReading {
    double t;
    double value;
};
CursorReading cursorReading(int x, int y, const PlotScales& scales, int cellHeight);

// "  2.500    1.25 ": t and the value in the axes' decimals, as the bottom row shows them.
std::string cursorReadout(const CursorReading& reading, const PlotScales& scales);

// Runs until Esc; the plot viewport must be set. F10 ends the program.
void runCursor(Session& session, const PlotScales& scales);

}  // namespace invlaplace
