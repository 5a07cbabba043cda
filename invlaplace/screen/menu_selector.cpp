/*
 * Lets the student pick one row of a vertical list and returns the choice as a number. It writes
 * the hint on the bottom row, highlights the first item and reads keys until one ends the choice.
 * An item is drawn only when the highlight enters or leaves it, so the caller must have put the
 * list on screen before.
 */
#include "invlaplace/screen/menu_selector.h"

#include "invlaplace/screen/program_font.h"
#include "platform/keyboard/keys.h"
#include "platform/text/cp866_literal.h"

namespace invlaplace {

using namespace platform::literals;

int selectMenuItem(Session& session, int column, int firstRow, std::span<const std::string> items,
                   int extraScan) {
    const std::string hint =
        "   Двигая засветку стрелками "_cp866 +
        std::string{static_cast<char>(glyph::arrowUp), static_cast<char>(glyph::arrowDown)} +
        ", выберите строку меню и нажмите Enter          "_cp866;
    session.write(25, 1, hint);
    const std::uint8_t normal = session.attributes().normal;
    const std::uint8_t highlight = session.attributes().highlight;
    const int lastRow = firstRow + static_cast<int>(items.size()) - 1;
    int row = firstRow;
    // Captures row by reference and so draws the current item; items must not be empty, since the
    // first is drawn at once.
    auto draw = [&](std::uint8_t attribute) {
        session.write(row, column, attribute, items[row - firstRow]);
    };
    draw(highlight);
    while (true) {
        platform::KeyEvent key = session.keys().readKey();
        if (key.is(platform::keys::Esc)) return 0;
        if (extraScan != 0 && key.isExtended(extraScan)) {
            draw(normal);
            return extraKeyChoice;
        }
        int step = key.isExtended(platform::scan::Up)     ? -1
                   : key.isExtended(platform::scan::Down) ? +1
                                                          : 0;
        // A step past the first or last item is ignored; the highlight does not wrap.
        if (step != 0 && row + step >= firstRow && row + step <= lastRow) {
            draw(normal);
            row += step;
            draw(highlight);
        }
        if (key.is(platform::keys::Enter)) {
            session.writer().writeGlyph(row, column, highlight, glyph::squareRoot);
            session.pc().delay(500);
            session.write(row, column, " ");
            draw(normal);
            // With firstRow 5, Enter on row 7 returns 3.
            return row - firstRow + 1;
        }
    }
}

}  // namespace invlaplace
