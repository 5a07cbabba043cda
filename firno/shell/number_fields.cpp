/*
 * Turns the text of a dialog field into a number or into a ready CP866 refusal. The functions that
 * take a text parse it through fieldNumber first, so a text that is no number gets its own message
 * before a range check is tried.
 */
#include "firno/shell/number_fields.h"

#include <cmath>

#include "firno/lab/series_range.h"
#include "firno/prep/noise.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/number_reading.h"

namespace firno {

using namespace platform::literals;

std::optional<double> fieldNumber(std::string_view text) {
    const platform::NumberReading reading =
        platform::readNumber(text, platform::DecimalMark::PointOrComma);
    const auto value = static_cast<double>(reading.value);
    // The test is made on the converted value, so a number too large for double, which becomes
    // infinite, is refused as well.
    if (!reading.ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string sampleIntervalRefusal(std::string_view text) {
    const std::optional<double> value = fieldNumber(text);
    if (!value) return "Интервал дискретности должен быть числом"_cp866;
    const platform::Outcome checked = checkSampleInterval(*value);
    return checked.ok() ? std::string() : checked.message();
}

std::string ordinateRefusal(std::string_view text, int index) {
    const std::optional<double> value = fieldNumber(text);
    if (!value) return "Ордината должна быть числом"_cp866;
    const platform::Outcome checked = checkOrdinate(*value, index);
    return checked.ok() ? std::string() : checked.message();
}

std::string varianceRefusal(std::string_view text) {
    const std::optional<double> value = fieldNumber(text);
    if (!value) return "Дисперсия шума должна быть числом"_cp866;
    // Zero passes; -0.5 gets this message.
    if (*value < 0) return "Дисперсия шума не может быть отрицательной"_cp866;
    return {};
}

std::string autoregressionRefusal(std::string_view text) {
    const std::optional<double> value = fieldNumber(text);
    if (!value) return "Коэффициент авторегрессии должен быть числом"_cp866;
    // The range check already returns its message as a string, empty when the coefficient is
    // accepted.
    return autoregressionRangeRefusal(*value);
}

std::string timeConstantRefusal() { return "Постоянные времени должны быть от 1 до 100"_cp866; }

}  // namespace firno
