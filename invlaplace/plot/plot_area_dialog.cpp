/*
 * Shows the area dialog, lets the four bounds be edited and returns them as numbers. The captions,
 * the field rows and the editor's line numbers all describe the same screen rows, so they have to
 * be changed together. The values are only cut to the permitted magnitude here; ordering them and
 * fitting the times to the plot is left to adoptRequestedArea and niceAxis.
 */
#include "invlaplace/plot/plot_area_dialog.h"

#include "invlaplace/calc/number_text.h"
#include "invlaplace/screen/field_editor.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/saved_drawing_state.h"
#include "platform/keyboard/keys.h"
#include "platform/text/cp866_literal.h"

#include <algorithm>

namespace invlaplace {
namespace {

using namespace platform::literals;

constexpr int firstFieldRow = 18;
constexpr int lastFieldRow = 22;
constexpr int fieldColumn = 9;
// Row 20 is missing because it holds the caption of the vertical bounds.
constexpr int fieldRows[] = {18, 19, 21, 22};

void drawDialog(Session& session) {
    session.write(25, 3,
                  " Рисовать - Enter           Отменить изменение области - Esc         "_cp866);
    const std::string lines[] = {
        " Границы области "_cp866,
        "",
        " по горизонтали "_cp866,
        " от  "_cp866,
        " до  "_cp866,
        " по вертикали   "_cp866,
        " от  "_cp866,
        " до  "_cp866,
    };
    // Starting at 15 puts the four field captions on rows 18, 19, 21 and 22, as in fieldRows.
    int row = 15;
    for (const std::string& line : lines) session.write(row++, 4, line);
    const int ch = session.cellHeight();
    platform::Graphics& graphics = session.graphics();
    const platform::SavedDrawingState saved(graphics);
    graphics.setViewport(0, 0, graphics.maxX(), graphics.maxY(), true);
    graphics.setLineStyle(platform::LineStyle::Solid, 0, platform::LineThickness::Normal);
    graphics.setColour(session.settings().letters());
    // Encloses text rows 17 to 22 with a margin of four pixels: row 17 begins at pixel 16 * ch and
    // row 22 ends at 22 * ch.
    graphics.rectangle(21, 16 * ch - 4, 154, 22 * ch + 4);
}

double clamped(double value) { return std::clamp(value, -largestAreaValue, largestAreaValue); }

}  // namespace

std::optional<RequestedArea> editPlotArea(Session& session) {
    drawDialog(session);
    FieldEditor editor(session.writer(), session.keys(), session.attributes().normal,
                       session.attributes().highlight);
    for (int line = 1; line <= lastFieldRow - firstFieldRow + 1; ++line) editor.setLine(line, 24);
    for (int row : fieldRows) editor.markNumberField(row - firstFieldRow + 1, fieldColumn);
    editor.drawFields(firstFieldRow, lastFieldRow - firstFieldRow + 1);
    editor.setCursor(firstFieldRow, fieldColumn);
    editor.setFinishOnEnter(true);
    platform::KeyEvent key = editor.editFields(firstFieldRow, 4, lastFieldRow);
    // Done before the key is looked at, so the dialog disappears after Esc as well.
    session.fillPixels(8, 14 * session.cellHeight(), 160, 23 * session.cellHeight(),
                       session.settings().background());
    if (key.is(platform::keys::Esc)) return std::nullopt;
    double values[4];
    for (int i = 0; i < 4; ++i) {
        values[i] = clamped(static_cast<double>(readNumberText(editor.fieldTexts()[i]).value));
    }
    return RequestedArea{values[0], values[1], values[2], values[3]};
}

}  // namespace invlaplace
