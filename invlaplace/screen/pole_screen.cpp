/*
 * Lists the poles of the last result with their multiplicities, the roots that were merged, and
 * limit values by theorem beside those by formula. showPoleScreen fills the text area downwards
 * with one running row counter, and what no longer fits above the frame is left out. The session's
 * result must have been computed before. The text area is empty on return, so the caller has to
 * redraw its own screen.
 */
#include "invlaplace/screen/pole_screen.h"

#include <string>
#include <vector>

#include "invlaplace/calc/pole_report.h"
#include "platform/keyboard/keys.h"
#include "platform/text/cp866_literal.h"

namespace invlaplace {

using namespace platform::literals;

namespace {

constexpr int titleRow = 2;
constexpr int headerRow = 3;
constexpr int lastRow = 23;
constexpr int poleColumn = 3;
constexpr int multiplicityColumn = 36;
constexpr int distanceColumn = 50;
// The last column a line may reach: one blank before the frame, as on its left.
constexpr int lastColumn = 78;
constexpr int continuationIndent = 2;

// "полюса A и B объединены (расстояние d < tol)" in one row where it fits; complex poles in
// exponent form make it wider than the frame, and then the reason goes on in the next row.
std::vector<std::string> mergeLines(const MergedRoots& m) {
    const auto [distance, tolerance] = distanceTexts(m.distance, m.tolerance);
    const std::string poles = "полюса "_cp866 + poleText(m.first) + " и "_cp866 + poleText(m.last);
    const std::string reason = "объединены (расстояние "_cp866 + distance + " < " + tolerance + ")";
    // Columns 3..78 give 76 cells. size() can be compared with them because CP866 has one byte per
    // character; the added 1 is the blank between the parts.
    const std::size_t width = lastColumn - poleColumn + 1;
    if (poles.size() + 1 + reason.size() <= width) return {poles + " " + reason};
    return {poles, reason};
}

}  // namespace

// Gives six lines in either case: four for the values at 0+, then two for infinity. showPoleScreen
// splits its columns by these positions, so a change of order or count must be made there too.
std::vector<std::string> theoremLines(const Session& session) {
    const TheoremValues v = theoremValues(session.problem, session.result);
    const std::string formula = "          по формуле: "_cp866;
    std::vector<std::string> lines{
        "f(0+):    по теореме: "_cp866 + shortNumberText(v.initialByTheorem) + ",",
        formula + shortNumberText(v.initialByFormula),
        "f'(0+):   по теореме: "_cp866 + shortNumberText(v.slopeByTheorem) + ",",
        formula + shortNumberText(v.slopeByFormula)};
    if (v.finalExists) {
        lines.push_back("f(беск.): по теореме: "_cp866 + shortNumberText(v.finalByTheorem) + ",");
        lines.push_back(formula + shortNumberText(v.finalByFormula));
    } else {
        lines.push_back("f(беск.) не существует: есть"_cp866);
        lines.push_back("полюсы на мнимой оси или правее"_cp866);
    }
    return lines;
}

void showPoleScreen(Session& session) {
    session.clearTextArea();
    const int n = session.degrees.n;
    const PoleReport report = poleReport(session.result, n, session.resultRoots);
    session.write(titleRow, 28, "ПОЛЮСЫ ФУНКЦИИ W(s)"_cp866);
    session.write(headerRow, poleColumn, "Полюс"_cp866);
    session.write(headerRow, multiplicityColumn, "Кратность"_cp866);
    session.write(headerRow, distanceColumn, "До ближайшего полюса"_cp866);
    int row = headerRow + 1;
    for (const PoleGroup& g : report.groups) {
        if (row > lastRow) break;
        session.write(row, poleColumn, poleText(g.pole));
        session.write(row, multiplicityColumn + 4, std::to_string(g.multiplicity));
        if (g.nearestOther > 0) session.write(row, distanceColumn, shortNumberText(g.nearestOther));
        ++row;
    }
    if (!report.merged.empty() && row < lastRow) ++row;
    for (const MergedRoots& m : report.merged) {
        const std::vector<std::string> lines = mergeLines(m);
        // A merge is shown whole or not at all: on row 23 a one-row text still fits, while a
        // two-row one ends the list.
        if (row + static_cast<int>(lines.size()) - 1 > lastRow) break;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            session.write(row++, poleColumn + (i == 0 ? 0 : continuationIndent), lines[i]);
        }
    }
    const std::vector<std::string> theorems = theoremLines(session);
    // The left column is the taller one, with four lines from row + 1 to row + 4; half of six
    // lines gives the 3 added here. Row 19 still fits, filling 20..23.
    if (row + 1 + static_cast<int>(theorems.size()) / 2 <= lastRow) {
        ++row;
        // Two columns: f(0+) and f'(0+) left, f(∞) right.
        for (std::size_t i = 0; i < theorems.size(); ++i) {
            const int column = i < 4 ? poleColumn : 43;
            const int at = row + static_cast<int>(i < 4 ? i : i - 4);
            session.write(at, column, theorems[i]);
        }
    }
    session.write(25, 3,
                  " Возврат к формуле - Esc                   Выход из программы - F10   "_cp866);
    // readKey acts on F10 and Ctrl+C itself, so Esc is the one key to test for.
    while (!session.keys().readKey().is(platform::keys::Esc)) {
    }
    session.clearTextArea();
}

}  // namespace invlaplace
