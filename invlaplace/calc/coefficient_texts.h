#pragma once
// The coefficient texts the student typed, as the screens keep them between problems.

#include <array>
#include <string>

namespace invlaplace {

// The text of a field nobody has typed into.
inline const std::string kEmptyFieldText = "      ";

// Number of numerator or denominator texts kept (two more than the largest screen needs).
inline constexpr int kCoefficientTextCount = 41;

// What the student typed, after normalisation; numbers are always re-read from these texts.
// Entry k of a list (0-based) belongs to coefficient k.
struct CoefficientTexts {
    std::string mText = kEmptyFieldText;
    std::string nText = kEmptyFieldText;
    std::array<std::string, kCoefficientTextCount> numerator = filled();
    std::array<std::string, kCoefficientTextCount> denominator = filled();

private:
    static std::array<std::string, kCoefficientTextCount> filled() {
        std::array<std::string, kCoefficientTextCount> texts;
        texts.fill(kEmptyFieldText);
        return texts;
    }
};

}  // namespace invlaplace
