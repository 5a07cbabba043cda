// The whole program driven by key scripts: the main road through every screen, the refusals
// and Esc on each screen.

#include "invlaplace/calc/time_function_computation.h"
#include "invlaplace/plot/graph_screen.h"
#include "invlaplace/screen/program_end.h"
#include "invlaplace/screen/program_font.h"
#include "invlaplace/screen/result_formula_screen.h"
#include "invlaplace/shell/exit_routine.h"
#include "invlaplace/tests/program_harness.h"
#include "platform/testing/pixel_art.h"
#include "platform/text/cp866.h"
#include "platform/text/cp866_literal.h"

#include <gtest/gtest.h>

#include <array>
#include <complex>
#include <fstream>

namespace invlaplace {
namespace {

using namespace platform::literals;
using platform::testing::art;
using platform::testing::golden;
using platform::testing::pixelArt;
using testing::ProgramHarness;

// A number field has six cells. One typed character fills the first, and five Rights cross the
// rest into the next field. The blanks at both ends let the string be joined directly to quoted
// script text.
constexpr const char* right5 = " Right Right Right Right Right ";

// W(s) = (s + 3) / (s^3 + 2s^2 + 5s): f(t) = 0.6 - 0.6exp(-t)cos(2t) + 0.2exp(-t)sin(2t).
std::string typeCoefficients() {
    // The degrees have two cells each, so "1 3" puts "1 " into m and "3" into n, and End accepts
    // them. Then come a0 = 1 and a1 = 3, Down moves to b0, and the denominator 1, 2, 5, 0 follows.
    // There is no closing End, so a check can still see the filled coefficient screen.
    return std::string(R"("1 3" End "1")") + right5 + R"("3" Down "1")" + right5 + R"("2")" +
           right5 + R"("5")" + right5 + R"("0")";
}

// The closing End accepts the coefficients, and the program goes on to compute and plot.
std::string typeProblem() { return typeCoefficients() + " End"; }

// The text from (row, column) with the editor's cursor on its first cell.
::testing::AssertionResult showsAtCursor(const ProgramHarness& h, int row, int column,
                                         const std::string& text) {
    // The cursor is one cell in the highlight colours, so the text is compared in two pieces. It
    // must not be empty, as substr(1) would throw, and must begin with a plain character, because
    // one byte is cut off as the first cell.
    if (auto r = h.shows(row, column, h.attributes().highlight, text.substr(0, 1)); !r) return r;
    return h.shows(row, column + 1, text.substr(1));
}

// Compared from column 3 of row 25 to see that a message on the bottom row has given way to the
// usual hint.
const std::string inputBottomRow =
    " По окончании ввода нажмите End            Выход из программы - F10  "_cp866;

// Pixels of the plot viewport (224, 2ch)..(624, 22ch).
std::vector<std::uint8_t> plotPixels(const ProgramHarness& h) {
    // The cell height makes the same code serve both screens: with 14-pixel cells the rows run
    // from 28 to 308, with 8-pixel cells from 16 to 176. Both edges are included, so a row gives
    // 401 pixels.
    const int ch = h.geometry().cellHeight;
    std::vector<std::uint8_t> pixels;
    for (int y = 2 * ch; y <= 22 * ch; ++y) {
        for (int x = 224; x <= 624; ++x) pixels.push_back(h.pixel(x, y));
    }
    return pixels;
}

// Accepts the curve one pixel above or below y, so that rounding of the value does not matter.
// Other things drawn in the same colour count too, such as the zero axis, so the point asked for
// must lie away from them.
bool curveNear(const ProgramHarness& h, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy) {
        if (h.pixel(x, y + dy) == h.settings().drawing()) return true;
    }
    return false;
}

// The text screens as the student sees them after the problem of typeCoefficients(): the
// characters, then the attributes (n normal, h the editor's highlight; a row in n alone is
// empty).
const char* const degreeScreen = R"(
╔══════════════════════════════════════════════════════════════════════════════╗
║   Порядок числителя  m =   , знаменателя  n =    (m < n ≤ 20)                ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║  Числа записыв. как целые или в формате с фиксиров. точкой.                  ║
║  Вводимые символы: ␣ (пробел), - (минус), . (дес. точка),                    ║
║  цифры 0,...,9; не более 6 символов на число.                                ║
║  Клавиши редактирования: стрелки ←↑↓→ и BackSpase.                           ║
║                                                                              ║
╚══════════════════════════════════════════════════════════════════════════════╝
   По окончании ввода нажмите End            Выход из программы - F10)";
// The single h is column 28 of row 2, the first cell of the m field, where the cursor waits when
// the screen opens.
const char* const degreeAttributes = R"(

nnnnnnnnnnnnnnnnnnnnnnnnnnnh






















)";
// Degrees 1 and 3 open two numerator fields and four denominator fields. The labels stand 15
// columns apart from column 20, and each value starts six columns after its label, at 26, 41, 56
// and 71.
const char* const coefficientScreen = R"(
╔══════════════════════════════════════════════════════════════════════════════╗
║   Порядок числителя  m = 1 , знаменателя  n = 3  (m < n ≤ 20)                ║
║   Числитель:     a₀  = 1        a₁  = 3                                      ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║   Знаменатель:   b₀  = 1        b₁  = 2        b₂  = 5        b₃  = 0        ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║  Числа записыв. как целые или в формате с фиксиров. точкой.                  ║
║  Вводимые символы: ␣ (пробел), - (минус), . (дес. точка),                    ║
║  цифры 0,...,9; не более 6 символов на число.                                ║
║  Клавиши редактирования: стрелки ←↑↓→ и BackSpase.                           ║
║                                                                              ║
╚══════════════════════════════════════════════════════════════════════════════╝
   По окончании ввода нажмите End            Выход из программы - F10)";
// The cursor stands just past the 0 typed into b3: a typed character moves it one cell on, and End
// has not been pressed yet.
const char* const coefficientAttributes = R"(







nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnh
















)";
// The limits can be followed by hand. By the theorem f(0+) is 0 because n exceeds m by two, f'(0+)
// is a0/b0 = 1, and the final value is 3/5 = 0.6. By the formula f(0+) is 0.6 - 0.6 = 0, and
// f'(0+) is 0.6 + 0.2 * 2 = 1.
const char* const formulaScreen = R"(
╔══════════════════════════════════════════════════════════════════════════════╗
║   Порядок числителя  m = 1 , знаменателя  n = 3  (m < n ≤ 20)                ║
║   Числитель:     a₀  = 1        a₁  = 3                                      ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║   Знаменатель:   b₀  = 1        b₁  = 2        b₂  = 5        b₃  = 0        ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║            Обратное преобразование Лапласа равно сумме функций               ║
║ 0.6                                                                          ║
║ -0.6exp(-t)cos(2t)                                                           ║
║ 0.2exp(-t)sin(2t)                                                            ║
║                                                                              ║
║                                         f(0+):    по теореме: 0,             ║
║                                                   по формуле: 0              ║
║                                         f'(0+):   по теореме: 1,             ║
║                                                   по формуле: 1              ║
║                                         f(беск.): по теореме: 0.6,           ║
║                                                   по формуле: 0.6            ║
╚═ Проверка: погрешность 0 ════════════════════════════════════════════════════╝
   Окончание просмотра - Esc   Полюсы - F3   Выход из программы - F10)";
// Empty rows mean that the whole screen is in the normal attribute: nothing is edited here, so no
// cell is highlighted.
const char* const formulaAttributes = R"(
























)";

// The graph screen and its dialogs after typeCoefficients(), read back from the graphics: a
// cell that no glyph of the font matches (a line, the grid, the curve) is '#'; in the
// attributes g is the plot's text and ? a cell of lines only.
const char* const graphScreen = R"(
╔══════════════════════════════════════════════════════════════════════════════╗
║                   #                                                          ║
║   ГРАФИК ФУНКЦИИ  #     y ###################################################║
║ #                ##       #         #         #         #         #         #║
║ # Продолжить     ##       #         #         #         #         #         #║
║ # Выбор области  ##   ₂.₀₀#         #         #         #         #         #║
║ # Аналитич. ф-ла ##       ###################################################║
║ # Курсор         ##       #         #         #         #         #         #║
║ # Повторить счет ##       #         #         #         #         #         #║
║ # Выход - F10    ##   ₁.₀₀#         #         #         #         #         #║
║ ###################       ###################################################║
║ F4 - слагаемые    #       # #### ############################################║
║                   #       ###       #         #         #         #         #║
║                   #   ₀.₀₀##        #         #         #         #         #║
║                   #       ###################################################║
║                   #       #         #         #         #         #         #║
║                   #       #         #         #         #         #         #║
║                   #  ₋₁.₀₀#         #         #         #         #         #║
║                   #       ###################################################║
║                   #       #         #         #         #         #         #║
║                   #       #         #         #         #         #         #║
║                   #  ₋₂.₀₀#         #         #         #         #         #║
║                   #     ₀.###################################################║
╚══════════════════════════════════════════════════════════════════════════════╝
   Двигая засветку стрелками ↑↓, выберите строку меню и нажмите Enter)";
