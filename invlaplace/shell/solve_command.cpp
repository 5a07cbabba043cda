/*
 * Turns the arguments after --solve into a rational function and optional times, computes the time
 * function and prints it as text. readRequest does all the checking of input and hands back either
 * a complete Request or the message to show, so the computation starts only from admissible
 * degrees and leading coefficients. runSolveCommand then runs the transform, evaluates it at the
 * times and writes terms, formula, check error and values to out, while complaints go to err. The
 * formula and the check error come from the calc code in CP866 and are converted to UTF-8 here.
 */
#include "invlaplace/shell/solve_command.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "invlaplace/calc/input_rules.h"
#include "invlaplace/calc/result_lines.h"
#include "invlaplace/calc/time_function_check.h"
#include "invlaplace/calc/time_function_computation.h"
#include "platform/text/cp866.h"
#include "platform/text/number_reading.h"
#include "platform/text/outcome.h"
#include "platform/text/quoted_word.h"

namespace invlaplace {
namespace {

constexpr int badInput = 2;
constexpr int computationFailed = 1;
// Output is in general form, which drops trailing zeros: 2.5 prints as 2.5, and a third as
// 0.33333333333333333.
constexpr int significantDigits = 17;

const char* const usageText =
    "использование: invlaplace --solve \"ЧИСЛИТЕЛЬ\" \"ЗНАМЕНАТЕЛЬ\" [--at T1,T2,...]\n"
    "  коэффициенты от старшей степени s к младшей, через пробел или запятую";

struct NumberList {
    std::vector<long double> values;
    std::string badToken;  // the first token that is not a number
};

// Splits at runs of blanks, tabs and commas, so "1, 2,,5" gives three tokens and no token is
// empty. The views point into text, which must outlive them.
std::vector<std::string_view> tokens(std::string_view text) {
    std::vector<std::string_view> found;
    std::size_t i = 0;
    while (true) {
        i = text.find_first_not_of(" \t,", i);
        if (i == std::string_view::npos) return found;
        // The last token has no separator behind it; find_first_of then gives npos, and the
        // minimum brings the end back to the text's size. The next search starts there, finds
        // nothing and ends the loop.
        const std::size_t end = std::min(text.find_first_of(" \t,", i), text.size());
        found.push_back(text.substr(i, end - i));
        i = end;
    }
}

// A finite number in full precision: fixed or exponent form, a sign in front allowed. The
// project's reader looks at nothing but the token; the standard from_chars of long double reads
// past the end of some tokens that are not numbers ("III").
std::optional<long double> parseNumber(std::string_view token) {
    const platform::NumberReading reading = platform::readNumber(token);
    // An infinity or NaN is refused even if the reader accepts it, so it is reported like any
    // other token that is not a number.
    if (!reading.ok || !std::isfinite(reading.value)) return std::nullopt;
    return reading.value;
}

// Stops at the first bad token and keeps the values before it: "1 x 3" gives the value 1 and
// badToken "x". Since tokens are not empty, an empty badToken means that the whole text was read.
NumberList parseNumbers(std::string_view text) {
    NumberList list;
    for (std::string_view token : tokens(text)) {
        const std::optional<long double> value = parseNumber(token);
        if (!value) {
            list.badToken = std::string(token);
            return list;
        }
        list.values.push_back(*value);
    }
    return list;
}

std::string significant(long double value) {
    std::array<char, 64> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::general, significantDigits)
                         .ptr;
    // to_chars writes no terminating zero, so the string is built from the two ends. A sign, 17
    // digits, a point and an exponent fit well inside 64 characters.
    return std::string(buffer.data(), end);
}

// A result line as plain text: a run of raised characters is written once after "^"
// ("t^1^2" shows t with a raised 12), trailing blanks are dropped.
std::string plainResultLine(std::string_view line) {
    std::string plain;
    bool raised = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A "^" in the last position has nothing to raise and is copied as an ordinary character.
        if (line[i] == '^' && i + 1 < line.size()) {
            if (!raised) plain += '^';
            plain += line[++i];
            raised = true;
        } else {
            plain += line[i];
            raised = false;
        }
    }
    // For a line of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // whole line is erased.
    plain.erase(plain.find_last_not_of(' ') + 1);
    // Converted last, because the loop takes one byte as one character, which holds in CP866 but
    // not in UTF-8.
    return platform::cp866ToUtf8(plain);
}

std::string checkText(long double error) { return platform::cp866ToUtf8(checkErrorText(error)); }

std::string faultText(FloatingPointFault fault) {
    switch (fault) {
        case FloatingPointFault::DivisionByZero: return "деление на ноль";
        case FloatingPointFault::Overflow: return "переполнение";
        case FloatingPointFault::InvalidOperation: return "недопустимая операция";
        case FloatingPointFault::None: break;
    }
    return "";
}

void reportFault(FloatingPointFault fault, std::ostream& err) {
    err << "Ошибка счета " << runTimeErrorNumber(fault) << " (" << faultText(fault)
        << "). Вероятная причина - неправильные исходные данные задачи.\n";
}

// times stays empty without --at; the coefficients in problem run from the highest power of s
// down.
struct Request {
    RationalFunction problem;
    std::vector<long double> times;
};

