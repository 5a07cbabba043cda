/*
 * Filters a number's text key by key as it is typed, and converts it to a double only on request.
 */
#include "phaseplane/kit/number_entry.h"

#include "platform/text/number_reading.h"

#include <cmath>

namespace phaseplane {

bool NumberEntry::type(char c) {
    // A decimal comma, as students write it, is the point.
    if (c == ',') c = '.';
    // The length limit applies to digits alone and is tested before appending: after 12345678
    // another digit is refused, but a point still goes in as the ninth character.
    const bool accepted = (c >= '0' && c <= '9' && text_.size() < maxLengthForDigits) ||
                          (c == '.' && pointAllowed_) || (c == '-' && text_.empty());
    if (!accepted) return false;
    if (c == '.') pointAllowed_ = false;
    text_.push_back(c);
    return true;
}

bool NumberEntry::erase() {
    if (text_.empty()) return false;
    if (text_.back() == '.') pointAllowed_ = true;
    text_.pop_back();
    return true;
}

double NumberEntry::value() const {
    const platform::NumberReading reading = platform::readNumber(text_);
    if (!reading.ok || !std::isfinite(double(reading.value))) return 0;
    return double(reading.value);
}

}  // namespace phaseplane