// The highlight in row 5 lies on the first menu line, where the menu starts. The ? in column 21 is
// the vertical line between the menu and the plot.
const char* const graphAttributes = R"(

nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnhhhhhhhhhhhhhhhhn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg

)";
// Cursor: the menu line for the speed, the time and the value at the cursor on the bottom row.
const char* const cursorScreen = R"(
╔══════════════════════════════════════════════════════════════════════════════╗
║                   #                                                          ║
║   ГРАФИК ФУНКЦИИ  #     y ###################################################║
║ #                ##       #    #    #         #         #         #         #║
║ # Продолжить     ##       #    #    #         #         #         #         #║
║ # Переключение   ##   ₂.₀₀#         #         #         #         #         #║
║ # скорости - F2  ##       ###################################################║
║ # Курсор         ##       #         #         #         #         #         #║
║ # Повторить счет ##       #         #         #         #         #         #║
║ # Выход - F10    ##   ₁.₀₀#         #         #         #         #         #║
║ ###################       ###################################################║
║ F4 - слагаемые    #       # #### ############################################║
║                   #       ###       #         #         #         #         #║
║                   #   ₀.₀₀##        #         #         #         #         #║
║                   #       ###################################################║
║                   #       #         #         #         #         #         #║
║                   #       #         #         #         #         #         #║
║                   #  ₋₁.₀₀#         #         #         #         #         #║
║                   #       ###################################################║
║                   #       #         #         #         #         #         #║
║                   #       #         #         #         #         #         #║
║                   #  ₋₂.₀₀#         #         #         #         #         #║
║                   #     ₀.###################################################║
╚══════════════════════════════════════════════════════════════════════════════╝
   Двигайте курсор стрелками. Выход в меню - Esc         1.05     2.50)";
// The menu has no highlight while the cursor has the keys. The two ? cells at column 34 in rows 4
// and 5 belong to the cross, which straddles the border of the rows, and the h run at the bottom
// holds its time and value.
const char* const cursorAttributes = R"(

nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggg?ggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggg?ggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg

nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnhhhhhhhhhhhhhhhhh)";
// The area dialog over the menu, the editor's cursor on the first field.
const char* const areaScreen = R"(
╔══════════════════════════════════════════════════════════════════════════════╗
║                   #                                                          ║
║   ГРАФИК ФУНКЦИИ  #     y ###################################################║
║ #                ##       #         #         #         #         #         #║
║ # Продолжить     ##       #         #         #         #         #         #║
║ # Выбор области  ##   ₂.₀₀#         #         #         #         #         #║
║ # Аналитич. ф-ла ##       ###################################################║
║ # Курсор         ##       #         #         #         #         #         #║
║ # Повторить счет ##       #         #         #         #         #         #║
║ # Выход - F10    ##   ₁.₀₀#         #         #         #         #         #║
║ ###################       ###################################################║
║ F4 - слагаемые    #       # #### ############################################║
║                   #       ###       #         #         #         #         #║
║                   #   ₀.₀₀##        #         #         #         #         #║
║   Границы области #       ###################################################║
║ ###################       #         #         #         #         #         #║
║ # по горизонтали ##       #         #         #         #         #         #║
║ # от             ##  ₋₁.₀₀#         #         #         #         #         #║
║ # до             ##       ###################################################║
║ # по вертикали   ##       #         #         #         #         #         #║
║ # от             ##       #         #         #         #         #         #║
║ # до             ##  ₋₂.₀₀#         #         #         #         #         #║
║ ###################     ₀.###################################################║
╚══════════════════════════════════════════════════════════════════════════════╝
   Рисовать - Enter           Отменить изменение области - Esc)";
// The highlight has moved from the menu to the row of the first "от", the lower bound of the time.
const char* const areaAttributes = R"(

nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnhnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg

)";
// The plot of the area 2 <= t <= 5 (the area typed as "2     5").
const char* const zoomedScreen = R"(
╔══════════════════════════════════════════════════════════════════════════════╗
║                   #                                                          ║
║   ГРАФИК ФУНКЦИИ  #     y ###################################################║
║ #                ##       #         #         #         #         #         #║
║ # Продолжить     ##       #         #         #         #         #         #║
║ # Выбор области  ##  ₀.₀₄₀#         #         #         #         #         #║
║ # Аналитич. ф-ла ##       ###################################################║
║ # Курсор         ##       #         #         #         #         #         #║
║ # Повторить счет ##       #         #         #         #         #         #║
║ # Выход - F10    ##  ₀.₀₃₀#         #         #         #         #         #║
║ ###################       ###################################################║
║ F4 - слагаемые    #       #         #         #         #         #         #║
║                   #       #         #         #         #         #         #║
║                   #  ₀.₀₂₀#         #         #         #         #         #║
║                   #       ###################################################║
║                   #       #         #         #         #         #         #║
║                   #       #         #         #         #         #         #║
║                   #  ₀.₀₁₀#         #         #         #         #         #║
║                   #       ###################################################║
║                   #       #         #         #         #         #         #║
║                   #       #         #         #         #         #         #║
║                   #  ₀.₀₀₀#         #         #         #         #         #║
║                   #     ₂.###################################################║
╚══════════════════════════════════════════════════════════════════════════════╝
   Двигая засветку стрелками ↑↓, выберите строку меню и нажмите Enter)";
// After the drawing the menu has the keys again, with the highlight back on its first line rather
// than on the area line that was chosen.
const char* const zoomedAttributes = R"(

nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnhhhhhhhhhhhhhhhhn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
nnnnnnnnnnnnnnnnnnnn?gggggggggggggggggggggggggggggggggggggggggggggggggggggggggg

)";
// "Повторить счет": the coefficient screen again, with the degrees kept.
const char* const repeatScreen = R"(
╔══════════════════════════════════════════════════════════════════════════════╗
║   Порядок числителя  m = 1 , знаменателя  n = 3  (m < n ≤ 20)                ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║  Числа записыв. как целые или в формате c фиксиров. точкой.                  ║
║  Вводимые символы: ␣ (пробел), - (минус), . (дес. точка),                    ║
║  цифры 0,...,9; не более 6 символов на число.                                ║
║  Клавиши редактирования: стрелки ←↑↓→ и BackSpase.                           ║
║                                                                              ║
╚══════════════════════════════════════════════════════════════════════════════╝
   По окончании ввода нажмите End            Выход из программы - F10)";
// The cursor is on the first cell of m, as on the degree screen, although the fields now hold 1
// and 3.
const char* const repeatAttributes = R"(

nnnnnnnnnnnnnnnnnnnnnnnnnnnh






















)";

// The graph screen in black and white: no shadow, the graph in the letters' colours.
const char* const bwGraphScreen = R"(
╔══════════════════════════════════════════════════════════════════════════════╗
║                                                                              ║
║   ГРАФИК ФУНКЦИИ        y ###################################################║
║ #                #        #         #         #         #         #         #║
║ # Продолжить     #        #         #         #         #         #         #║
║ # Выбор области  #    ₂.₀₀#         #         #         #         #         #║
║ # Аналитич. ф-ла #        ###################################################║
║ # Курсор         #        #         #         #         #         #         #║
║ # Повторить счет #        #         #         #         #         #         #║
║ # Выход - F10    #    ₁.₀₀#         #         #         #         #         #║
║ ##################        ###################################################║
║ F4 - слагаемые            # #################################################║
║                           ###       #         #         #         #         #║
║                       ₀.₀₀##        #         #         #         #         #║
║                           ###################################################║
║                           #         #         #         #         #         #║
║                           #         #         #         #         #         #║
║                      ₋₁.₀₀#         #         #         #         #         #║
║                           ###################################################║
║                           #         #         #         #         #         #║
║                           #         #         #         #         #         #║
║                      ₋₂.₀₀#         #         #         #         #         #║
║                         ₀.###################################################║
╚══════════════════════════════════════════════════════════════════════════════╝
   Двигая засветку стрелками ↑↓, выберите строку меню и нажмите Enter)";
