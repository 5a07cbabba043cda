/*
 * Shortens fixed-form numbers: tidyFixed formats the value, then tidyNumber strips that text in
 * place.
 */
#include "platform/text/tidy_number.h"

#include "platform/text/number_format.h"

namespace platform {

void tidyNumber(std::string& s) {
    if (s.find('.') == std::string::npos) return;
    while (s.back() == '0') s.pop_back();
    // The point stops the loop above, so "100.00" loses two zeros and becomes "100".
    if (s.back() == '.') s.pop_back();
    const auto first = s.find_first_of("0123456789-.");
    s.erase(0, first == std::string::npos ? s.size() : first);
}

std::string tidyFixed(long double value, int width, int decimals) {
    std::string s = formatFixed(value, width, decimals);
    tidyNumber(s);
    return s;
}

}  // namespace platform
