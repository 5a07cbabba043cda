#pragma once
// Short texts for numbers written in a fixed form: "   12.500" becomes "12.5".

#include <string>

namespace platform {

// Drops the trailing zeros after the point, a point left last, and the blanks in front. A text
// without a point is left as it is (leading blanks included): the zeros of an integer are
// digits.
void tidyNumber(std::string& s);

// The value in the fixed form of the width with the decimals (formatFixed), then tidied.
std::string tidyFixed(long double value, int width, int decimals);

}  // namespace platform
