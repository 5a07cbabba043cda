/*
 * Cuts a list of lines into numbered sheets of equal length, each built independently from its
 * number.
 */
#include "firno/report/print_sheets.h"

#include <sstream>

#include "platform/text/text_lines.h"

namespace firno {

// With 63 lines per sheet, 62 lines give 1 sheet, 126 lines give 3, and an empty file still gives
// 1.
int sheetCount(int lineCount, int linesPerSheet) { return lineCount / linesPerSheet + 1; }

std::string sheetText(const std::vector<std::string>& lines, const PrintSettings& settings,
                      int sheet) {
    std::ostringstream text;
    const int page = settings.firstPage + sheet - 1;
    platform::writeLine(text, "                        - " + std::to_string(page) + " -");
    platform::writeLine(text);
    const std::string margin(static_cast<std::size_t>(settings.leftMargin), ' ');
    // Sheet 2 of 63-line sheets starts at index 63; a sheet number below 1 is not allowed for.
    const std::size_t first = static_cast<std::size_t>(sheet - 1) * settings.linesPerSheet;
    for (int i = 0; i < settings.linesPerSheet; ++i) {
        const std::size_t index = first + static_cast<std::size_t>(i);
        if (index < lines.size()) {
            platform::writeLine(text, margin + lines[index]);
        } else {
            platform::writeLine(text);
        }
    }
    return text.str();
}

}  // namespace firno
