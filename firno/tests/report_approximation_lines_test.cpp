// Lines of the approximation's protocol section written from the identification's numbers: the
// roots of section 3 and the table of a model's fit.

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "firno/ident/lower_order_parameters.h"
#include "firno/ident/third_order_parameters.h"
#include "firno/report/model_parameters_lines.h"
#include "firno/report/result_table.h"
#include "platform/testing/case_name.h"
#include "platform/text/cp866.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/text_lines.h"

namespace firno {
namespace {

using namespace platform::literals;

// Solves second and third order models from given areas, prints them to a string and looks for the
// expected lines. The areas are the coefficients of S3·p³ + S2·p² + S1·p + 1, so each expected
// root can be worked out by hand. The solver must run before the writer, which prints the roots it
// left in the parameters and, for the third order, takes the CubicCase it returned. The last tests
// print a fit's error figures and table from errors set by hand.
ModelParameters areas(double s1, double s2, double s3 = 0) {
    ModelParameters m;
    m.S1 = s1;
    m.S2 = s2;
    m.S3 = s3;
    return m;
}

// A second order model has no cubic to classify, so a fixed case is handed to the writer.
std::string secondOrderLines(double s1, double s2) {
    ModelParameters m = areas(s1, s2);
    solveSecondOrder(m);
    std::ostringstream out;
    writeModelParameters(out, m, 2, CubicCase::ThreeReal);
    return out.str();
}

std::string thirdOrderLines(double s1, double s2, double s3) {
    ModelParameters m = areas(s1, s2, s3);
    const CubicCase cubic = solveThirdOrder(m);
    std::ostringstream out;
    writeModelParameters(out, m, 3, cubic);
    return out.str();
}

// Areas 3 and 2 give 2p² + 3p + 1 with the roots -0.5 and -1. Areas 2 and 2 give the discriminant
// 4 - 8 = -4, so the roots are -0.5 ± 0.5i, printed as Al and OM.
TEST(ModelParameterLinesTest, RealAndComplexRootsOfTheSecondOrder) {
    EXPECT_NE(secondOrderLines(3, 2).find("  Al=-0.500   BT=-1.000\r\n"), std::string::npos);
    const std::string complex = secondOrderLines(2, 2);
    EXPECT_NE(complex.find("  Al=-0.500   OM= 0.500\r\n"), std::string::npos);
    EXPECT_NE(complex.find("DK2= 4.000\r\n"), std::string::npos);
}

// 6p³ + 11p² + 6p + 1 is (p + 1)(3p + 1)(2p + 1). Its roots are -1, -1/3 and -1/2, and each time
// constant is minus the reciprocal of the root in the same place: 1, 3 and 2.
TEST(ModelParameterLinesTest, ThreeLagsWithTheirTimeConstants) {
    const std::string text = thirdOrderLines(6, 11, 6);
    EXPECT_NE(text.find("  AL=-1.000   BT=-0.333   GM=-0.500\r\n"), std::string::npos);
    EXPECT_NE(text.find("  T1= 1.000   T2= 3.000   T3= 2.000\r\n"), std::string::npos);
    EXPECT_NE(text.find("  R="), std::string::npos);
}

// The heading of the roots tells the solution apart, down to the trailing blank of the case P > 0.
struct RootHeading {
    double s1, s2, s3;
    const char* heading;  // UTF-8
};

class CubicHeadingTest : public ::testing::TestWithParam<RootHeading> {};

TEST_P(CubicHeadingTest, NamesTheKindOfRoots) {
    const RootHeading c = GetParam();
    // The line ends on both sides make the match exact. Without them a heading lacking its
    // trailing blank would also be found inside one that has it.
    const std::string line = "\r\n" + platform::utf8ToCp866(c.heading) + "\r\n  AL=";
    EXPECT_NE(thirdOrderLines(c.s1, c.s2, c.s3).find(line), std::string::npos) << c.heading;
}

// Dividing by S3 gives p³ + a·p² + b·p + c, and P has the sign of b - a²/3. For 2, 2, 1 that is 2
// - 4/3, above zero; for 17, 96, 80 it is 0.2125 - 0.48, below zero; for 2, 3, 1.5 it is 4/3 -
// 4/3.
INSTANTIATE_TEST_SUITE_P(
    Cases, CubicHeadingTest,
    ::testing::Values(RootHeading{6, 11, 6, "  Корни характеристического уравнения вещественные"},
                      RootHeading{2, 2, 1, "  Корни характеристического уравнения комплексные "},
                      RootHeading{17, 96, 80, "  Корни характеристического уравнения комплексные"},
                      RootHeading{2, 3, 1.5, "  Корни характеристического уравнения комплексные "}),
    [](const auto& info) { return platform::testing::caseName(info.index, ""); });  // P = 0

// Areas 3, 3, 1 give (p + 1)³, a root of -1 three times over.
TEST(ModelParameterLinesTest, RepeatedRootsAndPZeroPrintNoAuxiliaryLine) {
    const std::string repeated = thirdOrderLines(3, 3, 1);
    EXPECT_EQ(repeated.find("  R="), std::string::npos);
    EXPECT_NE(repeated.find("  AL=-1.000   BT=-1.000   GM=-1.000\r\n"), std::string::npos);
    EXPECT_EQ(thirdOrderLines(2, 3, 1.5).find("  R="), std::string::npos);
}

// Fills the errors from index 0; the other fields of the fit keep their defaults.
ModelFit withErrors(const std::vector<double>& errors) {
    ModelFit fit;
    int i = 0;
    for (double e : errors) fit.approximationErrors[i++] = e;
    return fit;
}

TEST(ResultTableTest, APerfectModel) {
    std::ostringstream out;
    writeResultTable(out, withErrors({0, 0}), 2, 1.0);
    const std::vector<std::string> lines = platform::splitLines(out.str());
    EXPECT_EQ(lines[0], "  Математическое ожидание "_cp866 + "0.00000000");
    EXPECT_EQ(lines[1], "  Среднеквадратическое отклонение "_cp866 + "0.000");
    EXPECT_EQ(lines[2], "  Максимальная ошибка аппроксимации "_cp866 + "0.000");
    // Eight lines stand before the rows, then come two rows and one line more.
    EXPECT_EQ(lines.size(), 4u + 4 + 2 + 1);
}

// Times are the row number by 12.5. The third ordinate is not set and prints as zero, and the
// error -0.0004 rounds to 0.000 without a minus sign.
TEST(ResultTableTest, RowsKeepTheirColumnsForSignedValues) {
    ModelFit fit = withErrors({0.25, -0.125, -0.0004});
    fit.computedOrdinates[0] = -0.5;
    fit.computedOrdinates[1] = 1.0;
    std::ostringstream out;
    writeResultTable(out, fit, 3, 12.5);
    const std::vector<std::string> lines = platform::splitLines(out.str());
    EXPECT_EQ(lines[8], "    │     0     │     0.000     │   -0.500   │   0.250     │"_cp866);
    EXPECT_EQ(lines[9], "    │     1     │     12.500    │    1.000   │  -0.125     │"_cp866);
    EXPECT_EQ(lines[10], "    │     2     │     25.000    │    0.000   │   0.000     │"_cp866);
}

}  // namespace
}  // namespace firno
