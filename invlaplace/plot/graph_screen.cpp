/*
 * Draws f(t) in a window of the plot and lets a menu continue, move or annotate the curve. run()
 * holds the loop: area_ is rounded into scales_, these give the time step dt_, and plotCurve()
 * carries each time through a TimeFunctionGrid and mapToScreen to a line segment. drawScreen() has
 * to come before the first plotCurve(), which uses the scales and the step it sets. The place
 * where drawing stopped stays in t_ and last_, so that a later menu choice can go on from there.
 */
#include "invlaplace/plot/graph_screen.h"

#include "invlaplace/calc/pole_report.h"
#include "invlaplace/calc/precise_time_function.h"
#include "invlaplace/calc/result_lines.h"
#include "invlaplace/calc/time_function_grid.h"
#include "invlaplace/plot/coordinate_cursor.h"
#include "invlaplace/plot/plot_area_dialog.h"
#include "invlaplace/screen/menu_selector.h"
#include "invlaplace/screen/program_end.h"
#include "invlaplace/screen/result_formula_screen.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/saved_drawing_state.h"
#include "platform/keyboard/keys.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/number_format.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace invlaplace {
namespace {

using namespace platform::literals;

constexpr int menuColumn = 4;
constexpr int firstItemRow = 5;

// run() switches on the number the menu gives back, so these values, counted from 1, must keep the
// order of the texts in menuItems().
enum MenuItem { Continue = 1, ChooseArea, Formula, Cursor, NewProblem, Exit };

// F4 shows each term as its own curve, with a legend under the menu, and hides them again.
constexpr int termsKey = platform::scan::F4;
constexpr int termsKeyRow = 12;
constexpr int firstLegendRow = 13;
constexpr int lastLegendRow = 23;
constexpr int legendColumn = 2;
constexpr std::size_t legendWidth = 19;
// The colours of the terms' curves, one for each pole or pair, on the graph's and the panel's
// background; those equal to either background or to the curve of f are skipped, the poles past
// the palette are grey.
constexpr std::uint8_t termPalette[] = {14, 10, 12, 13, 11, 15, 9, 6};
constexpr std::uint8_t restOfTerms = 7;

std::vector<std::string> menuItems() {
    return {" Продолжить     "_cp866, " Выбор области  "_cp866, " Аналитич. ф-ла "_cp866,
            " Курсор         "_cp866, " Повторить счет "_cp866, " Выход - F10    "_cp866};
}

// F5 dumps the graph window only while the menu waits.
class GraphMenuActive {
public:
    // The destructor clears the flag on each way out of the scope, also when an exception leaves
    // the menu.
    explicit GraphMenuActive(CommonKeys& keys) : keys_(keys) { keys_.setGraphMenuActive(true); }
    ~GraphMenuActive() { keys_.setGraphMenuActive(false); }
    GraphMenuActive(const GraphMenuActive&) = delete;
    GraphMenuActive& operator=(const GraphMenuActive&) = delete;

private:
    CommonKeys& keys_;
};

class GraphScreen {
public:
    explicit GraphScreen(Session& session)
        : session_(session), graphics_(session.graphics()), ch_(session.cellHeight()) {}

    void run() {
        const platform::SavedDrawingState saved(graphics_);
        // The terms come in decreasing real part of their poles, so re[0] belongs to the slowest
        // pole, which decides how long a window is worth showing.
        area_ = initialPlotArea(static_cast<double>(session_.result.re[0]));
        session_.clearTextArea();
        writeTitle();
        replot();
        while (true) {
            int choice = menu();
            switch (choice) {
                case Continue: continueCurve(); break;
                case ChooseArea: chooseArea(); break;
                case Formula:
                    // The formula takes over the screen, so the title and the graph are drawn
                    // again afterwards; area_ is kept, but the curve starts over from t = 0.
                    showResultFormula(session_);
                    writeTitle();
                    replot();
                    break;
                case Cursor:
                    // runCursor() needs the plot viewport, while the menu works in whole-screen
                    // coordinates, hence the change before and after it.
                    setPlotViewport();
                    runCursor(session_, scales_);
                    resetViewport();
                    break;
                case Exit: throw ProgramEnd{};
                case extraKeyChoice:
                    showTerms_ = !showTerms_;
                    replot();
                    break;
                default: return;  // a new problem, or Esc
            }
        }
    }

private:
    // On a two-colour screen 0 stays 0 and every other colour becomes 1.
    int colour(std::uint8_t c) const { return session_.geometry().twoColour ? (c != 0) : c; }

