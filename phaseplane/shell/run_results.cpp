/*
 * Presents a finished run as text and drawings without changing it. Its events become a table of
 * fixed-width rows, which is either written to a file or shown page by page in text mode. Its
 * measured and predicted limit cycles, or its time to the origin, become the status line hint and
 * the theory lines. The theory drawing lays the predicted cycles, a Nyquist panel and a box with
 * those same theory lines over the phase frame. A separate function words the reason why a run
 * stalled.
 */
#include "phaseplane/shell/run_results.h"

#include "phaseplane/kit/segment_clip.h"
#include "phaseplane/shell/help_viewer.h"
#include "phaseplane/shell/screen_keys.h"
#include "phaseplane/shell/text_mode_aside.h"
#include "phaseplane/theory/describing_function.h"
#include "phaseplane/theory/hand_line_score.h"
#include "phaseplane/theory/limit_cycle.h"
#include "platform/graphics/graphics.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/number_format.h"
#include "platform/text/program_directory.h"
#include "platform/text/tidy_number.h"
#include "platform/text/whole_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <optional>

namespace phaseplane {
namespace {

using namespace platform::literals;
using platform::formatFixed;
using platform::makeAttribute;
namespace colour = platform::colour;

constexpr int predictedColour = 13;  // the predicted cycle and -1/N(A)
constexpr int responseColour = 11;   // G(jw)

std::string tidy(long double value, int decimals = 6) {
    std::string text = formatFixed(value, 0, decimals);
    platform::tidyNumber(text);
    return text;
}

// Each result is two characters wide, so "+1->-1" and " 0->+1" both take six; with the blank after
// them they fill the heading's column of seven.
std::string output(int u) { return u > 0 ? "+1" : (u < 0 ? "-1" : " 0"); }

std::string lineText(const LastRun& run, const CrossedLine& line) {
    switch (line.kind) {
        // To the table's 5 decimals: "x+99.99999y=0" still leaves the row within 80 columns.
        case CrossedLine::Kind::Abscissa: return "x=" + tidy(line.c, 5);
        case CrossedLine::Kind::Lead: return "x+" + tidy(line.c, 5) + "y=0";
        // A curve has no constant to print, so it is named below after the controller that owns
        // it.
        case CrossedLine::Kind::Curve: break;
    }
    return run.controller == ControllerType::HandLine ? std::string("линия"_cp866)
                                                      : std::string("кривая"_cp866);
}

// A time to two digits, as "1.2e-05" or "0.93".
std::string shortNumber(long double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2g", double(value));
    return text;
}

// Overflow and divergence read the same to the user. The empty text is left for a value outside
// the listed cases.
std::string endText(RunEndReason reason) {
    switch (reason) {
        case RunEndReason::Time: return "конец: время вышло"_cp866;
        case RunEndReason::Origin: return "конец: начало координат"_cp866;
        case RunEndReason::Overflow:
        case RunEndReason::Diverged: return "конец: уход в бесконечность"_cp866;
        case RunEndReason::Escape: return "конец: прерван (Esc)"_cp866;
        case RunEndReason::Stalled: return "конец: расчет остановлен"_cp866;
    }
    return {};
}

// Only widens, never cuts. "x+99.99999y=0" has 13 characters in a column of 10 and pushes the rest
// 3 to the right; a row of 77 with the detection column then ends at exactly 80.
std::string pad(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

// A number right-aligned in its column with at least one blank before it: 5 decimals where they
// fit, fewer for a large value (a run that diverges), the exponent form beyond, so that no value
// runs into its neighbour or past the 80th column.
std::string cell(long double value, int width) {
    // The test for a leading blank is what keeps neighbours apart. In width 10, 12345.678 is too
    // long with 5 decimals, fills the column without a blank with 4, and is accepted as "
    // 12345.678" with 3.
    for (int decimals = 5; decimals >= 1; --decimals) {
        std::string text = formatFixed(value, width, decimals);
        if (int(text.size()) == width && text.front() == ' ') return text;
    }
    // Sign or blank, first digit, point and a four-character exponent take 7 places, so width - 7
    // digits is the most that can fit: 12345678.9 in width 10 becomes " 1.235E+07". A minus sign
    // or a longer exponent costs further digits, hence the loop. The buffer of 32 suits the widths
    // 10 and 11 used here.
    for (int digits = width - 7; digits >= 0; --digits) {
        char text[32];
        std::snprintf(text, sizeof text, "%*.*LE", width, digits, value);
        if (int(std::strlen(text)) == width && text[0] == ' ') return text;
    }
    // Even the last resort keeps the column's exact width and a blank between neighbours.
    return std::string(std::size_t(width - 1), '*') + " ";
}

// The widths 10, 11 and 11 must match those of t, x and y in the table's heading.
std::string point(long double t, long double x, long double y) {
    return cell(t, 10) + cell(x, 11) + cell(y, 11);
}

// Heading and rows both ask this, so the detection column is present in both or in neither.
bool delayed(const LastRun& run) { return run.plant.tau > 0; }

// The percent by which the predicted value differs from the measured one.
std::string difference(long double predicted, long double measured) {
    // Relative to the second argument, which must not be zero: 2.05 against 2 gives "+2.5%", and
    // 1.95 gives "-2.5%" with the sign the number already has.
    const long double percent = (predicted - measured) / measured * 100;
    return (percent >= 0 ? "+" : "") + tidy(percent, 1) + "%";
}

}  // namespace

// The first element is the heading and the last is the end of the run, with switchings and sliding
// rows between them. The paging relies on this: it prints element 0 on every page and counts the
// others as rows. So even a run without switchings has one row.
std::vector<std::string> switchingTable(const LastRun& run) {
    std::vector<std::string> lines;
    // Sizes count as screen columns because CP866 has one byte per letter.
    auto right = [](std::string text, std::size_t width) {
        return std::string(text.size() < width ? width - text.size() : 0, ' ') + text;
    };
    std::string heading = right("N", 4) + right("t", 10) + right("x", 11) + right("y", 11) + "  " +
                          pad("выход"_cp866, 7) + pad("линия"_cp866, 10) + right("dt", 11);
    if (delayed(run)) heading += right("обнаружено"_cp866, 11);
    lines.push_back(heading);
    // The time is kept beside the finished text so that sliding rows can find their place later.
    struct Row {
        long double t;
        std::string text;
    };
    std::vector<Row> rows;
    // Starting from zero makes the first dt the time since the start of the process.
    long double previous = 0;
    int n = 0;
    for (const SwitchEvent& e : run.record.events) {
        std::string text = formatFixed(++n, 4, 0) + point(e.t, e.x, e.y) + "  " + output(e.before) +
                           "->" + output(e.after) + " " + pad(lineText(run, e.line), 10) +
                           cell(e.t - previous, 11);
        if (delayed(run)) text += cell(e.detected, 11);
        previous = e.t;
        rows.push_back({e.t, text});
    }
    // The sliding rows go in time order with the switchings; at equal times after them.
    for (const SlideEvent& s : run.record.slides) {
        // A sliding row has four blanks in place of a number, so the numbering counts switchings
        // only.
        const std::string what = s.starts ? std::string("  скольжение по линии"_cp866)
                                          : std::string("  сход с линии"_cp866);
        // The binary search needs the rows sorted by time, so the events must be recorded in time
        // order. Inserting after equal times also keeps several sliding events of one moment in
        // their recorded order.
        const auto at = std::upper_bound(rows.begin(), rows.end(), s.t,
                                         [](long double t, const Row& r) { return t < r.t; });
        rows.insert(at, Row{s.t, "    " + point(s.t, s.x, s.y) + what});
    }
    for (Row& row : rows) lines.push_back(std::move(row.text));
    lines.push_back("    " + point(run.end.t, run.end.x, run.end.y) + "  " +
                    endText(run.end.reason));
    return lines;
}

// Writes exactly the rows the screen shows, in the same CP866 bytes and with DOS line ends. The
// whole text is built first and handed over in one call.
platform::Outcome saveSwitchingTable(const LastRun& run, const std::filesystem::path& file) {
    std::string content;
    for (const std::string& line : switchingTable(run)) content += line + "\r\n";
    return platform::replaceFile(file, content);
}

namespace {

// The same text is drawn in the bottom row and searched by tableKey for clicks. A change of
// wording here must be repeated in the names there, or the click stops working.
std::string tableKeys() {
    return " F1-помощь  PgUp/PgDn-листать  F2-записать в events.txt  Esc-назад"_cp866;
}

// The key a mouse event on the table stands for: the wheel pages, a click on a key's name in
// the bottom row presses it; nothing else does anything.
platform::KeyEvent tableKey(const platform::InputEvent& event) {
    if (event.isKey()) return event.key;
    const platform::MouseEvent& mouse = event.mouse;
    // An extended key has character code 0 and is told by its scan code.
    auto extended = [](int scan) { return platform::KeyEvent{0, std::uint8_t(scan)}; };
    if (mouse.kind == platform::MouseEvent::Kind::Wheel && mouse.wheelSteps != 0) {
        return extended(mouse.wheelSteps > 0 ? platform::scan::PgDn : platform::scan::PgUp);
    }
    // Row 25 is where showSwitchingTable writes the keys. The empty event returned here is what
    // its reading loop takes as nothing pressed.
    if (mouse.kind != platform::MouseEvent::Kind::Down || mouse.button != platform::mouse::Left ||
        mouse.row != 25) {
        return {};
    }
    const std::string keys = tableKeys();
    // Columns count from 1 and the text from 0. The text begins with a blank, so a click in column
    // 1 hits nothing and F1 starts at column 2.
    const std::size_t at = std::size_t(mouse.column - 1);
    auto on = [&](const std::string& name) {
        // The click must fall on the name itself: the slash between PgUp and PgDn and the word
        // after them do nothing.
        const std::size_t from = keys.find(name);
        return from != std::string::npos && at >= from && at < from + name.size();
    };
    if (on("F1-помощь"_cp866)) return extended(platform::scan::F1);
    if (on("PgUp")) return extended(platform::scan::PgUp);
    if (on("PgDn")) return extended(platform::scan::PgDn);
    if (on("F2-записать в events.txt"_cp866)) return extended(platform::scan::F2);
    if (on("Esc-назад"_cp866)) return platform::KeyEvent{platform::keys::Esc, 1};
    return {};
}

}  // namespace

void showSwitchingTable(platform::Pc& pc, const LastRun& run) {
    constexpr int firstRow = 3, pageRows = 20;
    constexpr std::uint8_t titleAttribute = makeAttribute(colour::Yellow, colour::Blue);
    constexpr std::uint8_t textAttribute = makeAttribute(colour::Black, colour::LightGray);
    constexpr std::uint8_t headAttribute = makeAttribute(colour::Blue, colour::LightGray);
    constexpr std::uint8_t statusAttribute = makeAttribute(colour::Black, colour::Cyan);
    const std::vector<std::string> lines = switchingTable(run);
    // The heading is not counted, since it is repeated on each page.
    const int rows = int(lines.size()) - 1;
    // Rounds up: 20 rows give 39 / 20 = 1 page, 21 give 40 / 20 = 2.
    const int pages = std::max(1, (rows + pageRows - 1) / pageRows);
    showInTextMode(pc, [&] {
        platform::Console& console = pc.console();
        console.hideCursor();
        int page = 0;
        std::string message;
        // The whole screen is redrawn after every key, so coming back from the help needs nothing
        // more than another pass.
        for (;;) {
            console.fullScreenWindow();
            console.textBackground(colour::LightGray);
            console.clearScreen();
            const std::string title = " Таблица переключений   страница "_cp866 +
                                      std::to_string(page + 1) + " из "_cp866 +
                                      std::to_string(pages);
            console.writeAt(1, 1, pad(title, 80), titleAttribute);
            console.writeAt(1, 2, lines[0], headAttribute);
            for (int i = 0; i < pageRows; ++i) {
                // Index 0 is the heading, so page 0 starts at row 1 and page 1 at row 21.
                const int index = 1 + page * pageRows + i;
                if (index > rows) break;
                console.writeAt(1, firstRow + i, lines[std::size_t(index)], textAttribute);
            }
            console.writeAt(2, 24, message, headAttribute);
            console.writeAt(1, 25, pad(tableKeys(), 80), statusAttribute);
            platform::KeyEvent key;
            // Mouse events that press nothing (a button let go, a move) change nothing.
            while ((key = tableKey(pc.keyboard().readEvent())) == platform::KeyEvent{}) {
            }
            // The outcome of F2 has been drawn once by now; it stays visible until the next key
            // that means something, then goes.
            message.clear();
            // The program's own keys, as on every screen; the help is a text screen too.
            if (key.isExtended(platform::scan::AltX) || key.isExtended(platform::scan::F10)) {
                endProgram(pc);
            }
            if (key.isExtended(platform::scan::F1)) {
                viewText(console, pc.keyboard(), "Помощь"_cp866, "MAIN.HLP");
                // The cursor is hidden again here because the hiding at the start lies outside the
                // loop.
                console.hideCursor();
                continue;
            }
            if (key.is(platform::keys::Esc) || key.is(platform::keys::Enter)) break;
            if (key.isExtended(platform::scan::PgDn)) page = std::min(page + 1, pages - 1);
            if (key.isExtended(platform::scan::PgUp)) page = std::max(page - 1, 0);
            if (key.isExtended(platform::scan::Home)) page = 0;
            if (key.isExtended(platform::scan::End)) page = pages - 1;
            if (key.isExtended(platform::scan::F2)) {
                // The file goes beside the program, not into the current directory.
                const std::filesystem::path file = platform::programDirectory() / eventsFileName;
                const platform::Outcome saved = saveSwitchingTable(run, file);
                message =
                    saved.ok() ? "Таблица записана в "_cp866 + eventsFileName : saved.message();
            }
        }
        // Puts back a visible cursor and white on black before the text mode is left.
        console.normalCursor();
        console.textBackground(colour::Black);
        console.textColour(colour::White);
        console.clearScreen();
    });
}

namespace {

std::string cycleLine(const MeasuredCycle& c) {
    return "предельный цикл: амплитуда "_cp866 + tidy(c.A, 5) + ", период "_cp866 +
           tidy(c.period, 5);
}

}  // namespace

// A measured cycle comes first, even if the run ended sliding, and brings a shorter list of keys.
// Only relay runs are measured; the others get the full list, with the sliding note where it
// applies.
std::string waitingHint(const LastRun& run) {
    if (run.controller == ControllerType::Relay) {
        if (const auto c = measureCycle(run.record, run.plant, run.phase)) {
            return cycleLine(*c) + "  F2-таблица F3-теория"_cp866;
        }
    }
    const std::string keys = "F1-помощь F2-переключения F3-теория Enter-продолжить"_cp866;
    // Not a failure: the relay holds the point on its line.
    if (run.end.sliding) return "Скользящий режим. "_cp866 + keys;
    return keys;
}

// For a relay the lines go from the measured cycle to the predicted one and then to their
// difference, stopping early where the theory has nothing to say. A hand line is compared with the
// optimal curve, and the optimal curve itself only reports its time. Each path adds at least one
// line, so the box in drawTheory has something to hold.
std::vector<std::string> theoryLines(const LastRun& run) {
    std::vector<std::string> lines;
    if (run.controller == ControllerType::Relay) {
        const std::optional<MeasuredCycle> measured =
            measureCycle(run.record, run.plant, run.phase);
        if (measured) {
            lines.push_back(cycleLine(*measured));
        } else {
            lines.push_back("предельный цикл не установился"_cp866);
        }
        // The measured cycle is already in the list, so it is shown even for a relay the theory
        // does not cover.
        if (!hasDescribingFunction(run.relay.kind)) {
            lines.push_back("для реле на x+Ty описывающая функция не строится"_cp866);
            return lines;
        }
        const std::vector<PredictedCycle> cycles = predictCycles(run.plant, run.relay);
        if (cycles.empty()) {
            lines.push_back("цикл не предсказан"_cp866);
            return lines;
        }
        // Without a measurement the amplitude passed is 0. When no cycle is picked, the first
        // predicted one is shown; the list is known not to be empty here.
        const PredictedCycle* settled = settledCycle(cycles, measured ? measured->A : 0);
        const PredictedCycle& shown = settled ? *settled : cycles.front();
        lines.push_back("прогноз: амплитуда "_cp866 + tidy(shown.A, 5) + ", период "_cp866 +
                        tidy(shown.period(), 5) +
                        (shown.stable ? std::string(", устойчивый"_cp866)
                                      : std::string(", неустойчивый"_cp866)));
        // Amplitude and period are compared only when both a measured and a predicted cycle exist.
        if (measured) {
            lines.push_back("расхождение: амплитуда "_cp866 + difference(shown.A, measured->A) +
                            ", период "_cp866 + difference(shown.period(), measured->period));
        }
        if (cycles.size() > 1) {
            lines.push_back("всего предсказано циклов: "_cp866 + std::to_string(cycles.size()));
        }
        return lines;
    }
    if (run.controller == ControllerType::HandLine) {
        const std::optional<LineScore> score =
            scoreHandLine(run.plant, run.x0, run.y0, run.end, run.record, run.phase, run.time);
        if (!score) {
            lines.push_back("начало координат не достигнуто: оценки нет"_cp866);
            return lines;
        }
        lines.push_back("время до начала координат "_cp866 + tidy(score->lineTime, 4) +
                        ", по оптимальной кривой "_cp866 + tidy(score->optimalTime, 4));
        // The percentage is the line's time against the optimal time, so a plus means the hand
        // line was slower.
        lines.push_back("потеря времени "_cp866 + tidy(score->penalty, 4) + " (" +
                        difference(score->lineTime, score->optimalTime) + ")");
        lines.push_back("переключений "_cp866 + std::to_string(score->switchings) +
                        ", участков скольжения "_cp866 + std::to_string(score->slides));
        return lines;
    }
    if (run.end.reason == RunEndReason::Origin) {
        lines.push_back("время до начала координат "_cp866 + tidy(run.end.t, 4) +
                        ", переключений "_cp866 + std::to_string(run.record.switchingCount()));
    } else {
        lines.push_back("начало координат не достигнуто"_cp866);
    }
    return lines;
}

namespace {

// A line in the rectangle, what lies outside it cut off.
void clippedLine(platform::Graphics& g, const PixelRect& rect, std::int32_t xa, std::int32_t ya,
                 std::int32_t xb, std::int32_t yb) {
    if (const std::optional<PixelSegment> part = clipSegment({xa, ya, xb, yb}, rect)) {
        g.line(part->xa, part->ya, part->xb, part->yb);
    }
}

// x = A sin wt, y = A w cos wt in the phase frame, dashed by hand: a stable cycle 8 pixels
// drawn and 4 left, an unstable one dotted, 2 and 4.
void drawPredictedCycle(platform::Graphics& g, const FrameGeometry& f, const PredictedCycle& c) {
    const long double dash = c.stable ? 8 : 2, period = dash + 4;
    // One pixel inside the border, so the cycle does not paint over the frame.
    const PixelRect rect{f.x1 + 1, f.y1 + 1, f.x2 - 1, f.y2 - 1};
    constexpr int steps = 2000;
    long double length = 0;
    // The walk begins at phase 0, where x = 0 and y = A w, and returns there after 2000 chords.
    std::int32_t px = f.column(0), py = f.row(double(c.A * c.omega));
    for (int i = 1; i <= steps; ++i) {
        const long double phase = 2 * std::numbers::pi_v<long double> * i / steps;
        const std::int32_t qx = f.column(double(c.A * std::sin(phase)));
        const std::int32_t qy = f.row(double(c.A * c.omega * std::cos(phase)));
        const long double piece = std::hypot((long double)(qx - px), (long double)(qy - py));
        // A chord that stays within one pixel adds no length and draws nothing.
        if (piece == 0) continue;
        // The pattern follows the length in pixels, not the phase, so dashes look alike on flat
        // and steep parts. For a stable cycle the period is 12: a piece starting at length 19 has
        // remainder 7 and is drawn, one at 21 has remainder 9 and is left out. Length also grows
        // outside the frame, so clipping does not shift the pattern.
        if (std::fmod(length, period) < dash) clippedLine(g, rect, px, py, qx, qy);
        length += piece;
        px = qx;
        py = qy;
    }
}

// The Nyquist panel in the phase frame's upper left corner: G(jw) and -1/N(A), the
// intersections ringed.
void drawNyquist(platform::Graphics& g, const FrameGeometry& f, const LastRun& run,
                 const std::vector<PredictedCycle>& cycles) {
    const PixelRect panel{f.x1 + 4, f.y1 + 4, f.x1 + 204, f.y1 + 134};
    g.setFillStyle(platform::FillStyle::Solid, 0);
    g.bar(panel.x1, panel.y1, panel.x2, panel.y2);
    g.setColour(15);
    g.rectangle(panel.x1, panel.y1, panel.x2, panel.y2);
    const PixelRect inner{panel.x1 + 1, panel.y1 + 1, panel.x2 - 1, panel.y2 - 1};
    // The view: twice the farthest intersection from the origin, or the gain.
    long double radius = 0;
    for (const PredictedCycle& c : cycles) {
        radius = std::max(radius, std::abs(plantResponse(run.plant, c.omega)));
    }
    // Without an intersection the gain sets the view, and the floor of 1e-6 keeps a zero K from
    // causing a division by zero in the scale.
    radius = radius > 0 ? 2 * radius : std::max(1e-6L, std::fabs((long double)run.plant.K));
    const int cx = (panel.x1 + panel.x2) / 2 + 30, cy = (panel.y1 + panel.y2) / 2 - 10;
    // Half the panel's height, 65 pixels, stands for the radius. With the farthest intersection at
    // distance 1 the radius is 2, so it lies 32.5 pixels from the origin.
    const long double scale = (panel.y2 - panel.y1) / 2.0L / radius;
    // The clamp comes before the conversion because a value too large for the integer would be
    // undefined. Points held at 30000 are still far outside the panel, and clippedLine cuts them
    // off.
    auto column = [&](Complex z) {
        return std::int32_t(std::clamp(cx + z.real() * scale, -30000.0L, 30000.0L));
    };
    // The imaginary part is subtracted because pixel rows grow downwards.
    auto row = [&](Complex z) {
        return std::int32_t(std::clamp(cy - z.imag() * scale, -30000.0L, 30000.0L));
    };
    g.setColour(7);
    clippedLine(g, inner, inner.x1, cy, inner.x2, cy);
    clippedLine(g, inner, cx, inner.y1, cx, inner.y2);
    // A curve as a polyline; a jump of more than the panel's height is left out.
    auto curve = [&](int colour, int count, auto value) {
        g.setColour(colour);
        std::optional<Complex> previous;
        for (int i = 0; i <= count; ++i) {
            const std::optional<Complex> z = value(i);
            // The jump is measured in pixels, against the panel's 130. This keeps the two sides of
            // a break from being joined by a false line.
            if (z && previous && std::abs(*z - *previous) * scale < panel.y2 - panel.y1) {
                clippedLine(g, inner, column(*previous), row(*previous), column(*z), row(*z));
            }
            // Stored even when empty, so after a gap the curve starts afresh instead of bridging
            // it.
            previous = z;
        }
    };
    const FrequencyRange range = searchRange(run.plant);
    // Frequencies are spaced by a constant factor: step 0 is range.low and step 4000 is
    // range.high, so each decade gets the same share of points. Both ends must be positive for the
    // logarithm.
    const long double ratio = std::log(range.high / range.low);
    curve(responseColour, 4000, [&](int i) -> std::optional<Complex> {
        return plantResponse(run.plant, range.low * std::exp(ratio * i / 4000));
    });
    // The amplitudes are spaced the same way, over a span that follows the view: a radius of 2
    // gives 2e-6 to 3000.
    const long double aLow = std::max(1e-9L, radius * 1e-6L), aHigh = 1e3L * (1 + radius);
    const long double aRatio = std::log(aHigh / aLow);
    curve(predictedColour, 4000, [&](int i) -> std::optional<Complex> {
        const Complex N = describingFunction(run.relay, aLow * std::exp(aRatio * i / 4000));
        // Where the function is zero, -1/N has no value; the empty result breaks the curve there.
        if (N == Complex(0)) return std::nullopt;
        return -1.0L / N;
    });
    g.setColour(14);
    for (const PredictedCycle& c : cycles) {
        const Complex z = plantResponse(run.plant, c.omega);
        // The ring is drawn directly, not through clippedLine, so its centre is tested against the
        // panel first.
        if (inner.contains(column(z), row(z))) g.circle(column(z), row(z), 3);
    }
    g.setTextStyle(platform::Font::Default, platform::TextDirection::Horizontal, 1);
    g.setTextJustify(platform::HorizontalJustify::Left, platform::VerticalJustify::Top);
    g.setColour(responseColour);
    g.outTextXY(panel.x1 + 4, panel.y2 - 20, "G(jw)");
    g.setColour(predictedColour);
    g.outTextXY(panel.x1 + 4, panel.y2 - 10, "-1/N(A)");
}

}  // namespace

void drawTheory(platform::Pc& pc, const LastRun& run) {
    platform::Graphics& g = pc.graphics();
    // The line settings and the colour are noted here and put back at the end, because the drawing
    // below changes both.
    const platform::LineSettings line = g.lineSettings();
    const int pen = g.colour();
    g.setLineStyle(platform::LineStyle::Solid, 0, platform::LineThickness::Normal);
    const FrameGeometry& f = run.phase;
    if (run.controller == ControllerType::Relay && hasDescribingFunction(run.relay.kind)) {
        const std::vector<PredictedCycle> cycles = predictCycles(run.plant, run.relay);
        g.setColour(predictedColour);
        for (const PredictedCycle& c : cycles) drawPredictedCycle(g, f, c);
        drawNyquist(g, f, run, cycles);
    }
    // The lines in a box at the bottom of the phase frame.
    const std::vector<std::string> lines = theoryLines(run);
    g.setTextStyle(platform::Font::Default, platform::TextDirection::Horizontal, 1);
    g.setTextJustify(platform::HorizontalJustify::Left, platform::VerticalJustify::Top);
    int width = 0;
    for (const std::string& text : lines) width = std::max(width, g.textWidth(text));
    // Ten pixels a line and 6 for the margins: three lines make a box 36 high. It grows upwards
    // from the frame's bottom edge.
    const int height = 10 * int(lines.size()) + 6;
    const int x1 = f.x1 + 4, y2 = f.y2 - 4, y1 = y2 - height;
    g.setFillStyle(platform::FillStyle::Solid, 1);
    g.bar(x1, y1, x1 + width + 8, y2);
    g.setColour(15);
    g.rectangle(x1, y1, x1 + width + 8, y2);
    g.setColour(14);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        g.outTextXY(x1 + 4, y1 + 4 + 10 * int(i), lines[i]);
    }
    g.setColour(pen);
    g.setLineStyle(line);
}

// A step is at most the faster of the two times; far below the time pixel, it is the one that
// made the run spend its work before its time was drawn. Short enough for the status line.
std::string stallText(const RunStall& stall) {
    // Switchings are named first if there were any. Otherwise a short time is blamed only when a
    // time pixel is over 100 times longer: with a pixel of 0.2 s, 0.001 s qualifies since 0.2 >
    // 0.1, while 0.01 s does not.
    constexpr long double far = 100;
    if (stall.switchings > 0) {
        return std::to_string(stall.switchings) + " переключений за "_cp866 +
               shortNumber(stall.time) + " с, пиксель t "_cp866 + shortNumber(stall.pixel) +
               " с"_cp866;
    }
    // On a tie the plant's own time constant is named rather than the control.
    const bool mode = stall.fastest <= stall.control;
    const long double shortest = mode ? stall.fastest : stall.control;
    // An infinite or zero time explains nothing, so such a run falls through to the plain count of
    // steps below.
    if (std::isfinite(shortest) && shortest > 0 && stall.pixel > far * shortest) {
        const std::string pixel = ", пиксель t "_cp866 + shortNumber(stall.pixel) + " с"_cp866;
        if (mode) return "постоянная времени "_cp866 + shortNumber(shortest) + " с"_cp866 + pixel;
        return "K/A: пиксель скорости за "_cp866 + shortNumber(shortest) + " с"_cp866 + pixel;
    }
    return std::to_string(stall.work) +
           (stall.withoutProgress ? std::string(" шагов на месте"_cp866)
                                  : std::string(" шагов расчета"_cp866)) +
           ", переключения не удается найти"_cp866;
}

}  // namespace phaseplane
