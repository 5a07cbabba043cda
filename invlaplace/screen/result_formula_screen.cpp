#include "invlaplace/screen/result_formula_screen.h"

#include "invlaplace/calc/result_lines.h"
#include "invlaplace/calc/time_function_check.h"
#include "invlaplace/screen/field_editor.h"
#include "invlaplace/screen/input_screens.h"
#include "invlaplace/screen/pole_screen.h"
#include "platform/keyboard/keys.h"
#include "platform/text/cp866_literal.h"

namespace invlaplace {

using namespace platform::literals;

FormulaLayout formulaLayout(const std::vector<std::vector<std::string>>& terms) {
    constexpr int firstRow = 14;
    constexpr int rowsPerColumn = 10;
    struct Column {
        int column;
        std::size_t width;
    };
    constexpr Column columns[] = {{3, 40}, {43, 37}};
    FormulaLayout layout;
    std::size_t c = 0;
    int used = 0;
    for (std::size_t k = 0; k < terms.size(); ++k) {
        std::vector<std::string> rows = wrapResultLine(terms[k], columns[c].width);
        if (used + static_cast<int>(rows.size()) > rowsPerColumn && c == 0) {
            c = 1;
            used = 0;
            rows = wrapResultLine(terms[k], columns[c].width);
        }
        // The last row of the second column is kept for the count of the terms left out,
        // unless this term is the last one.
        const int room = k + 1 == terms.size() ? rowsPerColumn : rowsPerColumn - 1;
        if (c == 1 && used + static_cast<int>(rows.size()) > room) {
            layout.leftOut = static_cast<int>(terms.size() - k);
            break;
        }
        for (const std::string& row : rows) {
            layout.rows.push_back({firstRow + used++, columns[c].column, row});
        }
        if (c == 1) layout.secondColumnRows = used;
    }
    return layout;
}

namespace {

// The self-check stands in the bottom line of the frame, under the terms, as a caption.
constexpr int checkRow = 24;
constexpr int checkColumn = 3;

// A result computed in quadruple precision has terms far larger than f that cancel: the
// formula, its coefficients rounded, does not give f, while the values and the graph, which
// the check judges, come from the precise computation. The caption says so.
std::string checkCaption(const Session& session) {
    const long double check = session.resultCheck;
    const std::string error = checkErrorText(check);
    if (check > checkTolerance)
        return " Результат неточен! Проверка: погрешность "_cp866 + error + " ";
    if (session.resultPrecise) {
        return " Проверка: погрешность "_cp866 + error +
               "; формула неточна: слагаемые сокращаются "_cp866;
    }
    return " Проверка: погрешность "_cp866 + error + " ";
}

// A result that failed the check is marked in the highlight colours.
void writeCheckLine(Session& session) {
    const bool accurate = session.resultCheck <= checkTolerance;
    session.write(checkRow, checkColumn,
                  accurate ? session.attributes().normal : session.attributes().highlight,
                  checkCaption(session));
}

// Puts the frame line back under the caption.
void clearCheckLine(Session& session) {
    std::string line;
    for (std::size_t i = 0; i < checkCaption(session).size(); ++i) {
        line += "═"_cp866;
    }
    session.write(checkRow, checkColumn, line);
}

}  // namespace

namespace {

// The theorems stand under the terms in the right column where it has room for them.
constexpr int theoremColumn = 43;
constexpr int theoremRows = 6;
constexpr int mostRowsBesideTheorems = 4;  // of the second column

void drawFormulaScreen(Session& session) {
    session.clearTextArea();
    FieldEditor editor(session.writer(), session.keys(), session.attributes().normal,
                       session.attributes().highlight);
    editor.fieldTexts()[0] = session.texts.mText;
    editor.fieldTexts()[1] = session.texts.nText;
    drawDegreeLine(session, editor);
    std::vector<std::string> fields = coefficientFields(session.texts, session.degrees);
    std::copy(fields.begin(), fields.end(), editor.fieldTexts().begin());
    drawCoefficientScreen(session, editor, session.degrees);
    session.write(13, 14, "Обратное преобразование Лапласа равно сумме функций"_cp866);
    std::vector<std::vector<std::string>> terms;
    for (int j = 0; j < session.degrees.n; ++j) {
        if (auto parts = resultLineParts(session.result, session.degrees.n, j)) {
            terms.push_back(std::move(*parts));
        }
    }
    const FormulaLayout layout = formulaLayout(terms);
    for (const FormulaPosition& at : layout.rows) session.write(at.row, at.column, at.text);
    if (layout.leftOut > 0) {
        session.write(23, 43, " и еще слагаемых: "_cp866 + std::to_string(layout.leftOut));
    }
    if (layout.secondColumnRows <= mostRowsBesideTheorems) {
        const std::vector<std::string> theorems = theoremLines(session);
        for (int i = 0; i < theoremRows && i < static_cast<int>(theorems.size()); ++i) {
            session.write(24 - theoremRows + i, theoremColumn, theorems[i]);
        }
    }
    writeCheckLine(session);
    session.write(25, 3,
                  " Окончание просмотра - Esc   Полюсы - F3   Выход из программы - F10   "_cp866);
}

}  // namespace

void showResultFormula(Session& session) {
    drawFormulaScreen(session);
    while (true) {
        const platform::KeyEvent key = session.keys().readKey();
        if (key.is(platform::keys::Esc)) break;
        if (key.isExtended(platform::scan::F3)) {
            clearCheckLine(session);
            showPoleScreen(session);
            drawFormulaScreen(session);
        }
    }
    session.clearTextArea();
    clearCheckLine(session);
}

}  // namespace invlaplace