    void writeTitle() { session_.write(3, menuColumn, " ГРАФИК ФУНКЦИИ "_cp866); }

    // The width 624 - 224 is plotWidth, and the height is 20 text rows; both must agree with the
    // constants mapToScreen() relies on.
    void setPlotViewport() { graphics_.setViewport(224, 2 * ch_, 624, 22 * ch_, true); }

    void resetViewport() {
        graphics_.setViewport(0, 0, graphics_.maxX(), graphics_.maxY(), true);
        graphics_.setFillStyle(platform::FillStyle::Solid,
                               colour(session_.settings().background()));
    }

    // One pixel inside the frame that drawScreen() draws around the panel, so the texts go and the
    // frame stays.
    void clearPanel() {
        session_.fillPixels(22, 4 * ch_ - 5, 153, 10 * ch_ + 5, session_.settings().background());
    }

    void writeWaitTexts() {
        session_.write(
            25, 3, "  Прекратить счет - Esc                                              "_cp866);
        // The two lines lie where menu() later writes its 16-character items, which cover them
        // without a separate erase.
        session_.write(6, 5, "Подождите,"_cp866);
        session_.write(7, 5, "идет счет..."_cp866);
    }

    // The panel, the graph's background, the axis names, the wait texts and the grid.
    void drawScreen() {
        const Settings& settings = session_.settings();
        resetViewport();
        clearPanel();
        graphics_.setLineStyle(platform::LineStyle::Solid, 0, platform::LineThickness::Normal);
        graphics_.setColour(colour(settings.letters()));
        graphics_.rectangle(21, 4 * ch_ - 6, 154, 10 * ch_ + 6);
        session_.fillPixels(167, ch_, 631, 23 * ch_, settings.graphBackground());
        session_.write(23, 77, session_.attributes().graphText, "t");
        session_.write(3, 27, session_.attributes().graphText, "y");
        writeWaitTexts();
        drawTermsPanel();
        drawAxesAndGrid();
        // Only now, after drawAxesAndGrid() has set scales_, is the width of an x step known.
        dt_ = curveTimeStep(settings.curveStep, scales_.x);
    }

    // The colour of term j's curve.
    std::uint8_t termColour(int j) const {
        const Settings& settings = session_.settings();
        int index = 0;
        for (std::uint8_t c : termPalette) {
            if (c == settings.graphBackground() || c == settings.background() ||
                c == settings.drawing()) {
                continue;
            }
            // index counts only the usable colours: if the curve of f has colour 14, group 0 gets
            // 10 and group 1 gets 12. Terms of one group share a colour. groups_ must have been
            // filled by drawTermsPanel() before.
            if (index++ == groups_[j]) return c;
        }
        return restOfTerms;
    }

