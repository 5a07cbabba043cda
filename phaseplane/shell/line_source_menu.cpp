/*
 * Lets the user pick the source of the switching line from three item windows in a key loop. The
 * item index, 0 to 2, ties together the texts, the windows and the branches taken on Enter, so
 * their order must agree. A finished choice sets the session's controller type; Esc returns
 * without changing the session. A file that fails to load shows its message on the status line and
 * keeps the menu open.
 */
#include "phaseplane/shell/line_source_menu.h"

#include "phaseplane/shell/hand_line_editor.h"
#include "phaseplane/shell/item_windows.h"
#include "phaseplane/shell/line_file.h"
#include "phaseplane/shell/screen_bars.h"
#include "phaseplane/shell/screen_keys.h"
#include "platform/text/cp866_literal.h"

namespace phaseplane {
namespace {

using namespace platform::literals;
using H = platform::HorizontalJustify;
using V = platform::VerticalJustify;

constexpr std::string_view statusText = "F1-помощь Enter-выбор "_cp866;

void drawItemTexts(platform::Graphics& g, ItemWindows& items) {
    const std::string texts[] = {"оптимальной по быстродействию"_cp866, "загрузить из файла"_cp866,
                                 "построить самостоятельно"_cp866};
    g.setColour(14);
    g.setTextStyle(platform::Font::Triplex, platform::TextDirection::Horizontal, 4);
    g.setTextJustify(H::Left, V::Top);
    // The height is that of the font set just above, so the style must be set before measuring.
    const int u = g.textHeight("впэ"_cp866);
    for (int i = 0; i < items.size(); ++i) g.outTextXY(60, items[i].y1 + u / 2, texts[i]);
}

// A message in the status line until a key is pressed, then the keys again.
void tellOnStatusLine(platform::Pc& pc, StatusLine& status, const std::string& message) {
    status.text = message;
    status.colors[entry::background] = 4;
    status.colors[entry::text] = 15;
    status.Draw();
    // The key is used up here, so an Enter that dismisses the message does not also choose an
    // item.
    pc.keyboard().readKeyEvent();
    // The usual text and colours are written out, not saved beforehand, so a change to the normal
    // look must be made here too.
    status.text = std::string(statusText);
    status.colors[entry::background] = 15;
    status.colors[entry::text] = 1;
    status.Draw();
}

}  // namespace

int chooseLineSource(Session& session) {
    platform::Pc& pc = session.pc;
    platform::Graphics& g = pc.graphics();
    g.clearDevice();
    drawCentredHeader(pc, "задание линии переключения"_cp866);
    const int d = g.maxY() / 20;
    // With maxY() = 479, d is 23 and the last three arguments are 131, 69 and 92.
    ItemWindows items(pc, 3, 30, g.maxX() - 30, g.maxY() / 12 + 4 * d, 3 * d, 4 * d);
    items.draw();
    drawItemTexts(g, items);
    const auto status = drawStatusLine(pc, std::string(statusText));
    for (;;) {
        const platform::KeyEvent key = readScreenKey(pc, *status);
        if (key.is(platform::keys::Esc)) return platform::keys::Esc;
        if (key.is(platform::keys::Enter)) {
            if (items.selected() == 0) {
                session.controller = ControllerType::OptimalCurve;
                return platform::keys::Enter;
            }
            if (items.selected() == 2) {
                buildHandLine(session);
                session.controller = ControllerType::HandLine;
                return platform::keys::Enter;
            }
            // Items 0 and 2 have returned by now, so this is item 1. The file name has no
            // directory, so it is looked for in the current one.
            platform::Result<HandLine> loaded = loadLineFile(lineFileName);
            if (loaded.ok()) {
                // The session takes the line only after a successful load, so a bad file leaves
                // the earlier line in place.
                session.handLine = std::move(loaded).value();
                session.controller = ControllerType::HandLine;
                return platform::keys::Enter;
            }
            tellOnStatusLine(pc, *status, loaded.message());
            continue;
        }
        if (key.isExtended(platform::scan::Down)) items.next();
        if (key.isExtended(platform::scan::Up)) items.previous();
        if (key.isExtended(platform::scan::PgUp)) items.select(0);
        if (key.isExtended(platform::scan::PgDn)) items.select(2);
    }
}

}  // namespace phaseplane
