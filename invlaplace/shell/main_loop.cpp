/*
 * Leads the student from the degrees through the coefficients to the graph, over and over. Esc on
 * either input screen goes back to the degree screen, and the graph is shown only after a problem
 * has been accepted and computed. The texts, degrees and result live in the Session, which the
 * later screens read. The loop has no exit of its own: the program ends from within something it
 * calls, for instance by the RunTimeError thrown in compute.
 */
#include "invlaplace/shell/main_loop.h"

#include "invlaplace/calc/time_function_computation.h"
#include "invlaplace/plot/graph_screen.h"
#include "invlaplace/screen/field_editor.h"
#include "invlaplace/screen/input_screens.h"
#include "invlaplace/screen/program_end.h"
#include "platform/keyboard/keys.h"
#include "platform/text/cp866_literal.h"

#include <optional>

namespace invlaplace {
namespace {

using namespace platform::literals;

constexpr int messageRow = 15;
constexpr int messageColumn = 15;

class MainLoop {
public:
    explicit MainLoop(Session& session)
        : session_(session),
          editor_(session.writer(), session.keys(), session.attributes().normal,
                  session.attributes().highlight) {}

    [[noreturn]] void run() {
        while (true) {
            std::optional<Degrees> degrees = editDegrees();
            if (!degrees) continue;
            std::optional<RationalFunction> problem = editCoefficients(*degrees);
            if (!problem) continue;
            // The degrees are stored only now, when compute has already kept the matching problem
            // and result; leaving the coefficient screen with Esc changes neither.
            session_.degrees = *degrees;
            // Clears text rows 19 to 22 with a narrow margin: with 14-row cells, y runs from 251
            // to 309.
            session_.fillPixels(15, 18 * ch() - 1, 630, 22 * ch() + 1,
                                session_.settings().background());
            session_.write(
                25, 3,
                " Окончание просмотра - Esc                 Выход из программы - F10   "_cp866);
            showGraphScreen(session_);
        }
    }

private:
    int ch() const { return session_.cellHeight(); }

    // The degree screen until the student gives admissible degrees, or nothing after Esc.
    std::optional<Degrees> editDegrees() {
        editor_.fieldTexts()[0] = session_.texts.mText;
        editor_.fieldTexts()[1] = session_.texts.nText;
        drawDegreeScreen(session_, editor_);
        editor_.setCursor(degreeRow, 28);
        while (true) {
            platform::KeyEvent key = editor_.editFields(degreeRow, 20, degreeRow);
            if (key.is(platform::keys::Esc)) return std::nullopt;
            std::optional<Degrees> degrees =
                acceptDegrees(editor_.fieldTexts()[0], editor_.fieldTexts()[1], session_.texts);
            // Refused degrees stay in the fields for correction, since the loop does not fill them
            // again.
            if (degrees) return degrees;
            session_.keys().bell();
        }
    }

    // The coefficient screen until the student gives a problem that can be computed, or
    // nothing after Esc.
    std::optional<RationalFunction> editCoefficients(Degrees degrees) {
        std::vector<std::string> fields = coefficientFields(session_.texts, degrees);
        // The editor still holds the degree texts or an earlier, longer set of coefficients, so
        // every field is emptied before the current ones are copied in.
        std::fill(editor_.fieldTexts().begin(), editor_.fieldTexts().end(), emptyFieldText);
        std::copy(fields.begin(), fields.end(), editor_.fieldTexts().begin());
        drawCoefficientScreen(session_, editor_, degrees);
        while (true) {
            editor_.setCursor(coefficientFirstRow, 26);
            platform::KeyEvent key = editor_.editFields(coefficientFirstRow, 10, 12);
            if (key.is(platform::keys::Esc)) return std::nullopt;
            // Polynomials of degrees m and n have m + 1 and n + 1 coefficients: m = 1 and n = 2
            // make 5 fields.
            std::span<const std::string> typed(editor_.fieldTexts().data(),
                                               static_cast<std::size_t>(degrees.m + degrees.n + 2));
            std::optional<RationalFunction> problem =
                acceptCoefficients(typed, degrees, session_.texts);
            if (!problem) {
                refuse("Коэффициенты a~0 и b~0 должны быть ненулевыми !"_cp866);
                continue;
            }
            if (compute(*problem)) return problem;
            refuse("Решение не найдено: измените коэффициенты знаменателя !"_cp866);
        }
    }

    // True when the result can be shown; a floating-point fault ends the program.
    bool compute(const RationalFunction& problem) {
        InverseTransform result = computeTimeFunction(problem);
        // Both checks come before keepResult, so a fault or a failed computation leaves the
        // session's previous result untouched.
        if (result.fault != FloatingPointFault::None) {
            throw RunTimeError{runTimeErrorNumber(result.fault)};
        }
        if (result.failed) return false;
        session_.keepResult(problem, result);
        return true;
    }

    void refuse(std::string_view message) {
        session_.write(messageRow, messageColumn, message);
        session_.keys().pressAnyKey();
        // Wipes the message row from x = 8 to 631, which is columns 2 to 79; the outermost columns
        // keep their pixels.
        session_.fillPixels(8, (messageRow - 1) * ch(), 631, messageRow * ch() - 1,
                            session_.settings().background());
        writeInputBottomRow(session_);
    }

    Session& session_;
    // One editor serves both input screens, so each must set the field texts before editing.
    FieldEditor editor_;
};

}  // namespace

void runMainLoop(Session& session) { MainLoop(session).run(); }

}  // namespace invlaplace
