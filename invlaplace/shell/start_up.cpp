/*
 * Picks the screen geometry from the arguments, paints the framed background and shows the title
 * until a key decides how to go on. Both drawing functions take geometry, colours and keys from
 * the one Session they are given. Text is placed by row and column, counted from 1, while the
 * title's large lettering is placed in pixels.
 */
#include "invlaplace/shell/start_up.h"

#include "invlaplace/screen/program_end.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/saved_drawing_state.h"
#include "platform/keyboard/keys.h"
#include "platform/text/cp866_literal.h"

namespace invlaplace {

using namespace platform::literals;

ScreenGeometry screenFor(const std::vector<std::string>& args) {
    bool blackAndWhite =
        !args.empty() && (args[0] == "bw" || args[0] == "BW" || args[0] == "Bw" || args[0] == "bW");
    // The emptiness test comes first, so args[0] is not read from an empty vector. Later arguments
    // are not looked at: "bw" in second place still gives the EGA screen.
    return blackAndWhite ? ScreenGeometry::cga() : ScreenGeometry::ega();
}

void drawFrame(Session& session) {
    session.graphics().setColour(session.settings().letters());
    // The fill covers the full width, so it has to come before the border characters, which it
    // would otherwise paint over.
    session.fillPixels(0, 0, 639, session.geometry().height() - 1, session.settings().background());
    std::string horizontal;
    // 78 bars and two corners make 80 columns, which puts the corners in line with the sides at
    // columns 1 and 80.
    for (int i = 0; i < 78; ++i) horizontal += "═"_cp866;
    session.write(1, 1, "╔"_cp866 + horizontal + "╗"_cp866);
    session.write(24, 1, "╚"_cp866 + horizontal + "╝"_cp866);
    for (int row = 2; row <= 23; ++row) {
        session.write(row, 1, "║"_cp866);
        session.write(row, 80, "║"_cp866);
    }
}

namespace {

// The program's own stroked font: the triplex at size 4, drawn a fifth wider, as wide as the
// title font whose lines stood centred at the positions given below.
void useTitleFont(platform::Graphics& graphics) {
    graphics.setUserCharSize(6, 5, 1, 1);
    graphics.setTextStyle(platform::Font::Triplex, platform::TextDirection::Horizontal, 0);
}

}  // namespace

void showTitle(Session& session) {
    // Vertical positions are multiples of the cell height, so the layout follows the screen: with
    // cells of 14 pixels the second line starts at y = 126, with cells of 8 at y = 72.
    const int ch = session.cellHeight();
    session.write(session.geometry().twoColour ? 7 : 5, 35, "Версия 1.0"_cp866);
    session.write(25, 32, "Нажмите  Enter"_cp866);
    platform::Graphics& graphics = session.graphics();
    const platform::SavedDrawingState saved(graphics);
    graphics.setColour(session.geometry().twoColour ? 1 : session.settings().letters());
    useTitleFont(graphics);
    graphics.setTextJustify(platform::HorizontalJustify::Left, platform::VerticalJustify::Top);
    graphics.outTextXY(228, ch, "- Л И Р -"_cp866);
    graphics.outTextXY(220, 9 * ch, "ОБРАТНОЕ"_cp866);
    graphics.outTextXY(82, 13 * ch, "ПРЕОБРАЗОВАНИЕ ЛАПЛАСА"_cp866);
    // Other keys are read and dropped. Esc leaves by an exception, so code after the call does not
    // run and a caller further up has to catch ProgramEnd.
    while (true) {
        platform::KeyEvent key = session.keys().readKey();
        if (key.is(platform::keys::Enter)) return;
        if (key.is(platform::keys::Esc)) throw ProgramEnd{};
    }
}

}  // namespace invlaplace