// The graph uses the normal attribute on this screen, so the g and ? cells of the colour version
// are plain n here, and only the highlighted menu line is left to write.
const char* const bwGraphAttributes = R"(




nnnhhhhhhhhhhhhhhhh



















)";

// The whole screen is the golden one, in characters and attributes.
void expectScreen(const ProgramHarness& h, const char* text, const char* attributes) {
    // Both comparisons are expectations, not assertions, so one failure shows the wrong characters
    // and the wrong attributes together. Only the characters pass through canonical; the
    // attributes are compared as they stand.
    EXPECT_TRUE(platform::testing::sameLines(h.screenText(), h.canonical(golden(text))));
    EXPECT_TRUE(platform::testing::sameLines(h.screenAttributes(), golden(attributes)));
}

// The calls of keys and check only add steps to the script, and nothing is executed until run at
// the end. A check runs at its place in the script, when the program next waits for a key, so it
// sees the result of the keys before it. Locals captured by reference must therefore live until
// run returns.
TEST(Program, MainRoadThroughEveryScreen) {
    ProgramHarness h;
    // Read before the run from the default settings; it stays right during the run because this
    // test leaves setupText empty.
    const std::uint8_t graphText = h.attributes().graphText;
    h.check([](ProgramHarness& h) {
        EXPECT_TRUE(h.shows(5, 35, "Версия 1.0"_cp866));
        EXPECT_TRUE(h.shows(25, 32, "Нажмите  Enter"_cp866));
        EXPECT_TRUE(h.shows(1, 1, "╔═"_cp866));
        // Counts the pixels in the letters' colour in a rectangle of 212 by 46 near the top of the
        // title. The bound is loose on purpose of the test: it proves that something is drawn
        // there without fixing its shape.
        int stroked = 0;
        for (int y = 14; y < 60; ++y) {
            for (int x = 228; x < 440; ++x) stroked += h.pixel(x, y) == h.settings().letters();
        }
        EXPECT_GT(stroked, 100);
    });
    h.keys("Enter");
    h.check([](ProgramHarness& h) { expectScreen(h, degreeScreen, degreeAttributes); });
    // The problem is typed without its last End, so that the next check finds the filled fields
    // and the cursor before the program leaves the screen.
    h.keys(typeCoefficients());
    h.check([](ProgramHarness& h) { expectScreen(h, coefficientScreen, coefficientAttributes); });
    h.keys("End");
    h.check([&](ProgramHarness& h) {
        expectScreen(h, graphScreen, graphAttributes);
        // The labels under the time axis, a line drawn over their top pixel row.
        EXPECT_TRUE(h.shows(23, 24, graphText, "   ~0~.~0~0", 1));
        // A grid interval is 80 pixels, ten cells, and stands for 2.00, so the label 8.00 begins
        // four intervals after column 24, at column 64.
        EXPECT_TRUE(h.shows(23, 64, graphText, "   ~8~.~0~0", 1));
        EXPECT_TRUE(h.shows(23, 77, graphText, "t", 1));
        // f(1.2) = 0.774: 48 pixels right, 280 - 155 down in the viewport, near its peak (3
        // is the drawing colour).
        const std::string peak = art({
            ".........",
            ".........",
            ".........",
            "333333333",
            ".........",
            ".........",
            ".........",
        });
        // The picture starts 4 pixels left of the point and 3 above it, so the point is its
        // centre. A unit of y is 56 pixels, so 0.774 lies 43 above the zero axis, which is 112
        // above the bottom: 155 in all, or 125 below the top.
        EXPECT_EQ(pixelArt(h.display.graphics(), 224 + 44, 28 + 122, 9, 7), peak);
        // The axis y = 0 two grid intervals above the bottom edge.
        const std::string axis = art({
            ".........",
            ".........",
            "333333333",
            ".........",
            ".........",
        });
        // The middle row of the picture is 168 pixels below the top of the viewport, which leaves
        // 112 to the bottom, two intervals of 56. Columns 29 to 37 lie between two vertical grid
        // lines, so only the axis is seen.
        EXPECT_EQ(pixelArt(h.display.graphics(), 224 + 29, 28 + 12 * 14 - 2, 9, 5), axis);
    });
    // Two steps down from the first line reach the third, the analytic formula.
    h.keys("Down Down Enter");
    h.check([](ProgramHarness& h) { expectScreen(h, formulaScreen, formulaAttributes); });
    // Esc returns to the menu with its first line highlighted, so three Downs are counted from the
    // top again and reach the cursor line. The two Rights then move the cross.
    h.keys("Esc Down Down Down Enter Right Right");
    h.check([&](ProgramHarness& h) {
        expectScreen(h, cursorScreen, cursorAttributes);
        // The cross of the cursor (F its colour) at t = 1.05 on the curve.
        const std::string cross = art({
            ".........",
            ".........",
            "....F....",
            "....F....",
            "..FFFFF..",
            "....F....",
            "....F....",
            ".........",
            ".........",
        });
        // The centre of the cross is 42 pixels right and 28 down in the viewport. At 40 pixels to
        // a unit of time that is t = 1.05. It is 252 above the bottom, 140 above the zero axis,
        // and 140 / 56 = 2.50, the pair shown on the bottom row.
        EXPECT_EQ(pixelArt(h.display.graphics(), 224 + 38, 28 + 24, 9, 9), cross);
    });
    h.keys("Esc Down Enter");
    h.check([](ProgramHarness& h) { expectScreen(h, areaScreen, areaAttributes); });
    // The bounds are six cells wide: "2" and five blanks fill the first field, and the 5 falls
    // into the second. The vertical bounds stay blank.
    h.keys(R"("2     5" Enter)");
    h.check([&](ProgramHarness& h) {
        expectScreen(h, zoomedScreen, zoomedAttributes);
        EXPECT_TRUE(h.shows(23, 24, graphText, "   ~2~.~0~0", 1));
    });
    // Four Downs lead from the first line to the fifth, which starts the input again.
    h.keys("Down Down Down Down Enter");
    h.check([](ProgramHarness& h) { expectScreen(h, repeatScreen, repeatAttributes); });
    h.keys("F10");
    EXPECT_EQ(h.run(), 0);
    // Leaving with F10 has to put the display back into text mode, not only return 0.
    EXPECT_EQ(h.display.mode(), platform::VideoMode::Text80x25);
}

TEST(Program, RefusedDegreesSoundTheBellAndStay) {
    // Each script fills two cells of m and then n. "0 21" gives n = 21, above 20. "0  0" gives n =
    // 0 and "3 3" equal degrees, which both break m < n. "-12" is read as m = -1 and n = 2, and "4
    // 2" has m above n.
    for (const char* degrees : {"\"0 21\"", "\"0  0\"", "\"3 3\"", "\"-12\"", "\"4 2\""}) {
        // A new harness for every pair, so that the count of sounds below belongs to this refusal
        // alone.
        ProgramHarness h;
        h.keys(std::string("Enter ") + degrees + " End");
        h.check([degrees](ProgramHarness& h) {
            EXPECT_EQ(h.backend.sounds.size(), 1u) << degrees;
            // The caption of the numerator would begin in this cell, so a blank shows that the
            // coefficient screen was not opened. The hint in row 19 shows that the degree screen
            // is still there.
            EXPECT_TRUE(h.cellBlank(3, 5)) << degrees;
            EXPECT_TRUE(h.shows(19, 3, " Числа"_cp866)) << degrees;
        });
        h.keys("F10");
        EXPECT_EQ(h.run(), 0);
    }
}

