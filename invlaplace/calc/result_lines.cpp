#include "invlaplace/calc/result_lines.h"

#include <array>
#include <cctype>
#include <charconv>
#include <string_view>

#include "platform/text/float_chars.h"
#include "platform/text/number_format.h"
#include "platform/text/tidy_number.h"

namespace invlaplace {
namespace {

constexpr std::size_t termNumberWidth = 7;

// Cutting the fixed form to 7 characters keeps its integer part.
bool integerPartFits(std::string_view fixed) { return fixed.find('.') <= termNumberWidth; }

// "1.2E+07": for values whose integer part alone is wider than the number's room.
std::string exponentForm(long double x) {
    std::string text = platform::longDoubleChars(x, std::chars_format::scientific, 1);
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

void appendPowerOfT(std::string& line, int power) {
    if (power <= 0) return;
    if (power == 1) {
        line += "t ";
        return;
    }
    const std::string digits = std::to_string(power);
    line += "t^";
    line += digits[0];
    if (power > 9) {
        line += '^';
        line += digits[1];
    }
}

void appendOscillation(std::string& line, long double im) {
    const TermNumber frequency = formatTermNumber(im);
    if (!frequency.present) return;
    if (!frequency.text.empty() && frequency.text[0] == '-') {
        line += "sin(" + formatTermNumber(-im).text + "t)";
    } else {
        line += "cos(" + frequency.text + "t)";
    }
}

}  // namespace

TermNumber formatTermNumber(long double x) {
    const std::string fixed = platform::formatFixed(x, 0, 4);
    if (!integerPartFits(fixed)) return {exponentForm(x), true};
    std::string text = fixed.substr(0, termNumberWidth);
    platform::tidyNumber(text);
    if (text == "0" || text == "-0") return {"", false};
    if (text == "1") return {"", true};
    if (text == "-1") return {"-", true};
    return {text, true};
}

std::optional<std::string> resultLine(const TimeFunction& function, int j) {
    const TermNumber coefficient = formatTermNumber(function.coef[j]);
    if (!coefficient.present) return std::nullopt;
    std::string line = coefficient.text;
    appendPowerOfT(line, function.power[j]);
    const TermNumber rate = formatTermNumber(function.re[j]);
    if (rate.present) line += "exp(" + rate.text + "t)";
    appendOscillation(line, function.im[j]);
    // A bare coefficient of ±1 still has to show its value.
    if (line.empty()) line = "1";
    if (line == "-") line = "-1";
    return line;
}

std::vector<std::string> resultLines(const TimeFunction& function, int n) {
    std::vector<std::string> lines;
    for (int j = 0; j < n; ++j) {
        if (std::optional<std::string> line = resultLine(function, j)) lines.push_back(*line);
    }
    return lines;
}

}  // namespace invlaplace
