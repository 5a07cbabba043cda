#pragma once
// The text of a number being typed: digits (at most eight characters before a digit is
// refused), one decimal point anywhere, a minus sign only first.

#include <string>

namespace phaseplane {

class NumberEntry {
public:
    static constexpr std::size_t maxLengthForDigits = 8;

    // Appends the character if the rules allow it (a comma as the point); returns whether it
    // was appended.
    bool type(char c);
    // Removes the last character; returns whether there was one.
    bool erase();

    const std::string& text() const { return text_; }
    // The number the text reads as; an empty or incomplete text ("-", ".") reads as 0.
    double value() const;

private:
    std::string text_;
    bool pointAllowed_ = true;
};

}  // namespace phaseplane