// After a refusal the fields can be corrected in place. The cursor is again at the start of m, so
// m = 0 need not be typed a second time.
TEST(Program, DegreeKeptAfterRefusalAndTruncated) {
    ProgramHarness h;
    h.keys(R"(Enter "0 21" End)");
    h.check([](ProgramHarness& h) { EXPECT_TRUE(h.shows(2, 49, "21")); });
    // Two Rights cross the two cells of m and reach n. The blank after 2 is needed: it overwrites
    // the 1 left over from 21.
    h.keys("Right Right \"2 \" End");
    // m = 0 and n = 2 open one numerator field and three denominator fields. Column 65, where the
    // label of b3 would stand, stays blank.
    h.check([](ProgramHarness& h) {
        EXPECT_TRUE(h.shows(3, 20, "a~0  ="));
        EXPECT_TRUE(h.shows(8, 20, "b~0  ="));
        EXPECT_TRUE(h.shows(8, 35, "b~1  ="));
        EXPECT_TRUE(h.shows(8, 50, "b~2  ="));
        EXPECT_TRUE(h.cellBlank(8, 65));
    });
    h.keys("F10");
    EXPECT_EQ(h.run(), 0);
}

// A zero is refused however it is written: "-0.000" must be judged by its value, not by its
// characters.
TEST(Program, ZeroLeadingCoefficientIsRefusedWithItsMessage) {
    // Six typed cells move on to b0 by themselves.
    for (std::string a0 : {"0", "-0.000"}) {
        ProgramHarness h;
        // With "0" a Down is needed to leave a0, while the six characters of "-0.000" fill the
        // field and carry the cursor on, where another Down would take it too far. Then b0 = 1 and
        // b1 = 1 complete the problem, so a0 is the only fault in it.
        h.keys(R"(Enter "0 1" End ")" + a0 + (a0.size() < 6 ? "\" Down" : "\"") + R"( "1")" +
               right5 + R"("1" End)");
        h.check([](ProgramHarness& h) {
            EXPECT_TRUE(platform::testing::sameLines(h.screenText(14, 16), h.canonical(golden(R"(
║                                                                              ║
║             Коэффициенты a₀ и b₀ должны быть ненулевыми !                    ║
║                                                                              ║)"))));
            // The usual hint on the bottom row is replaced while the message waits for a key.
            EXPECT_TRUE(platform::testing::sameLines(
                h.screenText(25, 25),
                h.canonical("                           Нажмите любую клавишу ...")));
            EXPECT_EQ(h.backend.sounds.size(), 1u);
        });
        h.keys("Space");
        // The key that dismisses the message is not typed into a field: a0 still shows its first
        // character, now under the cursor. The message row is blank inside the frame again, and
        // the bottom row has its usual hint back.
        h.check([a0](ProgramHarness& h) {
            EXPECT_EQ(h.screenText(15, 15), "║" + std::string(78, ' ') + "║");
            EXPECT_TRUE(h.shows(25, 3, inputBottomRow));
            EXPECT_TRUE(h.shows(3, 26, h.attributes().highlight, a0.substr(0, 1)));
        });
        h.keys("F10");
        EXPECT_EQ(h.run(), 0);
    }
}

// The mark behind the field blinks, so a single look could fall into a moment when it is off. The
// test therefore looks after every delay and remembers whether the mark was seen at least once.
TEST(Program, BadFieldPutsTheCursorOnItAndBlinksAMarkBehind) {
    ProgramHarness h;
    bool markShown = false;
    h.keys(R"(Enter "0 1" End "1.2.3" End)");
    // The field begins at column 26, so the characters of 1.2.3 occupy columns 26 to 30, and the
    // second point is at 26 + 3 = 29. The mark stands in the next free cell, 31.
    h.check([&](ProgramHarness& h) {
        // The second point is the first character that does not fit.
        EXPECT_TRUE(h.shows(3, 29, h.attributes().highlight, "."));
        EXPECT_TRUE(markShown);
        // The mark has been seen by now, so the watcher is taken off and does not look at the
        // screen during the second half of the script.
        h.backend.onDelay = nullptr;
    });
    // This assignment takes effect at once, unlike the calls of keys and check, so the watcher is
    // already in place when the run starts. The result is kept with "or", so a later look with the
    // mark off does not erase an earlier success.
    h.backend.onDelay = [&] { markShown = markShown || h.shows(3, 31, "?"); };
    // The cursor stands on the second point, so the 5 replaces it and the field becomes 1.253.
    h.keys(R"("5" End)");
    h.check([](ProgramHarness& h) {
        // The field was read again with the mark's cell put back.
        EXPECT_TRUE(h.shows(3, 26, "1.253 "));
        EXPECT_TRUE(h.cellBlank(3, 32));
    });
    h.keys("F10");
    EXPECT_EQ(h.run(), 0);
}

TEST(Program, EscOnTheTitleEndsTheProgram) {
    ProgramHarness h;
    h.keys("Esc");
    // Esc on the first screen is an ordinary end of the program: the code is 0, and text mode is
    // back.
    EXPECT_EQ(h.run(), 0);
    EXPECT_EQ(h.display.mode(), platform::VideoMode::Text80x25);
}

// Three cases of going back are followed in one run: with nothing accepted yet, with only the
// degrees accepted, and with a whole problem accepted.
TEST(Program, EscOnTheInputScreensGoesBackToTheLastAcceptedTexts) {
    ProgramHarness h;
    h.keys(R"(Enter "0 1" Esc)");
    // These degrees were typed but not confirmed with End, so Esc drops them and both cells of m
    // are blank.
    h.check([](ProgramHarness& h) { EXPECT_TRUE(showsAtCursor(h, 2, 28, "  ")); });
    h.keys(R"("0 1" End "5" Esc)");
    // Now the degrees were accepted and come back, while the coefficient rows are wiped from the
    // screen.
    h.check([](ProgramHarness& h) {
        EXPECT_TRUE(showsAtCursor(h, 2, 28, "0 "));
        EXPECT_TRUE(h.cellBlank(3, 20));
    });
    h.keys("End");
    h.check([](ProgramHarness& h) {
        EXPECT_TRUE(h.shows(3, 20, "a~0  = "));
        // The 5 typed before Esc was not accepted with End, so a0 is empty when the screen opens
        // again.
        EXPECT_TRUE(showsAtCursor(h, 3, 26, "      "));
    });
    // This enters 2/(s + 1). The End accepts the coefficients, which is why they return below
    // where the 5 did not.
    h.keys(R"("2" Down "1" )" + std::string(right5) + R"("1" End)");
    // The graph menu: Esc goes back to the degree screen with the last degrees.
    h.keys("Esc");
    h.check([](ProgramHarness& h) {
        EXPECT_TRUE(showsAtCursor(h, 2, 28, "0 "));
        EXPECT_TRUE(h.shows(2, 49, "1 "));
    });
    h.keys("End");
    // The accepted coefficients are filled in again: a0 = 2 at column 26 and b1 = 1 at column 41.
    h.check([](ProgramHarness& h) {
        EXPECT_TRUE(showsAtCursor(h, 3, 26, "2 "));
        EXPECT_TRUE(h.shows(8, 41, "1 "));
    });
    h.keys("F10");
    EXPECT_EQ(h.run(), 0);
}

// The plot is compared twice after each detour. The character picture shows a # for a cell with a
// line or a curve in it, whatever its exact pixels, so the pixel copy is what proves that the
// curve itself is unchanged.
TEST(Program, EscInTheAreaDialogAndTheCursorLeaveThePlotAsItWas) {
    ProgramHarness h;
    std::vector<std::uint8_t> before;
    h.keys("Enter " + typeProblem());
    // The copy is taken at the first wait after the plot is finished and is the reference for the
    // three comparisons below.
    h.check([&](ProgramHarness& h) { before = plotPixels(h); });
    // The 7 changes a field of the dialog, but Esc must drop it: the same area stays on the screen
    // and the menu is uncovered.
    h.keys(R"(Down Enter "7" Esc)");
    h.check([&](ProgramHarness& h) {
        EXPECT_EQ(plotPixels(h), before);
        expectScreen(h, graphScreen, graphAttributes);
    });
    // The cross is moved both ways before Esc, so the pixels it covered have to be put back at
    // several places.
    h.keys("Down Down Down Enter Right Down Right Esc");
    h.check([&](ProgramHarness& h) {
        EXPECT_EQ(plotPixels(h), before);
        expectScreen(h, graphScreen, graphAttributes);
    });
    // The formula takes the whole screen, so here the plot has to come back after being covered
    // completely.
    h.keys("Down Down Enter Esc");
    h.check([&](ProgramHarness& h) {
        EXPECT_EQ(plotPixels(h), before);
        expectScreen(h, graphScreen, graphAttributes);
    });
    h.keys("F10");
    EXPECT_EQ(h.run(), 0);
}

// Counts what is in the drawing colour inside the viewport. The zero axis has that colour too, so
// the number means something only when compared with another count from the same plot.
int curvePixels(const ProgramHarness& h) {
    int count = 0;
    for (std::uint8_t c : plotPixels(h)) count += c == h.settings().drawing();
    return count;
}

// The first menu line does two different things: it finishes a plot that was stopped, and when the
// plot is complete it moves on to the next stretch of time.
TEST(Program, EscStopsThePlotAndContinueResumesThenScrolls) {
    ProgramHarness h;
    int stopped = 0;
    int full = 0;
    // A busy key is there at once instead of waiting until the program is idle, so this Esc is met
    // while the curve is still being drawn.
    h.keys("Enter " + typeProblem() + " busy Esc");
    h.check([&](ProgramHarness& h) { stopped = curvePixels(h); });
    // The wait keeps the next key from the plot's first look at the keyboard after the
    // menu's pause.
    h.keys("Enter wait 1000");
    // The curve has to grow by more than 300 pixels. Its last columns are near t = 10, where f is
    // about 0.6: 112 + 0.6 * 56 is about 145 pixels above the bottom. The first label is still
    // 0.00, so the plot was continued and not moved.
    h.check([&](ProgramHarness& h) {
        full = curvePixels(h);
        EXPECT_GT(full, stopped + 300);
        EXPECT_TRUE(curveNear(h, 224 + 399, 28 + 280 - 145));
        EXPECT_TRUE(h.shows(23, 24, h.attributes().graphText, "   ~0~.~0~0", 1));
    });
    h.keys("Enter wait 1000");
    // The window is now 10 to 20, so the labels at columns 24 and 64 read 10.00 and 18.00. They
    // have one leading blank less than 0.00, which keeps the digits at the same place.
    h.check([&](ProgramHarness& h) {
        EXPECT_TRUE(h.shows(23, 24, h.attributes().graphText, "  ~1~0~.~0~0", 1));
        EXPECT_TRUE(h.shows(23, 64, h.attributes().graphText, "  ~1~8~.~0~0", 1));
        // f settles at 0.6.
        EXPECT_TRUE(curveNear(h, 224 + 200, 28 + 280 - 146));
    });
    h.keys("F10");
    EXPECT_EQ(h.run(), 0);
}

TEST(Program, SlowestPoleChoosesTheTimeWindow) {
    // 1/((s+1)(s+2)): three time constants of the pole -1.
    ProgramHarness h;
    // The denominator is s^2 + 3s + 2, typed as 1, 3, 2.
    h.keys(R"(Enter "0 2" End "1" Down "1")" + std::string(right5) + R"("3")" + right5 +
           R"("2" End)");
    // Three time constants of 1 make a window of 3, which five grid intervals divide into steps of
    // 0.60. The labels seen are 0.00, then 0.60 one interval on at column 34, and 2.40 four
    // intervals on at column 64.
    h.check([](ProgramHarness& h) {
        EXPECT_TRUE(h.shows(23, 24, h.attributes().graphText, "   ~0~.~0~0", 1));
        EXPECT_TRUE(h.shows(23, 34, h.attributes().graphText, "   ~0~.~6~0", 1));
        EXPECT_TRUE(h.shows(23, 64, h.attributes().graphText, "   ~2~.~4~0", 1));
    });
    h.keys("F10");
    EXPECT_EQ(h.run(), 0);
}

// The setting is relative to the grid, not to time: the points per interval are 4 divided by the
// setting, so 0.05 gives 80 and 0.025 gives 160. The grid step is divided by the time step to get
// this count.
TEST(Program, CurveStepSetsThePointsPerGridInterval) {
    EXPECT_DOUBLE_EQ(niceAxis(0, 3).step / curveTimeStep(0.05, niceAxis(0, 3)), 80);
    EXPECT_DOUBLE_EQ(niceAxis(0, 3).step / curveTimeStep(0.025, niceAxis(0, 3)), 160);
    // At most four points for each of the 80 pixel columns of a grid interval.
    EXPECT_DOUBLE_EQ(niceAxis(0, 3).step / curveTimeStep(1e-7, niceAxis(0, 3)), 320);
}

// Numbers the lines from 1, so that the text of a row tells which line of the file it shows.
std::string helpLines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "line " + std::to_string(i) + "\r\n";
    return text;
}