// The problem and the times, or what is wrong with them (UTF-8, for standard error).
platform::Result<Request> readRequest(std::span<const std::string_view> args) {
    // The size is tested first, so args[2] is read only when it exists.
    const bool withTimes = args.size() == 4 && args[2] == "--at";
    if (args.size() != 2 && !withTimes) return platform::Outcome::failure(usageText);
    const NumberList numerator = parseNumbers(args[0]);
    const NumberList denominator = parseNumbers(args[1]);
    const NumberList times = withTimes ? parseNumbers(args[3]) : NumberList{};
    // Bad tokens are reported before empty lists: "x 1" leaves no values at all, and the emptiness
    // checks below would otherwise say that there are no coefficients.
    for (const auto& [list, what] :
         {std::pair{&numerator, "числителе"}, std::pair{&denominator, "знаменателе"},
          std::pair{&times, "списке моментов времени"}}) {
        if (!list->badToken.empty()) {
            return platform::Outcome::failure(std::string("В ") + what +
                                              " не число: " + platform::quotedWord(list->badToken));
        }
    }
    if (withTimes && times.values.empty()) {
        return platform::Outcome::failure("После --at нет ни одного момента времени");
    }
    // The transform gives f only for t >= 0.
    for (long double t : times.values) {
        // Minus zero is not less than zero, so "-0" is accepted as a time.
        if (t < 0) {
            return platform::Outcome::failure("Момент времени " + significant(t) +
                                              " меньше нуля: функция определена только при t >= 0");
        }
    }
    if (numerator.values.empty() || denominator.values.empty()) {
        return platform::Outcome::failure(
            std::string(numerator.values.empty() ? "В числителе" : "В знаменателе") +
            " нет ни одного коэффициента");
    }
    // The degree is one less than the number of coefficients: "1 2 5" is s² + 2s + 5, degree 2.
    // Leading zeros count too, and are refused below by the check of a0 and b0.
    const long double m = static_cast<long double>(numerator.values.size()) - 1;
    const long double n = static_cast<long double>(denominator.values.size()) - 1;
    // Must come before the narrowing to int16_t and the copies below, which check no bounds
    // themselves.
    if (!degreesAdmissible(m, n)) {
        std::ostringstream message;
        message << "Степени не годятся: числитель степени " << m << ", знаменатель степени " << n
                << "; нужно m < n ≤ 20 (коэффициентов в числителе от 1, в знаменателе от 2 до 21)";
        return platform::Outcome::failure(message.str());
    }
    if (!leadingCoefficientsAdmissible(numerator.values[0], denominator.values[0])) {
        return platform::Outcome::failure(
            "Коэффициенты a0 и b0 должны быть ненулевыми ! (по модулю не меньше 0.00001)");
    }
    Request request;
    request.problem.m = static_cast<std::int16_t>(m);
    request.problem.n = static_cast<std::int16_t>(n);
    std::copy(numerator.values.begin(), numerator.values.end(), request.problem.a.begin());
    std::copy(denominator.values.begin(), denominator.values.end(), request.problem.b.begin());
    request.times = times.values;
    return request;
}

}  // namespace

// Bad input, a floating-point fault and a degenerate system each end the run before anything is
// written to out. A result that merely misses the tolerance is still printed in full, and only
// then reported with status 1.
int runSolveCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    const platform::Result<Request> read = readRequest(args);
    if (!read.ok()) {
        err << read.message() << '\n';
        return badInput;
    }
    const Request& request = read.value();
    const int n = request.problem.n;
    const InverseTransform result = computeTimeFunction(request.problem);
    if (result.fault != FloatingPointFault::None) {
        reportFault(result.fault, err);
        return computationFailed;
    }
    if (result.failed) {
        err << "Счет не удался: система уравнений для коэффициентов функции вырождена.\n";
        return computationFailed;
    }
    const bool accurate = result.accurate();
    const TimeFunction& function = result.function;
    // All values are computed before the first output, so a fault at the last time leaves no
    // half-written result in out.
    std::vector<long double> values;
    for (long double t : request.times) {
        const CheckedValue value = evaluateResult(function, result.precise, n, t, false);
        if (value.fault != FloatingPointFault::None) {
            reportFault(value.fault, err);
            return computationFailed;
        }
        values.push_back(value.value);
    }
    // One line per term, n in all: coefficient, real part, imaginary part and power.
    for (int j = 0; j < n; ++j) {
        out << significant(function.coef[j]) << ' ' << significant(function.re[j]) << ' '
            << significant(function.im[j]) << ' ' << function.power[j] << '\n';
    }
    out << "f(t) =\n";
    for (const std::string& line : resultLines(function, n)) out << plainResultLine(line) << '\n';
    out << "check " << checkText(result.checkError) << '\n';
    for (std::size_t i = 0; i < values.size(); ++i) {
        out << significant(request.times[i]) << ' ' << significant(values[i]) << '\n';
    }
    // Only a notice: the result passed its check, so the status stays 0.
    if (accurate && result.precise) {
        err << "Формула неточна: слагаемые сокращаются; значения вычислены с учетверенной "
               "точностью.\n";
    }
    if (!accurate) {
        err << "Результат неточен: проверка нашла погрешность " << checkText(result.checkError)
            << " (больше " << checkText(checkTolerance) << ").\n";
        return computationFailed;
    }
    return 0;
}

}  // namespace invlaplace
