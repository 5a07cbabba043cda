/*
 * Runs the menu as a loop of full showings: showMenu repaints the screen, reads keys until Enter
 * or Esc and reports the outcome, and chooseControllerType turns that into a key code. The choice
 * itself travels through the session.
 */
#include "phaseplane/shell/controller_menu.h"

#include "phaseplane/shell/item_windows.h"
#include "phaseplane/shell/line_source_menu.h"
#include "phaseplane/shell/screen_bars.h"
#include "phaseplane/shell/screen_keys.h"
#include "platform/text/cp866_literal.h"

namespace phaseplane {
namespace {

using namespace platform::literals;
using H = platform::HorizontalJustify;
using V = platform::VerticalJustify;

// u is the height of one text line, so the three lines of the second item start at u/2, 3u/2 and
// 5u/2, one line apart; the single line of the first item sits level with the middle one.
void drawItemTexts(platform::Graphics& g, ItemWindows& items, int u) {
    g.setColour(14);
    g.setTextJustify(H::Left, V::Top);
    g.outTextXY(60, items[0].y1 + 3 * u / 2, "исследование релейной системы"_cp866);
    g.outTextXY(60, items[1].y1 + u / 2, "  исследование оптимальной"_cp866);
    g.outTextXY(60, items[1].y1 + 3 * u / 2, "и квазиоптимальной по времени"_cp866);
    g.outTextXY(60, items[1].y1 + 5 * u / 2, "           системы"_cp866);
}

// The menu once; true when a type was chosen, false after Esc. A time-optimal system left
// at its line-source menu with Esc shows this menu again.
std::optional<bool> showMenu(Session& session) {
    platform::Pc& pc = session.pc;
    platform::Graphics& g = pc.graphics();
    g.clearDevice();
    drawCentredHeader(pc, "задание типа регулятора"_cp866);
    g.setTextStyle(platform::Font::Triplex, platform::TextDirection::Horizontal, 4);
    // Measured only after the style is set, because the height depends on the selected font and
    // size.
    const int u = g.textHeight("впэ"_cp866), d = g.maxY() / 20;
    ItemWindows items(pc, 2, 40, g.maxX() - 40, g.maxY() / 12 + 3 * d, 4 * u, 4 * u + 2 * d);
    items.draw();
    drawItemTexts(g, items, u);
    const auto status = drawStatusLine(pc, "F1-помощь Enter-выбор "_cp866);
    for (;;) {
        const platform::KeyEvent key = readScreenKey(pc, *status);
        if (key.is(platform::keys::Esc)) return false;
        if (key.is(platform::keys::Enter)) break;
        const bool arrow =
            key.isExtended(platform::scan::Up) || key.isExtended(platform::scan::Down) ||
            key.isExtended(platform::scan::Left) || key.isExtended(platform::scan::Right);
        // Up and Left also call next; there is no step backwards.
        if (arrow) items.next();
    }
    if (items.selected() == 0) {
        session.controller = ControllerType::Relay;
        return true;
    }
    // This branch does not set the controller type itself. Esc becomes an empty result, which is
    // distinct from false and so does not end the outer loop.
    if (chooseLineSource(session) == platform::keys::Esc) return std::nullopt;
    return true;
}

}  // namespace

int chooseControllerType(Session& session) {
    for (;;) {
        const std::optional<bool> chosen = showMenu(session);
        if (chosen) return *chosen ? platform::keys::Enter : platform::keys::Esc;
    }
}

}  // namespace phaseplane
