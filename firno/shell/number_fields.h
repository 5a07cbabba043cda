#pragma once
// The number fields of the lab's dialogs: what each reads from its text (a decimal comma as the
// point) and the message that refuses a text it cannot use, checked where it is typed.

#include <optional>
#include <string>
#include <string_view>

namespace firno {

// The value of a typed number, a point or a comma before its fraction; none when it is no
// number or beyond the range of double.
std::optional<double> fieldNumber(std::string_view text);

// Each is empty for a good text, otherwise the message (CP866) that refuses it.
std::string sampleIntervalRefusal(std::string_view text);
std::string ordinateRefusal(std::string_view text, int index);
std::string varianceRefusal(std::string_view text);
std::string autoregressionRefusal(std::string_view text);
// A time constant of the modelling outside 1..100.
std::string timeConstantRefusal();

}  // namespace firno