    // Under the menu: the key, and with the terms shown, each shown term's formula in the colour
    // of its curve.
    void drawTermsPanel() {
        // The area is cleared before the test of showTerms_, so switching the terms off also
        // removes the old legend.
        session_.fillPixels(8, (termsKeyRow - 1) * ch_, 160, lastLegendRow * ch_ - 1,
                            session_.settings().background());
        session_.write(termsKeyRow, legendColumn,
                       showTerms_ ? std::string(" F4 - только f(t)"_cp866)
                                  : std::string(" F4 - слагаемые"_cp866));
        if (!showTerms_) return;
        const int n = session_.degrees.n;
        groups_ = termGroups(session_.result, n);
        const bool twoColour = session_.geometry().twoColour;
        // Each shown term's pieces; whole terms while they fit, then how many are left out.
        struct Entry {
            std::vector<std::string> pieces;  // the formula in rows, broken between its parts
            std::uint8_t attribute;
        };
        std::vector<Entry> entries;
        for (int j = 0; j < n; ++j) {
            const std::optional<std::vector<std::string>> parts =
                resultLineParts(session_.result, n, j);
            if (!parts) continue;
            // A text attribute holds the background in its high four bits and the letters' colour
            // in the low four: background 1 with colour 14 gives 30.
            const std::uint8_t attribute =
                twoColour ? session_.attributes().normal
                          : static_cast<std::uint8_t>(session_.settings().background() << 4 |
                                                      termColour(j));
            entries.push_back({wrapResultLine(*parts, legendWidth), attribute});
        }
        constexpr int rows = lastLegendRow - firstLegendRow + 1;
        int used = 0;
        std::size_t fitting = 0;
        for (const Entry& e : entries) {
            const int need = static_cast<int>(e.pieces.size());
            // fitting is also the index of the entry at hand, as the loop stops at the first one
            // that does not fit. With 11 rows, entries of 4, 4 and 3 rows all fit; with a fourth
            // entry the third would need the reserved row, so two are shown and the note counts
            // two more.
            const bool last = fitting + 1 == entries.size();
            // The last row is kept for the note unless this entry is the last one.
            if (used + need > (last ? rows : rows - 1)) break;
            used += need;
            ++fitting;
        }
        int row = firstLegendRow;
        for (std::size_t k = 0; k < fitting; ++k) {
            for (const std::string& piece : entries[k].pieces) {
                session_.write(row++, legendColumn, entries[k].attribute, piece);
            }
        }
        if (fitting < entries.size()) {
            session_.write(
                row, legendColumn,
                " и еще "_cp866 + std::to_string(entries.size() - fitting) + ": см. ф-лу"_cp866);
        }
    }

    void drawAxesAndGrid() {
        setPlotViewport();
        const int height = 20 * ch_;
        graphics_.setColour(colour(session_.settings().drawing()));
        graphics_.setLineStyle(platform::LineStyle::Dotted, 0, platform::LineThickness::Normal);
        for (int i = 1; i <= 4; ++i) {
            graphics_.line(0, i * rowsPerYStep * ch_, plotWidth - 1, i * rowsPerYStep * ch_);
            graphics_.line(i * pixelsPerXStep, 0, i * pixelsPerXStep, height - 1);
        }
        graphics_.setLineStyle(platform::LineStyle::Solid, 0, platform::LineThickness::Normal);
        // The labels below, the curve and the cursor all use these rounded scales, not the range
        // in area_.
        scales_ = scalesOf(area_);
        const std::uint8_t labels = session_.attributes().graphText;
        for (int i = 0; i <= 4; ++i) {
            double t = scales_.x.at(i);
            // The tolerance is there because start + tick * step is rounded: -0.3 + 3 * 0.1 is not
            // exactly 0. The tick on zero gets a solid line as the axis; tick 0 is left out since
            // the frame already runs there.
            if (std::fabs(t) < 0.001 && i != 0) {
                graphics_.line(i * pixelsPerXStep, 0, i * pixelsPerXStep, height);
            }
            session_.write(23, 24 + 10 * i, labels,
                           smallGlyphLabel(platform::formatFixed(t, 7, scales_.x.decimals)));
            double y = scales_.y.at(i);
            if (std::fabs(y) < 0.001 && i != 0) {
                // Pixels grow downwards, so ticks count from the bottom: with ticks -2, -1, 0 the
                // zero is tick 2 and lies 12 text rows below the top.
                int py = (5 - i) * rowsPerYStep * ch_;
                graphics_.line(0, py, plotWidth, py);
            }
            session_.write(22 - 4 * i, 22, labels,
                           smallGlyphLabel(platform::formatFixed(y, 7, scales_.y.decimals)));
        }
        graphics_.rectangle(0, 0, plotWidth, height);
    }

