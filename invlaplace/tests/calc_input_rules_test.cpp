/*
 * Checks the rules that turn typed field texts into degrees and coefficients. The coefficient
 * fields form one flat list, the numerator's m + 1 texts followed by the denominator's n + 1.
 * CoefficientTexts holds what was typed, and the tests pin down that acceptance updates it while a
 * refusal leaves it as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "invlaplace/calc/input_rules.h"
#include "platform/testing/case_name.h"

namespace invlaplace {
namespace {

// A refused row has 0 for both expected degrees, which are then not compared.
struct DegreeCase {
    std::string m, n;
    bool accepted;
    int expectedM, expectedN;
};

class AcceptDegrees : public testing::TestWithParam<DegreeCase> {};

TEST_P(AcceptDegrees, TruncatesAndChecksTheRange) {
    const DegreeCase& c = GetParam();
    CoefficientTexts texts;
    const std::optional<Degrees> degrees = acceptDegrees(c.m, c.n, texts);
    // Fatal on a mismatch, because the lines below dereference the optional.
    ASSERT_EQ(degrees.has_value(), c.accepted) << c.m << " / " << c.n;
    if (!c.accepted) {
        EXPECT_EQ(texts.mText, emptyFieldText);
        return;
    }
    EXPECT_EQ(degrees->m, c.expectedM);
    EXPECT_EQ(degrees->n, c.expectedN);
    // The text is kept as typed, not as truncated: "2.9" stays although the degree is 2.
    EXPECT_EQ(texts.mText, c.m);
    EXPECT_EQ(texts.nText, c.n);
}

// Accepted: 2.9 cut to 2, minus zero, an empty text read as 0, and the largest pair 19 and 20.
// Refused: m not below n (0/0, 2/2), n above 20, a negative m, and a lone "-", which is no number.
INSTANTIATE_TEST_SUITE_P(
    Cases, AcceptDegrees,
    testing::Values(DegreeCase{"1", "2.9", true, 1, 2}, DegreeCase{"-0", "1", true, 0, 1},
                    DegreeCase{"", "3", true, 0, 3}, DegreeCase{"19", "20", true, 19, 20},
                    DegreeCase{"0", "0", false, 0, 0}, DegreeCase{"0", "21", false, 0, 0},
                    DegreeCase{"2", "2", false, 0, 0}, DegreeCase{"-1", "2", false, 0, 0},
                    DegreeCase{"0", "-", false, 0, 0}),
    [](const auto& info) {
        return platform::testing::caseName(info.index, "m " + info.param.m + " n " + info.param.n);
    });

std::vector<std::string> fields(std::initializer_list<const char*> texts) {
    return std::vector<std::string>(texts.begin(), texts.end());
}

TEST(AcceptCoefficients, ReadsTheFieldsAndKeepsTheirTexts) {
    CoefficientTexts texts;
    // With m = 1 only entries 0 and 1 are in use, so this text must be gone after acceptance.
    texts.numerator[5] = "9       ";
    const std::vector<std::string> typed =
        fields({"1       ", "      ", "1       ", "3       ", "2.5     "});
    const std::optional<RationalFunction> problem = acceptCoefficients(typed, {1, 2}, texts);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->m, 1);
    EXPECT_EQ(problem->n, 2);
    EXPECT_EQ(problem->a[0], 1);
    EXPECT_EQ(problem->a[1], 0);  // an empty field other than a0 counts as 0
    EXPECT_EQ(problem->b[2], 2.5L);
    EXPECT_EQ(texts.numerator[1], "      ");
    EXPECT_EQ(texts.denominator[2], "2.5     ");
    EXPECT_EQ(texts.numerator[5], emptyFieldText);  // entries beyond the problem are emptied
    EXPECT_EQ(coefficientFields(texts, {1, 2}), typed);
}

// Degrees {0, 1} take three fields: a0, b0, b1. First a0 is zero, then b0 is 0.000009 in size,
// just under the limit of 0.00001.
TEST(AcceptCoefficients, RefusesAZeroLeadingCoefficientAndKeepsTheTexts) {
    CoefficientTexts texts;
    texts.numerator[0] = "4       ";
    EXPECT_FALSE(acceptCoefficients(fields({"0       ", "1       ", "1       "}), {0, 1}, texts));
    EXPECT_FALSE(acceptCoefficients(fields({"1       ", "-0.000009", "1       "}), {0, 1}, texts));
    EXPECT_EQ(texts.numerator[0], "4       ");
}

TEST(AcceptCoefficients, RefusesFieldsThatAreNotNumbersOrMiscounted) {
    CoefficientTexts texts;
    EXPECT_FALSE(acceptCoefficients(fields({"1", "1-", "1"}), {0, 1}, texts));
    // Two fields where m + n + 2 = 3 are needed.
    EXPECT_FALSE(acceptCoefficients(fields({"1", "1"}), {0, 1}, texts));
}

// 20 numerator fields and 21 denominator fields.
TEST(CoefficientFields, LargestLayoutHasFortyOneFields) {
    const CoefficientTexts texts;
    const std::vector<std::string> all = coefficientFields(texts, {19, 20});
    EXPECT_EQ(all.size(), 41u);
    EXPECT_EQ(all.front(), emptyFieldText);
}

// The limit itself is admissible with either sign; 0.0000099 falls short of it.
TEST(LeadingCoefficients, AreComparedByAbsoluteValue) {
    EXPECT_TRUE(leadingCoefficientsAdmissible(-0.00001L, 0.00001L));
    EXPECT_FALSE(leadingCoefficientsAdmissible(1, -0.0000099L));
}

}  // namespace
}  // namespace invlaplace
