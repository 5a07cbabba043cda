/*
 * Shows the main menu and carries out the chosen item on the shared Session. Each call of showMenu
 * clears and draws the whole screen, handles keys until one action is finished, and then returns;
 * runMainMenu calls it again as long as it asks for a rebuild. The choices are kept in the
 * Session, so the plant, controller type and relay picked in one round are there when a later
 * round starts the investigation.
 */
#include "phaseplane/shell/main_menu.h"

#include "phaseplane/shell/controller_menu.h"
#include "phaseplane/shell/investigation.h"
#include "phaseplane/shell/item_windows.h"
#include "phaseplane/shell/plant_selection.h"
#include "phaseplane/shell/relay_selection.h"
#include "phaseplane/shell/run_results.h"
#include "phaseplane/shell/screen_bars.h"
#include "phaseplane/shell/screen_keys.h"
#include "phaseplane/shell/show_help.h"
#include "platform/text/cp866_literal.h"

namespace phaseplane {
namespace {

using namespace platform::literals;
using H = platform::HorizontalJustify;
using V = platform::VerticalJustify;

// Rebuild has the menu drawn afresh after another screen has used the display; Leave ends the loop
// in runMainMenu.
enum class MenuResult { Rebuild, Leave };

// The first item has two lines of text, the second one text height lower. The next two start half
// a text height down, and the fourth, in a lower window, only 4 pixels down.
void drawItemTexts(platform::Graphics& g, ItemWindows& items) {
    g.setColour(14);
    g.setTextStyle(platform::Font::Triplex, platform::TextDirection::Horizontal, 4);
    g.setTextJustify(H::Left, V::Top);
    const int u = g.textHeight("впэ"_cp866);
    g.outTextXY(40, items[0].y1, "  выбор передаточной функции"_cp866);
    g.outTextXY(40, items[0].y1 + u, "            оъекта"_cp866);
    g.outTextXY(40, items[1].y1 + u / 2, "      выбор типа регулятора"_cp866);
    g.outTextXY(40, items[2].y1 + u / 2, "      исследование системы "_cp866);
    g.outTextXY(40, items[3].y1 + 4, "      результаты расчета"_cp866);
}

// The last run's switching table; before any run the status line says there is none.
void showResults(Session& session) {
    platform::Pc& pc = session.pc;
    if (session.lastRun) {
        showSwitchingTable(pc, *session.lastRun);
        return;
    }
    const auto status = drawStatusLine(
        pc, "Расчета еще не было: сначала исследование системы. Нажмите клавишу"_cp866);
    // The colours are changed after the line was made, so it has to be drawn again to show them.
    status->colors[entry::background] = 4;
    status->colors[entry::text] = 15;
    status->Draw();
    readScreenKey(pc, *status);
}

void carryOut(Session& session, int item) {
    switch (item) {
        case 0:
            // An empty result means the selection was left with Esc, and the session keeps its
            // plant.
            if (auto plant = selectPlant(session.pc)) session.plant = std::move(plant);
            break;
        case 1:
            // Esc in the controller menu skips the relay selection. Otherwise the type just stored
            // in the session decides whether a relay is asked for; leaving that selection keeps
            // the earlier relay.
            if (chooseControllerType(session) == platform::keys::Esc) break;
            if (session.controller == ControllerType::Relay) {
                if (auto relay = selectRelay(session.pc)) session.relay = std::move(relay);
            }
            break;
        case 2: investigate(session); break;
        default: showResults(session); break;
    }
}

MenuResult showMenu(Session& session) {
    platform::Pc& pc = session.pc;
    platform::Graphics& g = pc.graphics();
    g.clearDevice();
    // The layout is counted in twentieths of the screen height: with maxY() at 479, d is 23 and
    // the windows start at 39 + 92 = 131.
    const int d = g.maxY() / 20;
    drawCentredHeader(pc, "главное меню"_cp866);
    ItemWindows items(pc, 3, 30, g.maxX() - 30, g.maxY() / 12 + 4 * d, 3 * d, 4 * d);
    // The results below the three, in the room above the status line.
    const int below = items[2].y2 + d / 2;
    items.add(pc, 30, below, g.maxX() - 30, below + 2 * d);
    items.draw();
    drawItemTexts(g, items);
    const auto status = drawStatusLine(pc, "F1-помощь Enter-выбор Alt-X-выход"_cp866);
    for (;;) {
        const platform::KeyEvent key = pc.keyboard().readKeyEvent();
        if (key.is(platform::keys::Esc)) return MenuResult::Leave;
        if (key.is(platform::keys::Enter)) {
            carryOut(session, items.selected());
            return MenuResult::Rebuild;
        }
        // Ordinary characters stop here; the commands and the arrow keys below are told apart by
        // scan code, which is meant for extended keys.
        if (!key.extended()) continue;
        const int command = status->commandOf(key.scan);
        if (key.scan == platform::scan::AltX || command == commandQuit) endProgram(pc);
        if (command == commandHelp) {
            showHelp(pc);
            return MenuResult::Rebuild;
        }
        switch (key.scan) {
            case platform::scan::Down: items.next(); break;
            case platform::scan::Up: items.previous(); break;
            // PgDn goes to index 2, the investigation; the results item at index 3 is reached with
            // the arrows.
            case platform::scan::PgDn: items.select(2); break;
            case platform::scan::PgUp: items.select(0); break;
            default: break;
        }
    }
}

}  // namespace

void runMainMenu(Session& session) {
    while (showMenu(session) == MenuResult::Rebuild) {
    }
}

}  // namespace phaseplane