    // f from the grid of the terms, or, for a result in quadruple precision, from that (the
    // grid still gives the terms' own curves).
    PlotPoint pointAt(double t, TimeFunctionGrid& grid) {
        // Each call moves the grid on by one step, so there must be exactly one call per time, in
        // order, with t equal to the grid's own time. It is made for a precise result too, since
        // it fills termValues().
        CheckedValue value = grid.next();
        if (session_.resultPrecise)
            value = evaluatePreciseTimeFunction(*session_.resultPrecise, t, true);
        // The check follows the replacement, so for a precise result only the fault of the precise
        // value counts. A fault ends the drawing by exception.
        if (value.fault != FloatingPointFault::None) {
            throw RunTimeError{runTimeErrorNumber(value.fault)};
        }
        return mapToScreen(t, static_cast<double>(value.value), scales_, ch_);
    }

    // A point so far left of the window that it is mapped off the plot: it neither ends the
    // curve nor starts a line.
    bool farLeft(PlotPoint point, double t) const {
        // A window from 39 with a step of 0.01 puts t = 0 at -312000 pixels, which mapToScreen()
        // cuts to -offPlot; a line from such a point would have a false slope.
        return point.x <= -offPlot && t < scales_.x.start;
    }

    // Each shown term's curve from its previous point; in two colours dotted, beside the solid f.
    void drawTermSegments(const TimeFunctionGrid& grid, double t,
                          std::array<PlotPoint, maxDegree>& previous, bool connect) {
        const int n = session_.degrees.n;
        if (session_.geometry().twoColour) {
            graphics_.setLineStyle(platform::LineStyle::Dotted, 0, platform::LineThickness::Normal);
        }
        for (int j = 0; j < n; ++j) {
            if (!shownTerm_[j]) continue;
            const PlotPoint point =
                mapToScreen(t, static_cast<double>(grid.termValues()[j]), scales_, ch_);
            // Without connect the point is only remembered, so the next segment still starts from
            // the right place.
            if (connect) {
                graphics_.setColour(colour(termColour(j)));
                graphics_.line(previous[j].x, previous[j].y, point.x, point.y);
            }
            previous[j] = point;
        }
        // plotCurve() draws the segment of f straight after this and sets neither style nor colour
        // again.
        graphics_.setLineStyle(platform::LineStyle::Solid, 0, platform::LineThickness::Normal);
        graphics_.setColour(colour(session_.settings().drawing()));
    }

    // Draws from the current time until the right edge, or until Esc.
    void plotCurve() {
        setPlotViewport();
        graphics_.setColour(colour(session_.settings().drawing()));
        const int n = session_.degrees.n;
        // Which terms have a line of their own does not change along the curve, so it is settled
        // once instead of at every point.
        for (int j = 0; j < n; ++j) {
            shownTerm_[j] = showTerms_ && resultLine(session_.result, n, j).has_value();
        }
        // The grid starts at t_, not at the window's edge. After Esc the last point is computed
        // again as the first one here, and the curve goes on without a gap.
        TimeFunctionGrid grid(session_.result, n, t_, dt_);
        PlotPoint previous = pointAt(t_, grid);
        bool previousFarLeft = farLeft(previous, t_);
        std::array<PlotPoint, maxDegree> previousTerms{};
        if (showTerms_) drawTermSegments(grid, t_, previousTerms, false);
        while (true) {
            t_ += dt_;
            PlotPoint point = pointAt(t_, grid);
            bool pointFarLeft = farLeft(point, t_);
            // A segment ending left of the plot is skipped, but one that crosses the left edge,
            // say from x = -3 to x = 1, is drawn and clipped.
            const bool connect = point.x >= 0 && !pointFarLeft && !previousFarLeft;
            if (showTerms_) drawTermSegments(grid, t_, previousTerms, connect);
            if (connect) {
                graphics_.line(previous.x, previous.y, point.x, point.y);
            }
            previous = point;
            previousFarLeft = pointFarLeft;
            // continueCurve() reads this to tell a curve stopped by Esc from one that reached the
            // right edge.
            last_ = point;
            // Polled once per point without waiting; a key other than Esc is taken and has no
            // effect here.
            const std::optional<platform::KeyEvent> key = session_.keys().pollKey();
            if ((key && key->is(platform::keys::Esc)) || (point.x >= plotWidth && !pointFarLeft))
                break;
        }
    }

