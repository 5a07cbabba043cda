#pragma once
// The protocol printed sheet by sheet: each sheet starts with its page number and an empty line,
// then takes the next lines of the file, shifted right by the left margin.

#include <string>
#include <vector>

namespace firno {

struct PrintSettings {
    int linesPerSheet = 63;  // 1..100
    int leftMargin = 0;      // 0..40 characters
    int firstPage = 1;       // 1..1000
};

// L / linesPerSheet + 1 whole sheets for a file of L lines: a file that fills its last sheet
// exactly is followed by a blank, numbered one.
int sheetCount(int lineCount, int linesPerSheet);

// The text of sheet `sheet` (1-based) of `lines`, CR LF line ends: the line
// "                        - " page " -", an empty line, then linesPerSheet lines each preceded
// by leftMargin blanks; lines past the end of the file are empty.
std::string sheetText(const std::vector<std::string>& lines, const PrintSettings& settings,
                      int sheet);

}  // namespace firno