// A page holds 22 lines, in rows 2 to 23, so 30 lines make a full page and a second one with 8.
TEST(Program, HelpPagesTurnAndTheScreenComesBack) {
    ProgramHarness h;
    // Written before the run, because the program has to find the file when F1 is pressed.
    std::ofstream(h.files.help, std::ios::binary) << helpLines(30);
    std::vector<std::uint8_t> screen;
    h.keys("Enter");
    // The whole picture is copied at this moment, to be compared with the live pixels after the
    // help has been closed.
    h.check([&](ProgramHarness& h) {
        const auto pixels = h.display.graphics().pixels();
        screen.assign(pixels.begin(), pixels.end());
    });
    h.keys("F1");
    h.check([](ProgramHarness& h) {
        EXPECT_TRUE(platform::testing::sameLines(h.screenText(), h.canonical(golden(R"(
╔══════════════════════════════════════════════════════════════════════════════╗
║ line 1                                                                       ║
║ line 2                                                                       ║
║ line 3                                                                       ║
║ line 4                                                                       ║
║ line 5                                                                       ║
║ line 6                                                                       ║
║ line 7                                                                       ║
║ line 8                                                                       ║
║ line 9                                                                       ║
║ line 10                                                                      ║
║ line 11                                                                      ║
║ line 12                                                                      ║
║ line 13                                                                      ║
║ line 14                                                                      ║
║ line 15                                                                      ║
║ line 16                                                                      ║
║ line 17                                                                      ║
║ line 18                                                                      ║
║ line 19                                                                      ║
║ line 20                                                                      ║
║ line 21                                                                      ║
║ line 22                                                                      ║
╚══════════════════════════════════════════════════════════════════════════════╝
   Следующая страница - PgDn, предыдущая - PgUp.       Выход - Esc)"))));
        // 25 rows joined by 24 line ends, each of them empty: the whole page is in the normal
        // attribute.
        EXPECT_EQ(h.screenAttributes(), std::string(24, '\n'));
    });
    h.keys("PgUp");
    h.check([](ProgramHarness& h) { EXPECT_TRUE(h.shows(2, 3, "line 1 ")); });
    h.keys("PgDn");
    h.check([](ProgramHarness& h) {
        EXPECT_TRUE(h.shows(2, 3, "line 23"));
        EXPECT_TRUE(h.shows(9, 3, "line 30"));
        EXPECT_TRUE(h.cellBlank(10, 3));
        EXPECT_TRUE(h.cellBlank(25, 4));
    });
    h.keys("PgDn");
    // PgDn on the last page goes round to the first.
    h.check([](ProgramHarness& h) { EXPECT_TRUE(h.shows(2, 3, "line 1 ")); });
    h.keys("PgDn PgUp");
    h.check([](ProgramHarness& h) { EXPECT_TRUE(h.shows(2, 3, "line 1 ")); });
    h.keys("Esc");
    h.check([&](ProgramHarness& h) {
        const auto pixels = h.display.graphics().pixels();
        // The form of equal with both ends also fails when the lengths differ. The screen under
        // the help must come back to the pixel.
        EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), screen.begin(), screen.end()));
    });
    // F10 ends the program from the help page too, without an Esc first.
    h.keys("F1 F10");
    EXPECT_EQ(h.run(), 0);
}

TEST(Program, NoHelpWithoutTheFileOrOnTheBlackAndWhiteScreen) {
    // In the first round the colour screen has no help file; in the second the file exists but the
    // screen is black and white. In both F1 must change nothing on the degree screen.
    for (bool blackAndWhite : {false, true}) {
        ProgramHarness h;
        if (blackAndWhite) std::ofstream(h.files.help, std::ios::binary) << helpLines(3);
        h.keys("Enter F1");
        h.check([](ProgramHarness& h) { expectScreen(h, degreeScreen, degreeAttributes); });
        h.keys("F10");
        EXPECT_EQ(
            h.run(blackAndWhite ? std::vector<std::string>{"bw"} : std::vector<std::string>{}), 0);
    }
}

