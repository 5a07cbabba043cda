/*
 * Lets the user move a cross over the finished plot and reads off the coordinates under it.
 * runCursor keeps the position in viewport pixels; after each move it restores the old background,
 * draws the cross at the new place, and turns the pixel back into t and a value through the scales
 * the plot was drawn with.
 */
#include "invlaplace/plot/coordinate_cursor.h"

#include "invlaplace/screen/program_end.h"
#include "platform/graphics/graphics.h"
#include "platform/keyboard/keys.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/number_format.h"

#include <array>

namespace invlaplace {
namespace {

using namespace platform::literals;

constexpr std::array<platform::Point, 9> crossShape = {
    {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {2, 0}, {-2, 0}, {0, 2}, {0, -2}}};

class Cross {
public:
    Cross(platform::Graphics& graphics, int colour) : graphics_(graphics), colour_(colour) {}

    // Saves the pixels it covers. There is room for one set, so erase() must come before the next
    // draw(), or the cross itself would be saved as background.
    void draw(platform::Point at) {
        at_ = at;
        for (std::size_t i = 0; i < crossShape.size(); ++i) {
            int x = at.x + crossShape[i].x;
            int y = at.y + crossShape[i].y;
            under_[i] = graphics_.getPixel(x, y);
            graphics_.putPixel(x, y, colour_);
        }
    }

    void erase() {
        for (std::size_t i = crossShape.size(); i-- > 0;) {
            graphics_.putPixel(at_.x + crossShape[i].x, at_.y + crossShape[i].y, under_[i]);
        }
    }

private:
    platform::Graphics& graphics_;
    int colour_;
    platform::Point at_;
    std::array<int, crossShape.size()> under_{};
};

}  // namespace

CursorReading cursorReading(int x, int y, const PlotScales& scales, int cellHeight) {
    return {scales.x.start + (x / 80.0) * scales.x.step,
            scales.y.start + (5 - y / (4.0 * cellHeight)) * scales.y.step};
}

std::string cursorReadout(const CursorReading& reading, const PlotScales& scales) {
    return platform::formatFixed(reading.t, 7, scales.x.decimals) + "  " +
           platform::formatFixed(reading.value, 7, scales.y.decimals) + " ";
}

void runCursor(Session& session, const PlotScales& scales) {
    const int ch = session.cellHeight();
    const int bottom = 20 * ch;
    session.write(25, 4,
                  "Двигайте курсор стрелками. Выход в меню - Esc                      "_cp866);
    // Padded over the whole width of the menu items they cover.
    session.write(6, 5, "Переключение   "_cp866);
    session.write(7, 5, "скорости - F2  "_cp866);
    int cursorColour = session.geometry().twoColour ? 1 : session.settings().cursor();
    Cross cross(session.graphics(), cursorColour);
    platform::Point at{40, 2 * ch};
    platform::Point step{1, 1};
    cross.draw(at);
    while (true) {
        platform::KeyEvent key = session.keys().readKeyDirectly();
        if (key.is(platform::keys::Esc)) break;
        if (key.isExtended(platform::scan::F10)) throw ProgramEnd{};
        platform::Point to = at;
        if (key.isExtended(platform::scan::F2)) {
            // F2 toggles between one pixel and 16 pixels by one text row; step.x alone tells which
            // is in force.
            step = step.x == 1 ? platform::Point{16, ch} : platform::Point{1, 1};
        } else if (key.isExtended(platform::scan::Up) && to.y >= step.y) {
            to.y -= step.y;
        } else if (key.isExtended(platform::scan::Left) && to.x >= step.x) {
            to.x -= step.x;
        } else if (key.isExtended(platform::scan::Right) && plotWidth - step.x >= to.x) {
            to.x += step.x;
        } else if (key.isExtended(platform::scan::Down) && bottom - step.y >= to.y) {
            to.y += step.y;
        }
        // F2, unused keys and refused moves end here, so the readout first appears after the first
        // real move.
        if (to == at) continue;
        cross.erase();
        at = to;
        cross.draw(at);
        session.write(25, 55, session.attributes().highlight,
                      cursorReadout(cursorReading(at.x, at.y, scales, ch), scales));
    }
    cross.erase();
}

}  // namespace invlaplace