    void replot() {
        // The curve is computed from t = 0 even when the window starts later; the points before it
        // are just not drawn.
        t_ = 0;
        drawScreen();
        plotCurve();
    }

    int menu() {
        resetViewport();
        graphics_.setColour(colour(session_.settings().letters()));
        session_.write(4, menuColumn, std::string(16, ' '));
        std::vector<std::string> items = menuItems();
        for (std::size_t i = 0; i < items.size(); ++i) {
            session_.write(firstItemRow + static_cast<int>(i), menuColumn, items[i]);
        }
        int choice = 0;
        {
            // The guard lives only in this block, so the flag is cleared before the choice is
            // acted on.
            GraphMenuActive f5(session_.keys());
            choice = selectMenuItem(session_, menuColumn, firstItemRow, items, termsKey);
        }
        resetViewport();
        return choice;
    }

    void continueCurve() {
        // Stopped before the right edge: the picture stays, only the menu gives way to the wait
        // texts, and drawing resumes at t_. Otherwise the window moves on by its own width: from
        // start 0 and step 2 it becomes 10 to 20. The value range stays, and t_ is not reset.
        if (last_.x < plotWidth) {
            clearPanel();
            writeWaitTexts();
        } else {
            double start = scales_.x.at(5);
            area_.tMin = start;
            area_.tMax = start + 5 * scales_.x.step;
            drawScreen();
        }
        plotCurve();
    }

    void chooseArea() {
        // Nothing comes back after Esc, and a window wholly before 0 is refused; in both cases the
        // present graph remains and only the legend needs drawing again.
        std::optional<RequestedArea> requested = editPlotArea(session_);
        // The dialog stood over the legend.
        if (!requested || !adoptRequestedArea(*requested, area_)) {
            if (showTerms_) drawTermsPanel();
            return;
        }
        replot();
    }

    Session& session_;
    platform::Graphics& graphics_;
    const int ch_;
    PlotArea area_;
    PlotScales scales_;
    // The time of the last point computed; replot() sets it to 0, and continuing starts from it.
    double t_ = 0;
    double dt_ = 0;
    PlotPoint last_;
    bool showTerms_ = false;
    // The colour group of each term, up to date only while the terms are shown.
    std::array<int, maxDegree> groups_{};
    std::array<bool, maxDegree> shownTerm_{};
};

}  // namespace

// Each character gets its own mark, and blanks pass unmarked, so the padding of a formatted number
// is kept: " 1.5" becomes " ~1~.~5".
std::string smallGlyphLabel(const std::string& text) {
    std::string label;
    for (char c : text) {
        if (c != ' ') label += '~';
        label += c;
    }
    return label;
}

double curveTimeStep(double curveStep, const AxisScale& x) {
    // An x step is 80 pixels, so a curveStep of 0.2 with an x step of 2 gives 0.1 in time, or 4
    // pixels per point. The lower bound of 0.0125 gives a quarter pixel, about 1600 points across
    // the plot.
    return std::max(curveStep, finestCurveStep) * x.step / 4;
}

void showGraphScreen(Session& session) { GraphScreen(session).run(); }

}  // namespace invlaplace
