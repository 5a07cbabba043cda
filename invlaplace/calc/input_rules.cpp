/*
 * Decides whether the typed degrees and coefficients make a problem. The degrees from
 * acceptDegrees set how many fields coefficientFields hands out and acceptCoefficients expects
 * back. Stored texts change only after every test has passed, so a refused entry leaves the
 * earlier ones as they were.
 */
#include "invlaplace/calc/input_rules.h"

#include <cmath>

#include "invlaplace/calc/number_text.h"

namespace invlaplace {
namespace {

// The value of a degree text truncated toward zero, or nothing when it is not a number.
std::optional<long double> degreeValue(std::string_view text) {
    const NumberText reading = readNumberText(text);
    if (reading.errorPosition != 0) return std::nullopt;
    // 2.9 counts as 2, and -0.5 becomes -0, which still passes as a degree m of 0.
    return std::trunc(reading.value);
}

}  // namespace

bool degreesAdmissible(long double m, long double n) {
    // A NaN fails every comparison and an infinity fails one of the bounds, so both are refused.
    return n >= 1 && n <= maxDegree && m >= 0 && m < n;
}

bool leadingCoefficientsAdmissible(long double a0, long double b0) {
    return std::fabs(a0) >= leadingCoefficientMinimum && std::fabs(b0) >= leadingCoefficientMinimum;
}

std::optional<Degrees> acceptDegrees(std::string_view mText, std::string_view nText,
                                     CoefficientTexts& texts) {
    const std::optional<long double> n = degreeValue(nText);
    // m is not read yet; 0 stands in for it because it suits every admissible n, which leaves only
    // the range of n to test.
    if (!n || !degreesAdmissible(0, *n)) return std::nullopt;
    const std::optional<long double> m = degreeValue(mText);
    if (!m || !degreesAdmissible(*m, *n)) return std::nullopt;
    texts.mText = std::string(mText);
    texts.nText = std::string(nText);
    // The casts cannot overflow, since the range test has already bounded both values.
    return Degrees{static_cast<std::int16_t>(*m), static_cast<std::int16_t>(*n)};
}

// The degrees must have been accepted before, as they serve directly as bounds into the text
// arrays.
std::vector<std::string> coefficientFields(const CoefficientTexts& texts, Degrees degrees) {
    std::vector<std::string> fields(texts.numerator.begin(),
                                    texts.numerator.begin() + degrees.m + 1);
    fields.insert(fields.end(), texts.denominator.begin(),
                  texts.denominator.begin() + degrees.n + 1);
    return fields;
}

std::optional<RationalFunction> acceptCoefficients(std::span<const std::string> fields,
                                                   Degrees degrees, CoefficientTexts& texts) {
    const std::size_t numeratorCount = degrees.m + 1;
    if (fields.size() != numeratorCount + degrees.n + 1) return std::nullopt;
    RationalFunction problem;
    problem.m = degrees.m;
    problem.n = degrees.n;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const NumberText reading = readNumberText(fields[k]);
        if (reading.errorPosition != 0) return std::nullopt;
        // With m = 1 and n = 2 there are five fields: 0 and 1 go to a[0] and a[1], 2 to 4 go to
        // b[0] to b[2].
        if (k < numeratorCount) {
            problem.a[k] = reading.value;
        } else {
            problem.b[k - numeratorCount] = reading.value;
        }
    }
    if (!leadingCoefficientsAdmissible(problem.a[0], problem.b[0])) return std::nullopt;
    // Starting from a fresh object keeps texts of an earlier problem of higher degree from
    // surviving; the degree texts are not among the fields and are carried over.
    CoefficientTexts accepted;
    accepted.mText = texts.mText;
    accepted.nText = texts.nText;
    std::copy(fields.begin(), fields.begin() + numeratorCount, accepted.numerator.begin());
    std::copy(fields.begin() + numeratorCount, fields.end(), accepted.denominator.begin());
    texts = accepted;
    return problem;
}

}  // namespace invlaplace
