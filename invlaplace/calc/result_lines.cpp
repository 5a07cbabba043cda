#include "invlaplace/calc/result_lines.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <complex>
#include <limits>
#include <string_view>

#include "invlaplace/calc/complex_magnitude.h"
#include "platform/text/number_format.h"
#include "platform/text/number_reading.h"
#include "platform/text/tidy_number.h"

namespace invlaplace {
namespace {

constexpr std::size_t termNumberWidth = 7;

// Cutting the fixed form to 7 characters keeps its integer part.
bool integerPartFits(std::string_view fixed) { return fixed.find('.') <= termNumberWidth; }

// "1.2E+07" with one decimal for values whose integer part alone is wider than the number's
// room, "2.756E-06" with three for small ones.
std::string exponentForm(long double x, int decimals) {
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                   std::chars_format::scientific, decimals)
                         .ptr;
    std::string text(buffer.data(), end);
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The significant digits every shown number keeps at least.
constexpr int shownDigits = 4;

long double valueOf(const std::string& text) { return platform::readNumber(text).value; }

// Four decimals keep fewer than four significant digits of x (|x| < 1): 0.00016667 would read
// 0.0002.
bool fixedFormLosesDigits(long double x, const std::string& fixed) {
    return valueOf(fixed) != valueOf(exponentForm(x, shownDigits - 1));
}

// A term, rate or frequency below this fraction of its reference is rounding noise: the real
// part −5e-19 of the poles ±i, the sine coefficient of s/(s²+1).
constexpr long double negligibleFraction = 1e-15L;

// The largest value of ln(t^k·e^(re·t)) over the time a term is seen: up to its peak when it
// decays, over the first 10 time units otherwise.
long double logPeak(int k, long double re) {
    constexpr long double seenTime = 10;
    if (re < 0) return k == 0 ? 0 : k * (std::log(k / -re) - 1);
    return k == 0 ? re * seenTime : k * std::log(seenTime) + re * seenTime;
}

// ln of term j's largest size; −∞ for a zero coefficient.
long double logTermSize(const TimeFunction& function, int j) {
    if (function.coef[j] == 0) return -std::numeric_limits<long double>::infinity();
    return std::log(std::fabs(function.coef[j])) + logPeak(function.power[j], function.re[j]);
}

// The rate or frequency of a term as shown: one that is rounding noise on the pole's magnitude
// is zero.
long double shownPart(long double part, long double poleSize) {
    return std::fabs(part) <= negligibleFraction * poleSize ? 0 : part;
}

void appendPowerOfT(std::string& line, int power) {
    if (power <= 0) return;
    if (power == 1) {
        line += "t ";
        return;
    }
    // Each digit gets its own raising mark, so 12 gives "t^1^2". Two digits at most are written.
    const std::string digits = std::to_string(power);
    line += "t^";
    line += digits[0];
    if (power > 9) {
        line += '^';
        line += digits[1];
    }
}

// The sign of im picks the function: 3 gives "cos(3t)", -3 gives "sin(3t)". Formatting -im anew
// also frees the place the minus took: -12.34567 is cut to "-12.345", but the sine shows
// "12.3457".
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
    if (!integerPartFits(fixed)) return {exponentForm(x, 1), true};
    if (x != 0 && std::fabs(x) < 1 && fixedFormLosesDigits(x, fixed))
        return {exponentForm(x, shownDigits - 1), true};
    std::string text = fixed.substr(0, termNumberWidth);
    platform::tidyNumber(text);
    if (text == "0" || text == "-0") return {"", false};
    if (text == "1") return {"", true};
    if (text == "-1") return {"-", true};
    return {text, true};
}

bool termShown(const TimeFunction& function, int n, int j) {
    const long double own = logTermSize(function, j);
    if (!std::isfinite(own)) return false;
    long double largest = own;
    for (int i = 0; i < n; ++i) largest = std::max(largest, logTermSize(function, i));
    return own >= largest + std::log(negligibleFraction);
}

std::optional<std::vector<std::string>> resultLineParts(const TimeFunction& function, int n,
                                                        int j) {
    if (!termShown(function, n, j)) return std::nullopt;
    const TermNumber coefficient = formatTermNumber(function.coef[j]);
    std::string factor = coefficient.text;
    appendPowerOfT(factor, function.power[j]);
    const long double poleSize =
        magnitude(std::complex<long double>(function.re[j], function.im[j]));
    std::vector<std::string> parts;
    const TermNumber rate = formatTermNumber(shownPart(function.re[j], poleSize));
    std::string exponential = rate.present ? "exp(" + rate.text + "t)" : "";
    std::string oscillation;
    appendOscillation(oscillation, shownPart(function.im[j], poleSize));
    // A bare coefficient of ±1 still has to show its value.
    if (exponential.empty() && oscillation.empty()) {
        if (factor.empty()) factor = "1";
        if (factor == "-") factor = "-1";
    }
    for (std::string* part : {&factor, &exponential, &oscillation}) {
        if (!part->empty()) parts.push_back(std::move(*part));
    }
    return parts;
}

std::optional<std::string> resultLine(const TimeFunction& function, int n, int j) {
    const std::optional<std::vector<std::string>> parts = resultLineParts(function, n, j);
    if (!parts) return std::nullopt;
    std::string line;
    for (const std::string& part : *parts) line += part;
    return line;
}

std::size_t lineCells(std::string_view line) {
    std::size_t cells = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A raising marker and the character it raises take one cell.
        if (line[i] == '^' && i + 1 < line.size()) ++i;
        ++cells;
    }
    return cells;
}

std::vector<std::string> wrapResultLine(const std::vector<std::string>& parts, std::size_t width) {
    std::vector<std::string> rows;
    std::string row;
    for (const std::string& part : parts) {
        if (!row.empty() && lineCells(row) + lineCells(part) > width) {
            rows.push_back(row);
            row.clear();
        }
        row += part;
    }
    if (!row.empty()) rows.push_back(row);
    return rows;
}

std::vector<std::string> resultLines(const TimeFunction& function, int n) {
    std::vector<std::string> lines;
    for (int j = 0; j < n; ++j) {
        if (std::optional<std::string> line = resultLine(function, n, j)) lines.push_back(*line);
    }
    return lines;
}

}  // namespace invlaplace
