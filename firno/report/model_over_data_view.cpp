/*
 * Draws the record and the models' curves in an upper panel and the data-minus-model errors in a
 * lower one, both on the time axis of the record. The notes are wrapped first, because their
 * number fixes where the text begins, and the two panels are then laid out upwards from there. A
 * Panel holds the pixel frame and the value ranges, and the drawing functions turn times and
 * values into pixels through its px and py. Colour and current position live in the Graphics
 * object, so the order of calls decides both what covers what and which colour is in force.
 */
#include "firno/report/model_over_data_view.h"

#include <algorithm>
#include <cmath>

#include "firno/report/graph_comparison_view.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/number_format.h"

namespace firno {

using namespace platform::literals;

namespace {

// A curve and its legend entry name the same constant in separate functions, so recolouring a
// curve means changing both places.
constexpr int white = 15, yellow = 14, lightGreen = 10, lightRed = 12, lightCyan = 11, darkGrey = 8,
              lightGrey = 7;
// The value labels begin at left - 62, that is at pixel 18, so a left below 62 would start them
// off the screen.
constexpr int left = 80;
constexpr int notesLeft = left - 60;
// The plots keep their size for this many lines of notes; more make them shorter, so that no
// note is cut at the screen's edge.
constexpr int usualNotes = 9;

// A panel: its pixel frame and the values it maps.
struct Panel {
    int top, bottom, right;
    Extent x, y;
    // Rounds to the nearest pixel, with x.low on the left side of the frame. The span is a divisor
    // and must not be zero. With right = 615 and a range of 0 to 10, the value 5 gives 267.5,
    // rounded to the even 268, so pixel 348.
    int px(double v) const {
        return left + static_cast<int>(std::nearbyint((v - x.low) * (right - left) / x.span()));
    }
    // Pixels count downwards, so the scaled value is subtracted from bottom to put larger values
    // higher.
    int py(double v) const {
        return bottom - static_cast<int>(std::nearbyint((v - y.low) * (bottom - top) / y.span()));
    }
};

// Pools the curves so that one scale fits them together; an empty curve adds nothing. A twentieth
// of the span is added at both ends, which turns 0 to 10 into -0.5 to 10.5 and keeps the extremes
// off the frame.
Extent rangeOf(std::initializer_list<const std::vector<double>*> curves) {
    std::vector<double> all;
    for (const std::vector<double>* c : curves) all.insert(all.end(), c->begin(), c->end());
    Extent e = extentOf(all);
    const long double margin = e.span() / 20;
    return {e.low - margin, e.high + margin};
}

void drawFrame(platform::Graphics& graphics, const Panel& p, const std::string& title) {
    graphics.setColour(lightGrey);
    graphics.rectangle(left, p.top, p.right, p.bottom);
    // Five dotted lines cut the value range into quarters, from the bottom edge at k = 0 to the
    // top edge at k = 4.
    for (int k = 0; k <= 4; ++k) {
        const long double v = p.y.low + k * p.y.span() / 4;
        const int y = p.py(static_cast<double>(v));
        graphics.setColour(darkGrey);
        for (int x = left; x <= p.right; x += 4) graphics.putPixel(x, y, darkGrey);
        graphics.setColour(yellow);
        graphics.outTextXY(left - 62, y - 3, comparisonLabel(v, p.y.span()));
    }
    graphics.setColour(lightGreen);
    // The title ends 4 pixels inside the right edge, at 8 pixels a character: 23 characters take
    // 184 pixels, so with right = 615 it starts at 427. CP866 has one byte for a character, so
    // size() counts characters.
    graphics.outTextXY(p.right - 4 - 8 * static_cast<int>(title.size()), p.top + 3, title);
}

// Eleven ticks cut the time range into tenths. The labels lie below the frame, in the gap the
// layout leaves under both panels.
void drawTimeScale(platform::Graphics& graphics, const Panel& p) {
    for (int k = 0; k <= 10; ++k) {
        const long double v = p.x.low + k * p.x.span() / 10;
        const int x = p.px(static_cast<double>(v));
        graphics.setColour(lightGrey);
        graphics.line(x, p.bottom - 2, x, p.bottom + 2);
        graphics.setColour(yellow);
        graphics.outTextXY(x - 15, p.bottom + 6, comparisonLabel(v, p.x.span()));
    }
}

// Joins the samples through the current position: the first point sets it and each lineTo moves it
// on. A mark is drawn after its line, so the circle must leave that position alone. Sample j
// stands at time j * dt, counted from zero.
void drawCurve(platform::Graphics& graphics, const Panel& p, const std::vector<double>& values,
               double dt, int colour, bool marks) {
    graphics.setColour(colour);
    for (std::size_t j = 0; j < values.size(); ++j) {
        const int x = p.px(j * dt), y = p.py(values[j]);
        if (j == 0) {
            graphics.moveTo(x, y);
        } else {
            graphics.lineTo(x, y);
        }
        if (marks) graphics.circle(x, y, 1);
    }
}

void drawPoints(platform::Graphics& graphics, const Panel& p, const std::vector<double>& values,
                double dt) {
    graphics.setColour(white);
    for (std::size_t j = 0; j < values.size(); ++j)
        graphics.circle(p.px(j * dt), p.py(values[j]), 2);
}

// The band as a vertical stroke at each sample, between its two curves.
void drawBand(platform::Graphics& graphics, const Panel& p, const ModelOverData& view) {
    // The strokes stop at the shorter of the two curves, and the edges are drawn afterwards so
    // that they stay visible over them.
    graphics.setColour(darkGrey);
    for (std::size_t j = 0; j < view.bandLow.size() && j < view.bandHigh.size(); ++j) {
        const int x = p.px(j * view.sampleInterval);
        graphics.line(x, p.py(view.bandLow[j]), x, p.py(view.bandHigh[j]));
    }
    drawCurve(graphics, p, view.bandLow, view.sampleInterval, lightGrey, false);
    drawCurve(graphics, p, view.bandHigh, view.sampleInterval, lightGrey, false);
}

// Positive where the data lie above the model. The result has the length of the shorter input, so
// an empty model gives no errors, and the caller takes that as a curve not to draw.
std::vector<double> errorsOf(const std::vector<double>& record, const std::vector<double>& model) {
    std::vector<double> e(std::min(record.size(), model.size()));
    for (std::size_t j = 0; j < e.size(); ++j) e[j] = record[j] - model[j];
    return e;
}

void drawLegend(platform::Graphics& graphics, int y, const ModelOverData& view) {
    struct Entry {
        int colour;
        std::string text;
        bool shown;
    };
    const Entry entries[] = {
        {white, "данные"_cp866, true},
        {lightGreen, "метод площадей"_cp866, true},
        {lightRed, "наим. квадраты"_cp866, !view.leastSquares.empty()},
        {lightCyan, "без шума"_cp866, !view.noiseFree.empty()},
        {lightGrey, "полоса 5-95 %"_cp866, !view.bandLow.empty()},
    };
    // Entries that are not shown take no space. A six-letter label from x = 20 uses 18 + 48 + 12 =
    // 78 pixels, so the next entry begins at 98.
    int x = 20;
    for (const Entry& e : entries) {
        if (!e.shown) continue;
        graphics.setColour(e.colour);
        graphics.line(x, y + 3, x + 14, y + 3);
        graphics.outTextXY(x + 18, y, e.text);
        x += 18 + 8 * static_cast<int>(e.text.size()) + 12;
    }
}

// Where `text` may be broken before `width`: the last two blanks, else the last blank, past the
// indent; npos when neither.
std::size_t breakOf(const std::string& text, std::size_t width, std::size_t indent) {
    // One character beyond the width is kept, because a blank standing exactly there still leaves
    // a full line before it. With width 8, "abc  def ghi" breaks at 3, as the double blank is
    // preferred to the later single one at 8. A gap inside the indent is refused, since breaking
    // there would give a blank line and take nothing off the text.
    const std::string head = text.substr(0, width + 1);
    for (const char* gap : {"  ", " "}) {
        const std::size_t at = head.rfind(gap);
        if (at != std::string::npos && at > indent) return at;
    }
    return std::string::npos;
}

}  // namespace

std::vector<std::string> noteLines(const std::vector<std::string>& notes, int width) {
    // At least 8 columns leave room for text after the indent of 4, so even a cut in mid-word
    // takes something from the note and the loop ends.
    const std::size_t w = static_cast<std::size_t>(std::max(width, 8));
    const std::string indent = "    ";
    std::vector<std::string> lines;
    for (const std::string& note : notes) {
        std::string rest = note;
        bool first = true;
        while (rest.size() > w) {
            std::size_t at = breakOf(rest, w, first ? 0 : indent.size());
            if (at == std::string::npos) at = w;
            lines.push_back(rest.substr(0, at));
            // The blanks at the break are dropped and the indent takes their place; a tail of
            // nothing but blanks leaves rest empty.
            const std::size_t next = rest.find_first_not_of(' ', at);
            rest = next == std::string::npos ? std::string() : indent + rest.substr(next);
            first = false;
        }
        // An empty note still gives one empty line, while an empty remainder after a break gives
        // none.
        if (first || rest.size() > indent.size()) lines.push_back(rest);
    }
    return lines;
}

void drawModelOverData(platform::Graphics& graphics, const ModelOverData& view) {
    // An empty record must not get past here: size() - 1 is unsigned below and would wrap to a
    // huge number.
    if (view.record.empty() || view.areaModel.empty()) return;
    // The 8 pixels a character counted on for the title, the legend and the width of the notes
    // rest on this font at size 1.
    graphics.setTextStyle(platform::Font::Default, platform::TextDirection::Horizontal, 1);
    const int maxX = graphics.maxX(), maxY = graphics.maxY();
    const int right = maxX - 24;
    const double dt = view.sampleInterval;
    const Extent time = extentOf(std::vector<double>{0, (view.record.size() - 1) * dt});

    const std::vector<std::string> notes = noteLines(view.notes, (maxX + 1 - notesLeft) / 8);
    // On a 480-line screen up to nine note lines put notesTop at 479 - 12 - 90 = 377, the curves
    // at 24 to 229 and the errors at 253 to 351. Twelve lines lift notesTop by 30 and shorten both
    // panels.
    const int notesTop = maxY - 12 - 10 * std::max(usualNotes, static_cast<int>(notes.size()));
    const int errorsBottom = notesTop - 26;
    const int errorsTop = errorsBottom - (errorsBottom - 24) * 3 / 10;
    const int curvesBottom = errorsTop - 24;

    const Panel curves{24, curvesBottom, right, time,
                       rangeOf({&view.record, &view.areaModel, &view.leastSquares, &view.noiseFree,
                                &view.bandLow, &view.bandHigh})};
    const std::vector<double> areaErrors = errorsOf(view.record, view.areaModel);
    const std::vector<double> lsErrors = errorsOf(view.record, view.leastSquares);
    // Zero joins the range so that the base line falls inside the panel even when the errors share
    // one sign.
    std::vector<double> zero{0};
    const Panel errors{errorsTop, errorsBottom, right, time,
                       rangeOf({&areaErrors, &lsErrors, &zero})};

    graphics.setColour(yellow);
    graphics.outTextXY(left, 6, "МОДЕЛЬ И ДАННЫЕ (в единицах данных)"_cp866);
    drawFrame(graphics, curves, ""_cp866);
    drawTimeScale(graphics, curves);
    drawFrame(graphics, errors, "Ошибки: данные - модель"_cp866);
    drawTimeScale(graphics, errors);
    graphics.setColour(lightGrey);
    graphics.line(left, errors.py(0), right, errors.py(0));

    // The layers go from back to front: band, model curves, then the record's points, so that the
    // data stay visible.
    if (!view.bandLow.empty()) drawBand(graphics, curves, view);
    if (!view.noiseFree.empty()) drawCurve(graphics, curves, view.noiseFree, dt, lightCyan, false);
    drawCurve(graphics, curves, view.areaModel, dt, lightGreen, false);
    if (!view.leastSquares.empty())
        drawCurve(graphics, curves, view.leastSquares, dt, lightRed, false);
    drawPoints(graphics, curves, view.record, dt);

    drawCurve(graphics, errors, areaErrors, dt, lightGreen, true);
    if (!lsErrors.empty()) drawCurve(graphics, errors, lsErrors, dt, lightRed, true);

    drawLegend(graphics, notesTop - 4, view);
    graphics.setColour(white);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        graphics.outTextXY(notesLeft, notesTop + 10 + 10 * static_cast<int>(i), notes[i]);
    }
}

}  // namespace firno
