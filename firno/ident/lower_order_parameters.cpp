/*
 * Turns the areas S1 and S2 into the roots of the first- and second-order models and writes them
 * to the protocol. Each compute function calls its solver first and then prints from the same
 * ModelParameters, so the areas and tau must already be set. The solvers write no text and can be
 * used alone. OM tells the printing code, and later the model response, which kind of roots was
 * found.
 */
#include "firno/ident/lower_order_parameters.h"

#include <cmath>
#include <string_view>

#include "platform/text/cp866_literal.h"
#include "platform/text/number_format.h"
#include "platform/text/text_lines.h"

namespace firno {

using namespace platform::literals;

namespace {

std::string fixed(double value) { return platform::formatFixed(value, 6, 3); }

// The lines before the roots: heading, coefficients, delay, the heading of the solution.
void writeParameterHeading(std::ostream& protocol, std::string_view heading,
                           std::string_view coefficients, double tau,
                           std::string_view solutionHeading) {
    platform::writeLine(protocol);
    platform::writeLine(protocol, heading);
    platform::writeLine(protocol, coefficients);
    platform::writeLine(protocol, "  Чистое запаздывание "_cp866 + fixed(tau));
    platform::writeLine(protocol);
    platform::writeLine(protocol, solutionHeading);
}

}  // namespace

void solveFirstOrder(ModelParameters& m) { m.rootA = m.S1; }

void solveSecondOrder(ModelParameters& m) {
    // OM is cleared because 0 is the mark of real roots; a value left from an earlier model would
    // select the complex form.
    m.rootA = m.rootB = m.OM = 0;
    // The usual discriminant with its sign turned, so a positive value means complex roots. S1 =
    // 3, S2 = 2 give DK2 = -1 and the roots -0.5 and -1.
    m.DK2 = 4 * m.S2 - m.S1 * m.S1;
    if (m.DK2 <= 0) {
        const double root = std::sqrt(m.S1 * m.S1 - 4 * m.S2);
        m.rootA = (-m.S1 + root) / (2 * std::abs(m.S2));
        m.rootB = (-m.S1 - root) / (2 * std::abs(m.S2));
    } else {
        // S1 = 2, S2 = 2 give DK2 = 4, rootA = -0.5 and OM = 0.5.
        m.rootA = -m.S1 / (2 * m.S2);
        m.OM = std::sqrt(m.DK2) / (2 * m.S2);
    }
}

void computeFirstOrderParameters(ModelParameters& m, std::ostream& protocol) {
    solveFirstOrder(m);
    writeParameterHeading(protocol, "  3. Параметры модели 1 порядка"_cp866, "  A1=S1   ", m.tau,
                          "  3.1 Решение характеристического уравнения"_cp866);
    platform::writeLine(protocol, "  Корень вещественный"_cp866);
    platform::writeLine(protocol, "  Al=" + fixed(m.rootA));
}

void computeSecondOrderParameters(ModelParameters& m, std::ostream& protocol) {
    solveSecondOrder(m);
    writeParameterHeading(protocol, "  3. Параметры модели 2 порядка"_cp866, "  A1=S1   A2=S2   ",
                          m.tau, "  3.1 Решение квадратичного характеристического уравнения"_cp866);
    platform::writeLine(protocol, "  Дискриминант  DK2="_cp866 + fixed(m.DK2));
    if (m.OM == 0) {
        platform::writeLine(protocol, "  Корни вещественные"_cp866);
        platform::writeLine(protocol, "  Al=" + fixed(m.rootA) + "   BT=" + fixed(m.rootB));
    } else {
        platform::writeLine(protocol, "  Корни комплексные"_cp866);
        platform::writeLine(protocol, "  Al=" + fixed(m.rootA) + "   OM=" + fixed(m.OM));
    }
}

}  // namespace firno
