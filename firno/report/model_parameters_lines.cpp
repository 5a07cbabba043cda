/*
 * Writes section 3 line by line from roots and auxiliary values that arrive ready in
 * ModelParameters. The order picks one of three writers; the first two share a heading, while the
 * third writes its own and then branches on the cubic case. Whether roots are reported as real or
 * complex rests on OM at the second order and on CubicCase at the third.
 */
#include "firno/report/model_parameters_lines.h"

#include <array>
#include <string_view>

#include "platform/text/cp866_literal.h"
#include "platform/text/number_format.h"
#include "platform/text/text_lines.h"

namespace firno {

using namespace platform::literals;

namespace {

// One number form serves the whole section, so changing it shifts the text of all three orders.
std::string fixed(double value) { return platform::formatFixed(value, 6, 3); }

std::string delayLine(double tau) { return "  Чистое запаздывание "_cp866 + fixed(tau); }

// The lines before the roots of the lower orders: heading, coefficients, delay, the heading of
// the solution.
void writeLowerOrderHeading(std::ostream& out, std::string_view heading,
                            std::string_view coefficients, double tau,
                            std::string_view solutionHeading) {
    platform::writeLine(out);
    platform::writeLine(out, heading);
    platform::writeLine(out, coefficients);
    platform::writeLine(out, delayLine(tau));
    platform::writeLine(out);
    platform::writeLine(out, solutionHeading);
}

// The characteristic equation has one root at this order, so nothing but rootA and the delay is
// read from m.
void writeFirstOrder(std::ostream& out, const ModelParameters& m) {
    writeLowerOrderHeading(out, "  3. Параметры модели 1 порядка"_cp866, "  A1=S1   ", m.tau,
                           "  3.1 Решение характеристического уравнения"_cp866);
    platform::writeLine(out, "  Корень вещественный"_cp866);
    platform::writeLine(out, "  Al=" + fixed(m.rootA));
}

void writeSecondOrder(std::ostream& out, const ModelParameters& m) {
    writeLowerOrderHeading(out, "  3. Параметры модели 2 порядка"_cp866, "  A1=S1   A2=S2   ",
                           m.tau,
                           "  3.1 Решение квадратичного характеристического уравнения"_cp866);
    platform::writeLine(out, "  Дискриминант  DK2="_cp866 + fixed(m.DK2));
    // OM decides the case, not the sign of DK2, and the comparison is exact: real roots must
    // arrive with OM at zero itself. A tiny leftover such as 1e-12 would print the complex
    // heading, show OM as 0.000 and drop rootB.
    if (m.OM == 0) {
        platform::writeLine(out, "  Корни вещественные"_cp866);
        platform::writeLine(out, "  Al=" + fixed(m.rootA) + "   BT=" + fixed(m.rootB));
    } else {
        platform::writeLine(out, "  Корни комплексные"_cp866);
        platform::writeLine(out, "  Al=" + fixed(m.rootA) + "   OM=" + fixed(m.OM));
    }
}

void writeRealCubicRoots(std::ostream& out, const ModelParameters& m) {
    platform::writeLine(out, "  Корни характеристического уравнения вещественные"_cp866);
    platform::writeLine(
        out, "  AL=" + fixed(m.rootA) + "   BT=" + fixed(m.rootB) + "   GM=" + fixed(m.rootC));
    // The time constants are asked for in this branch alone, after CubicCase has settled that the
    // three roots are real; the complex cases print none.
    const std::array<double, 3> t = realTimeConstants(m);
    platform::writeLine(out, "  Постоянные  времени"_cp866);
    platform::writeLine(out,
                        "  T1=" + fixed(t[0]) + "   T2=" + fixed(t[1]) + "   T3=" + fixed(t[2]));
}

// The real cases return early because their line has BT in place of OM; the complex ones break out
// to share the last line. There is no default, so a new CubicCase needs a label here, or it would
// print that last line without a heading.
void writeCubicRoots(std::ostream& out, const ModelParameters& m, CubicCase cubic) {
    switch (cubic) {
        case CubicCase::ThreeReal:
        case CubicCase::Repeated: writeRealCubicRoots(out, m); return;
        // The hyperbolic sine's case and P = 0 end their heading with a blank.
        case CubicCase::ComplexPairPpos:
        case CubicCase::ComplexPairP0:
            platform::writeLine(out, "  Корни характеристического уравнения комплексные "_cp866);
            break;
        case CubicCase::ComplexPairPneg:
            platform::writeLine(out, "  Корни характеристического уравнения комплексные"_cp866);
            break;
    }
    platform::writeLine(
        out, "  AL=" + fixed(m.rootA) + "   OM=" + fixed(m.OM) + "   GM=" + fixed(m.rootC));
}

// Heading 3.1 follows the delay at once here, without the empty line that writeLowerOrderHeading
// puts between them, so that helper cannot replace these lines without changing the protocol.
void writeThirdOrder(std::ostream& out, const ModelParameters& m, CubicCase cubic) {
    platform::writeLine(out);
    platform::writeLine(out, "  3. Расчет параметров модели 3 порядка"_cp866);
    platform::writeLine(out, "  A1=S1   A2=S2  A3=S3 ");
    platform::writeLine(out, delayLine(m.tau));
    platform::writeLine(out, "  3.1 Решение кубического характеристического уравнения "_cp866);
    platform::writeLine(out, "  Вспомогательные переменные "_cp866);
    platform::writeLine(out, "  P=" + fixed(m.P) + "   Q=" + fixed(m.Q) + "   DK3=" + fixed(m.DK3));
    // R and U take no part in the repeated roots nor in P = 0: their line is left out.
    if (cubic != CubicCase::Repeated && cubic != CubicCase::ComplexPairP0) {
        platform::writeLine(out,
                            "  R=" + fixed(m.R) + "    U=" + fixed(m.U) + "    V=" + fixed(m.V));
    }
    writeCubicRoots(out, m, cubic);
}

}  // namespace

void writeModelParameters(std::ostream& out, const ModelParameters& m, int order, CubicCase cubic) {
    switch (order) {
        case 1: writeFirstOrder(out, m); break;
        case 2: writeSecondOrder(out, m); break;
        // An order other than 1 and 2 is written as the third without a check, so the caller must
        // pass 1, 2 or 3.
        default: writeThirdOrder(out, m, cubic); break;
    }
}

}  // namespace firno
