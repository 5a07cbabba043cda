#pragma once
// The coefficient texts the student typed, as the screens keep them between problems.

#include <array>
#include <string>

namespace invlaplace {

// The text of a field nobody has typed into.
inline const std::string emptyFieldText = "      ";

// Number of numerator or denominator texts kept (two more than the largest screen needs).
inline constexpr int coefficientTextCount = 41;

// What the student typed, after normalisation; numbers are always re-read from these texts.
// Entry k of a list (0-based) belongs to coefficient k.
struct CoefficientTexts {
    std::string mText = emptyFieldText;
    std::string nText = emptyFieldText;
    std::array<std::string, coefficientTextCount> numerator = filled();
    std::array<std::string, coefficientTextCount> denominator = filled();

private:
    static std::array<std::string, coefficientTextCount> filled() {
        std::array<std::string, coefficientTextCount> texts;
        texts.fill(emptyFieldText);
        return texts;
    }
};

}  // namespace invlaplace