// Runs the exit routine by itself through runScreen, with the error number 205 given directly, so
// that no calculation has to fail to show the box.
TEST(ExitRoutine, ARunTimeErrorShowsItsNumberInTheBoxBeforeTheEnd) {
    ProgramHarness h;
    h.check([](ProgramHarness& h) {
        // Rows 10..16; e is the box's white on red.
        EXPECT_TRUE(platform::testing::sameLines(h.screenText(10, 16), h.canonical(golden(R"(
║                                                                              ║
║                ╔═════════════════════════════════════════╗                   ║
║                ║ Ошибка счета 205.  Bероятная причина -  ║                   ║
║                ║ неправильные исходные данные задачи.    ║                   ║
║                ║ Попробуйте еще раз с другими данными    ║                   ║
║                ╚═════════════════════════════════════════╝                   ║
║                                                                              ║)"))));
        // The letter e is added for this comparison: 0x4F is background 4, red, with letters 15,
        // white. The rows above and below the box stay normal. The coloured area begins one cell
        // before the border, because the lines of the box carry a blank outside it.
        EXPECT_TRUE(
            platform::testing::sameLines(h.screenAttributes(10, 16, {{'e', 0x4F}}), golden(R"(

nnnnnnnnnnnnnnnneeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee
nnnnnnnnnnnnnnnneeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee
nnnnnnnnnnnnnnnneeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee
nnnnnnnnnnnnnnnneeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee
nnnnnnnnnnnnnnnneeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee
)")));
        // The line of the box is also compared as text, with the blanks outside the border that
        // the screen picture does not tell from the background.
        const std::vector<std::string> box = errorBoxLines(205);
        EXPECT_EQ(platform::cp866ToUtf8(box[1]), " ║ Ошибка счета 205.  Bероятная причина -  ║ ");
    });
    // The box waits for a key; without one the routine would not come to its end.
    h.keys("Space");
    EXPECT_EQ(h.runScreen([](Session& session) { runExitRoutine(session, 205); }), 0);
    EXPECT_EQ(h.display.mode(), platform::VideoMode::Text80x25);
}

// With the argument @ the program prints one line and ends. No setup file is written, although an
// ordinary first run writes one, and no keys are needed in the script.
TEST(Program, HiddenModeOnlyTellsWhoMadeIt) {
    ProgramHarness h;
    EXPECT_EQ(h.run({"@"}), 0);
    EXPECT_EQ(h.out.str(), "ЛИР, версия 1.0, кафедра ТАУ.\n");
    EXPECT_FALSE(std::filesystem::exists(h.files.setup));
}

// The folder starts without a setup file. The first run has to create it and show the title, as
// the defaults ask for.
TEST(Program, FirstRunWritesSetupAndWithoutTitleStartsOnTheDegreeScreen) {
    ProgramHarness h;
    h.check([](ProgramHarness& h) { EXPECT_TRUE(h.shows(5, 35, "Версия 1.0"_cp866)); });
    h.keys("F10");
    EXPECT_EQ(h.run(), 0);
    ASSERT_TRUE(std::filesystem::exists(h.files.setup));

    // A second harness with a setup whose first line is 0. The check comes before any key, so the
    // first wait of the program must already be on the degree screen.
    ProgramHarness noTitle;
    noTitle.setupText = "0\r\n1 14 3 0 0 3 14 15\r\n0 1 1 0 0 1 1 1\r\n0.05\r\n";
    noTitle.check([](ProgramHarness& h) { expectScreen(h, degreeScreen, degreeAttributes); });
    noTitle.keys("F10");
    EXPECT_EQ(noTitle.run(), 0);
}

TEST(Program, BlackAndWhiteScreenUsesItsOwnColoursAndSmallCells) {
    ProgramHarness h;
    h.check([](ProgramHarness& h) {
        EXPECT_EQ(h.display.mode(), platform::VideoMode::Graphics640x200x2);
        // Background 0 and letters 1 come from the third line of the setup, the colours for this
        // screen.
        EXPECT_EQ(h.attributes().normal, 0x01);
        EXPECT_TRUE(h.shows(7, 35, "Версия 1.0"_cp866));
        EXPECT_EQ(h.pixel(0, 0), 0);
    });
    h.keys("Enter");
    // The same degree screen, drawn with the 8-row cells in black and white.
    h.check([](ProgramHarness& h) { expectScreen(h, degreeScreen, degreeAttributes); });
    h.keys(typeProblem());
    h.check([](ProgramHarness& h) {
        expectScreen(h, bwGraphScreen, bwGraphAttributes);
        EXPECT_TRUE(h.shows(23, 24, h.attributes().graphText, "   ~0~.~0~0", 1));
        // f(1.2) = 0.774 with 8-pixel rows: 160 - 89 down in the viewport at 16, near its peak.
        const std::string peak = art({
            ".........",
            ".........",
            ".........",
            "111111111",
            ".........",
            ".........",
            ".........",
        });
        // A unit of y is 32 pixels here, so 0.774 lies 25 above the zero axis, which is 64 above
        // the bottom: 89 in all, or 71 below the top of the viewport. The picture begins 3 rows
        // higher, at 68.
        EXPECT_EQ(pixelArt(h.display.graphics(), 224 + 44, 16 + 68, 9, 7), peak);
    });
    // F6 comes just before the end, and the check after the run finds no page01.prn in the folder:
    // on this screen the key writes no page.
    h.keys("F6 F10");
    EXPECT_EQ(h.run({"bw"}), 0);
    EXPECT_FALSE(std::filesystem::exists(h.folder / "page01.prn"));
}

TEST(Program, UnusableSetupFileIsReportedBeforeGraphics) {
    ProgramHarness h;
    h.setupText = "1\r\n1 14 3 0 0 3 14 99\r\n0 1 1 0 0 1 1 1\r\n0.05\r\n";
    // The code is 1, the message goes to the error stream, and the script has no keys: the program
    // must end before it first waits.
    EXPECT_EQ(h.run(), 1);
    EXPECT_NE(h.err.str().find("setup.dat, строка 2"), std::string::npos) << h.err.str();
    EXPECT_EQ(h.display.mode(), platform::VideoMode::Text80x25);
}

// Each script leads to another screen and ends there with F10 or Ctrl-C, or, in the last one, with
// the sixth menu line, which five Downs reach. Each way must give 0 and put text mode back.
TEST(Program, FunctionKeysEndTheProgramEverywhere) {
    const char* roads[] = {
        "Enter F10",                                                        // degree screen
        "Enter \"0 1\" End Ctrl-C",                                         // coefficient screen
        "Enter \"0 1\" End \"1\" Down \"1\" End F10",                       // graph menu
        "Enter \"0 1\" End \"1\" Down \"1\" End Down Down Down Enter F10",  // cursor
        "Enter \"0 1\" End \"1\" Down \"1\" End Down Down Enter F10",       // formula
        "Enter \"0 1\" End \"1\" Down \"1\" End Down Enter F10",            // area dialog
        "Enter \"0 1\" End \"1\" Down \"1\" End Down Down Down Down Down Enter",  // menu item
    };
    for (const char* road : roads) {
        ProgramHarness h;
        h.keys(road);
        EXPECT_EQ(h.run(), 0) << road;
        EXPECT_EQ(h.display.mode(), platform::VideoMode::Text80x25) << road;
    }
}

// A result that failed its check is marked in the highlight colours, and leaving the screen
// puts the frame line back.
TEST(Program, FormulaMarksAnInaccurateResultInTheFrameLine) {
    ProgramHarness h;
    // The first check runs while the formula screen waits for its key, and the second at the
    // readKey that follows it.
    h.check([](ProgramHarness& h) {
        EXPECT_TRUE(h.shows(24, 3, h.attributes().highlight,
                            " Результат неточен! Проверка: погрешность 3.2e-04 "_cp866))
            << h.readCells(24, 3, 50);
    });
    h.keys("Esc");
    // After the first Esc the frame line has to be drawn over the marked caption again.
    h.check([](ProgramHarness& h) { EXPECT_TRUE(h.shows(24, 3, "═══════"_cp866)); });
    h.keys("Esc");
    // The result is made by hand: the single term exp(-t) with a check error of 3.2e-4, so the
    // mark does not depend on finding a problem that is really computed badly.
    EXPECT_EQ(h.runScreen([](Session& session) {
        session.degrees = {0, 1};
        session.result.coef[0] = 1;
        session.result.re[0] = -1;
        session.resultCheck = 3.2e-4L;
        showResultFormula(session);
        // Without this read the program would not wait after the screen is closed, and the second
        // check would have no moment to run. The second Esc of the script is the key it takes.
        session.keys().readKey();
    }),
              0);
}

// (s + 50)(s + 51)…(s + 69): its terms cancel by 1e30 over the graph's window, so the formula's
// rounded coefficients do not give f; the values come from the quadruple-precision result, which
// passes its check, and the frame line says both.
TEST(Program, FormulaSaysWhenItsTermsCancelBeyondItsCoefficients) {
    // The entries of b above b[0] have to start at zero, because the loop below adds to them.
    RationalFunction problem;
    problem.n = 20;
    problem.a[0] = 1;
    problem.b[0] = 1;
    for (int k = 0; k < 20; ++k) {
        // Multiplies the polynomial by (s + 50 + k), with b[0] as the leading coefficient. Going
        // down in i keeps b[i - 1] at its old value until it has been used. From 1 the first round
        // gives 1, 50, and the second gives b[2] = 51 * 50 = 2550 and b[1] = 50 + 51 = 101.
        for (int i = k + 1; i > 0; --i) problem.b[i] += (50 + k) * problem.b[i - 1];
    }
    const InverseTransform result = computeTimeFunction(problem);
    // These conditions are the point of the case: the result must pass its own check and must
    // carry the precise values. If either failed, the caption below would be about something else,
    // so the test stops here.
    ASSERT_TRUE(result.accurate());
    ASSERT_TRUE(result.precise.has_value());
    // The number is taken from the result itself, so the test fixes the wording of the caption but
    // not the size of a rounding error.
    const std::string caption = " Проверка: погрешность "_cp866 +
                                checkErrorText(result.checkError) +
                                "; формула неточна: слагаемые сокращаются "_cp866;
    ProgramHarness h;
    h.check([&](ProgramHarness& h) {
        EXPECT_TRUE(h.shows(24, 3, h.attributes().normal, caption)) << h.readCells(24, 3, 75);
    });
    h.keys("Esc");
    h.check([&](ProgramHarness& h) {
        // CP866 has one byte for a cell, so the size of the caption is also its width. The byte CD
        // is the double horizontal line of the frame, which must cover all of it again.
        EXPECT_TRUE(h.shows(24, 3, std::string(caption.size(), '\xCD'))) << h.readCells(24, 3, 75);
    });
    h.keys("Esc");
    EXPECT_EQ(h.runScreen([&](Session& session) {
        session.degrees = {0, 20};
        // The computed result is handed over together with its problem, as the formula screen is
        // opened here without the input screens before it.
        session.keepResult(problem, result);
        showResultFormula(session);
        session.keys().readKey();
    }),
              0);
}

TEST(Program, PolesTheGroupingToleranceApartAreSolvedAndTheFormulaShowsTheCheck) {
    // s(s + 0.0001): the old linear system was singular here; the partial fractions are
    // 10000 − 10000·e^(−0.0001t).
    ProgramHarness h;
    // b2 is left blank and counts as 0, which gives the pole at zero. The value .0001 is typed
    // without a leading zero.
    h.keys(R"(Enter "0 2" End "1" Down "1")" + std::string(right5) + R"(".0001" End)");
    h.keys("Down Down Enter");
    // 1/0.0001 = 10000 is the size of both terms. Only the words before the error are compared, so
    // its exact value is left open.
    h.check([](ProgramHarness& h) {
        EXPECT_TRUE(h.shows(14, 3, "10000"));
        EXPECT_TRUE(h.shows(15, 3, "-10000exp(-0.0001t)"));
        EXPECT_TRUE(h.shows(24, 3, " Проверка: погрешность "_cp866)) << h.readCells(24, 3, 40);
    });
    h.keys("F10");
    EXPECT_EQ(h.run(), 0);
}

// F3 on the formula screen explains the poles: 1/((s+1)(s+1.0001)) reads t·e^(−1.0001t)
// because its two roots, 1e-4 apart, were made one.
TEST(PoleScreen, ExplainsAMergeAndTheTheorems) {
    ProgramHarness h;
    // Twelve characters fill two fields of six: 2,0001 goes into b1 and 1,0001 into b2. A comma is
    // accepted as the decimal point here. They are the coefficients of (s + 1)(s + 1.0001) = s^2 +
    // 2.0001s + 1.0001.
    h.keys(R"(Enter "0 2" End "1" Down "1")" + std::string(right5) + R"("2,00011,0001" End)");
    h.keys("Down Down Enter");
    h.check([](ProgramHarness& h) { EXPECT_TRUE(h.shows(14, 3, "t exp(-1.0001t)")); });
    h.keys("F3");
    // The two poles are listed as one of multiplicity 2, with no distance to a neighbour, since no
    // other is left. The line below gives the distance that caused the merge and the limit it fell
    // under. By the theorem f'(0+) is a0/b0 = 1.
    h.check([](ProgramHarness& h) {
        EXPECT_TRUE(platform::testing::sameLines(h.screenText(), h.canonical(golden(R"(
╔══════════════════════════════════════════════════════════════════════════════╗
║                          ПОЛЮСЫ ФУНКЦИИ W(s)                                 ║
║ Полюс                            Кратность     До ближайшего полюса          ║
║ -1.0001                              2                                       ║
║                                                                              ║
║ полюса -1 и -1.0001 объединены (расстояние 9.99999999997e-5 < 1.0e-4)        ║
║                                                                              ║
║ f(0+):    по теореме: 0,                f(беск.): по теореме: 0,             ║
║           по формуле: 0                           по формуле: 0              ║
║ f'(0+):   по теореме: 1,                                                     ║
║           по формуле: 1                                                      ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
╚══════════════════════════════════════════════════════════════════════════════╝
   Возврат к формуле - Esc                   Выход из программы - F10)"))));
    });
    // Esc goes back one screen, to the formula, so another Esc is needed before the menu has the
    // keys.
    h.keys("Esc");
    h.check([](ProgramHarness& h) { EXPECT_TRUE(h.shows(14, 3, "t exp(-1.0001t)")); });
    h.keys("Esc F10");
    EXPECT_EQ(h.run(), 0);
}

// Complex poles in exponent form make the merge line wider than the frame: the reason goes on
// in the next row, whole. Two pairs 3e-6 of their size apart, merged by the relative rule.
TEST(PoleScreen, AMergeOfComplexPolesInExponentFormFitsTheFrame) {
    // The size of p is about 0.0367, so q lies 0.0367 * 3e-6 = 1.1e-7 away. The limit shown in the
    // picture, 3.7e-6, is 1e-4 of that size, not 1e-4 itself.
    const std::complex<long double> p(-0.012345L, 0.034567L), q = p * (1 + 3e-6L);
    RationalFunction problem;
    problem.n = 4;
    problem.a[0] = 1;
    // A pair of conjugate poles gives the quadratic s^2 - 2 Re(p) s + |p|^2. std::norm returns the
    // square of the modulus, so no further squaring is needed.
    const std::array<long double, 3> first{1, -2 * p.real(), std::norm(p)};
    const std::array<long double, 3> second{1, -2 * q.real(), std::norm(q)};
    for (int i = 0; i < 3; ++i) {
        // Multiplies the two quadratics: the product of terms i and j belongs to the coefficient i
        // + j, and the entries add up from zero. The leading one is 1 * 1 = 1.
        for (int j = 0; j < 3; ++j) problem.b[i + j] += first[i] * second[j];
    }
    const InverseTransform result = computeTimeFunction(problem);
    ASSERT_TRUE(result.accurate());
    ProgramHarness h;
    h.keys("F3");
    // After the merge two double poles are left. Each has the other as its nearest, twice the
    // imaginary part away: 2 * 0.034567 = 0.06913. The merge lines for both conjugates are broken
    // before the word that gives the reason.
    h.check([](ProgramHarness& h) {
        EXPECT_TRUE(platform::testing::sameLines(h.screenText(), h.canonical(golden(R"(
╔══════════════════════════════════════════════════════════════════════════════╗
║                          ПОЛЮСЫ ФУНКЦИИ W(s)                                 ║
║ Полюс                            Кратность     До ближайшего полюса          ║
║ -1.235E-02 - 3.457E-02i              2         6.913E-02                     ║
║ -1.235E-02 + 3.457E-02i              2         6.913E-02                     ║
║                                                                              ║
║ полюса -1.234E-02 - 3.457E-02i и -1.235E-02 - 3.457E-02i                     ║
║   объединены (расстояние 1.1e-7 < 3.7e-6)                                    ║
║ полюса -1.234E-02 + 3.457E-02i и -1.235E-02 + 3.457E-02i                     ║
║   объединены (расстояние 1.1e-7 < 3.7e-6)                                    ║
║                                                                              ║
║ f(0+):    по теореме: 0,                f(беск.): по теореме: 0,             ║
║           по формуле: 0                           по формуле: 0              ║
║ f'(0+):   по теореме: 0,                                                     ║
║           по формуле: 2.776E-17                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
╚══════════════════════════════════════════════════════════════════════════════╝
   Возврат к формуле - Esc                   Выход из программы - F10)"))));
    });
    // The first Esc leaves the pole screen, the second the formula screen, and the third is taken
    // by the readKey after them.
    h.keys("Esc Esc Esc");
    EXPECT_EQ(h.runScreen([&](Session& session) {
        session.degrees = {0, 4};
        session.keepResult(problem, result);
        showResultFormula(session);
        session.keys().readKey();
    }),
              0);
}

// F4 on the graph menu lists the terms under it, whole, as far as they fit, and tells how many
// are left: (s²+s+1)³(s+1)(s+2)(s+3)(s+4) has ten.
TEST(GraphTerms, TheLegendTellsTheTermsThatDoNotFit) {
    ProgramHarness h;
    // The coefficients are typed as one text, each padded to its six cells, so the cursor passes
    // from field to field without Rights. The first four cells of the degrees give m = 0 and n =
    // 10. The last coefficient is 1 * 2 * 3 * 4 = 24.
    h.keys(R"(Enter "0 10" End "1" Down "1     13    71    222   460   680   735   583   329   )"
           R"(122   24    " End)");
    h.check([](ProgramHarness& h) { EXPECT_TRUE(h.shows(12, 2, " F4 - слагаемые"_cp866)); });
    h.keys("F4");
    // The line in row 12 now names the way back. The first term needs 17 cells for its exponential
    // part, and the 11 of the cosine no longer fit into the 19 of the panel. Four terms fit above
    // row 23, so six of the ten are left for the formula screen.
    h.check([](ProgramHarness& h) {
        EXPECT_TRUE(h.shows(12, 2, " F4 - только f(t)"_cp866));
        // Broken between its parts, no number cut.
        EXPECT_TRUE(h.shows(13, 2, "-0.1495exp(-0.5t)  "));
        EXPECT_TRUE(h.shows(14, 2, "cos(0.866t)"));
        EXPECT_TRUE(h.shows(23, 2, " и еще 6: см. ф-лу"_cp866));
    });
    // The same key takes the list away: the caption changes back, and the first row of the list is
    // blank.
    h.keys("F4");
    h.check([](ProgramHarness& h) {
        EXPECT_TRUE(h.shows(12, 2, " F4 - слагаемые"_cp866));
        EXPECT_TRUE(h.cellBlank(13, 2));
    });
    h.keys("F10");
    EXPECT_EQ(h.run(), 0);
}

// Checks how terms are spread over the two columns and that a coefficient of 1 is not written out.
// Nineteen lines are left of the twenty terms: ten fill rows 14 to 23 on the left, and nine go to
// the right, which leaves its last row blank.
TEST(ResultFormula, TwentyTermsFillBothColumns) {
    ProgramHarness h;
    // Rows 12..25: the fifth term is zero and has no line.
    h.check([](ProgramHarness& h) {
        EXPECT_TRUE(platform::testing::sameLines(h.screenText(12, 25), h.canonical(golden(R"(
║   b₁₉ =          b₂₀ =                                                       ║
║            Обратное преобразование Лапласа равно сумме функций               ║
║ exp(-t)                                 12exp(-t)                            ║
║ 2exp(-t)                                13exp(-t)                            ║
║ 3exp(-t)                                14exp(-t)                            ║
║ 4exp(-t)                                15exp(-t)                            ║
║ 6exp(-t)                                16exp(-t)                            ║
║ 7exp(-t)                                17exp(-t)                            ║
║ 8exp(-t)                                18exp(-t)                            ║
║ 9exp(-t)                                19exp(-t)                            ║
║ 10exp(-t)                               20exp(-t)                            ║
║ 11exp(-t)                                                                    ║
╚═ Проверка: погрешность 0 ════════════════════════════════════════════════════╝
   Окончание просмотра - Esc   Полюсы - F3   Выход из программы - F10)"))));
        // 14 rows joined by 13 line ends, all in the normal attribute.
        EXPECT_EQ(h.screenAttributes(12, 25), std::string(13, '\n'));
    });
    // One Esc is enough here, because nothing reads a key after the formula screen has been
    // closed.
    h.keys("Esc");
    EXPECT_EQ(h.runScreen([](Session& session) {
        session.degrees = {0, 20};
        for (int j = 0; j < 20; ++j) {
            // The coefficients are 1 to 20 except the fifth, which is 0, so a missing or doubled
            // term is seen from its number.
            session.result.coef[j] = j == 4 ? 0 : j + 1;
            session.result.re[j] = -1;
            session.result.im[j] = 0;
            session.result.power[j] = 0;
        }
        showResultFormula(session);
    }),
              0);
}

// A term wider than its column goes on in the next row of the same column, broken between its
// parts (40 cells in the first column, 37 up to the frame in the second); what is left when both
// are full is counted in the last row.
TEST(ResultFormula, AWideTermGoesOnInTheNextRowOfItsColumn) {
    ProgramHarness h;
    h.check([](ProgramHarness& h) {
        // The cosine term takes 37 cells and just fits both columns. The sine term needs 41 and
        // takes two rows in either. On the left one short term and three pairs of three rows fill
        // ten rows with 7 terms. On the right three pairs take nine rows with 6 terms, and the
        // tenth row counts the remaining 20 - 13 = 7.
        EXPECT_TRUE(platform::testing::sameLines(h.screenText(13, 25), h.canonical(golden(R"(
║            Обратное преобразование Лапласа равно сумме функций               ║
║ exp(-t)                                 0.0001exp(-1.235E-02t)cos(1.214E-02t)║
║ 0.0001exp(-1.235E-02t)cos(1.214E-02t)   -1.657E-02exp(-1.235E-02t)           ║
║ -1.657E-02exp(-1.235E-02t)              sin(1.214E-02t)                      ║
║ sin(1.214E-02t)                         0.0001exp(-1.235E-02t)cos(1.214E-02t)║
║ 0.0001exp(-1.235E-02t)cos(1.214E-02t)   -1.657E-02exp(-1.235E-02t)           ║
║ -1.657E-02exp(-1.235E-02t)              sin(1.214E-02t)                      ║
║ sin(1.214E-02t)                         0.0001exp(-1.235E-02t)cos(1.214E-02t)║
║ 0.0001exp(-1.235E-02t)cos(1.214E-02t)   -1.657E-02exp(-1.235E-02t)           ║
║ -1.657E-02exp(-1.235E-02t)              sin(1.214E-02t)                      ║
║ sin(1.214E-02t)                          и еще слагаемых: 7                  ║
╚═ Проверка: погрешность 0 ════════════════════════════════════════════════════╝
   Окончание просмотра - Esc   Полюсы - F3   Выход из программы - F10)"))));
    });
    h.keys("Esc");
    EXPECT_EQ(h.runScreen([](Session& session) {
        session.degrees = {0, 20};
        // The short first term shifts the pairs by one row, so the left column ends exactly with
        // the second part of a sine term.
        session.result.coef[0] = 1;
        session.result.re[0] = -1;
        for (int j = 1; j < 20; ++j) {
            // Odd entries are cosine terms and even ones sine terms; the sign of the imaginary
            // part given below tells them apart, plus for the cosine and minus for the sine.
            const bool sine = j % 2 == 0;
            // The sine gets the longer coefficient, -1.657E-02 against 0.0001, and this is what
            // makes it too wide for a column.
            session.result.coef[j] = sine ? -0.0165713L : 0.0001L;
            session.result.re[j] = -0.012345L;
            session.result.im[j] = sine ? -0.0121378L : 0.0121378L;
            session.result.power[j] = 0;
        }
        showResultFormula(session);
    }),
              0);
}

}  // namespace
}  // namespace invlaplace
