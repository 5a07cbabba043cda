/*
 * Models the step response of a second- or third-order lag chain and makes it the current series
 * of the lab. The request is checked and the ordinates are computed into a local array first; the
 * state and the protocol change only after the last check, so a refused request leaves both as
 * they were. Each ordinate comes from the roots -1/T, with the lag formulas themselves left to
 * lagChainStep.
 */
#include "firno/prep/modelling.h"

#include <cmath>
#include <optional>
#include <span>

#include "firno/lab/lag_step_response.h"
#include "firno/lab/series_range.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/number_format.h"
#include "platform/text/number_reading.h"
#include "platform/text/text_lines.h"

namespace firno {

using namespace platform::literals;

namespace {

std::string fixed7(double value) { return platform::formatFixed(value, 7, 4); }

// An order other than 3 is treated as 2, and the third constant is then neither checked nor used.
// The span points into `request` and must not outlive it.
std::span<const int> usedTimeConstants(const LagModelRequest& request) {
    return std::span<const int>(request.timeConstants).first(request.order == 3 ? 3 : 2);
}

std::optional<int> ordinateCount(std::string_view text) {
    const platform::NumberReading reading =
        platform::readNumber(text, platform::DecimalMark::PointOrComma);
    // Whole numbers are told by value, not by spelling: 30.5 is refused because its floor is 30.
    if (!reading.ok || reading.value != std::floor(reading.value)) return std::nullopt;
    // The range is tested before the cast, so the conversion to int cannot overflow.
    if (reading.value < 1 || reading.value > maxOrdinates) return std::nullopt;
    return static_cast<int>(reading.value);
}

std::optional<double> sampleInterval(std::string_view text) {
    const platform::NumberReading reading =
        platform::readNumber(text, platform::DecimalMark::PointOrComma);
    // Converted before the check, so the range is judged on the very number that is returned.
    const auto value = static_cast<double>(reading.value);
    if (!reading.ok || !checkSampleInterval(value).ok()) return std::nullopt;
    return value;
}

void writeModellingLines(std::ostream& protocol, const LagModelRequest& request, int n, double dt) {
    const std::array<int, 3>& t = request.timeConstants;
    platform::writeLine(protocol);
    platform::writeLine(protocol, "   МОДЕЛИРОВАНИЕ :"_cp866);
    platform::writeLine(protocol);
    // Built before the model line but written after it, because the order decides whether T3 is
    // added.
    std::string constants = "   Постоянные времени                : T1 = "_cp866 +
                            std::to_string(t[0]) + " ,T2 = " + std::to_string(t[1]);
    if (request.order == 3) {
        platform::writeLine(protocol, "   Модель - инерционное звено 3-го порядка"_cp866);
        constants += " ,T3 = " + std::to_string(t[2]);
    } else {
        platform::writeLine(protocol, "   Модель - инерционное звено 2-го порядка"_cp866);
    }
    platform::writeLine(protocol, constants);
    platform::writeLine(protocol,
                        "   Коэффициент передачи объекта      : "_cp866 + fixed7(request.gain));
    platform::writeLine(
        protocol, "   Амплитуда входного воздействия    : "_cp866 + fixed7(request.amplitude));
    platform::writeLine(protocol,
                        "   Число ординат (считая с 0)        : "_cp866 + std::to_string(n));
    platform::writeLine(protocol, "   Интервал дискретности             : "_cp866 + fixed7(dt));
}

}  // namespace

// Only the texts are preset; the count and interval in use stay until modelStepResponse accepts a
// request. 30 ordinates at 1.5 run from t = 0 to 43.5.
void presetSeriesSizeTexts(LabState& state) {
    state.ordinateCountText = "30";
    state.sampleIntervalText = "1.5";
}

// Constants 10 and 20 give the roots -0.1 and -0.05. The constants must not be zero, which
// modelStepResponse checks before it calls this. Equal constants give equal roots, a case
// lagChainStep takes as a repeated root.
double modelledOrdinate(const LagModelRequest& request, double t) {
    std::array<double, 3> roots{};
    const std::span<const int> constants = usedTimeConstants(request);
    // The numerator is a double because the constants are ints: -1 / 10 in integers would be 0.
    for (std::size_t m = 0; m < constants.size(); ++m) roots[m] = -1.0 / constants[m];
    return request.gain * request.amplitude *
           lagChainStep(std::span<const double>(roots).first(constants.size()), t);
}

platform::Outcome modelStepResponse(LabState& state, const LagModelRequest& request,
                                    std::ostream& protocol) {
    for (int constant : usedTimeConstants(request)) {
        if (constant <= 0) {
            return platform::Outcome::failure("Постоянные времени должны быть больше нуля"_cp866);
        }
    }
    const std::optional<int> n = ordinateCount(request.ordinateCountText);
    if (!n) return platform::Outcome::failure("Число ординат должно быть целым от 1 до 100"_cp866);
    const std::optional<double> dt = sampleInterval(request.sampleIntervalText);
    // 0 lies outside 1e-6 .. 1e6, so this call yields the range message, for unreadable text as
    // well as for a value out of range.
    if (!dt) return checkSampleInterval(0);
    Ordinates ordinates{};
    // Each time is a product, not a running sum, so rounding does not build up along the series;
    // at 1.5 ordinate 2 stands at t = 3.
    for (int i = 0; i < *n; ++i) ordinates[i] = modelledOrdinate(request, i * *dt);
    // A very large gain or amplitude can push ordinates past the limit, so the results are checked
    // as well as the inputs.
    if (platform::Outcome checked = checkOrdinates(ordinates, *n); !checked.ok()) return checked;

    state.ordinateCountText = request.ordinateCountText;
    state.sampleIntervalText = request.sampleIntervalText;
    state.ordinateCount = *n;
    state.sampleInterval = *dt;
    state.T1 = request.timeConstants[0];
    state.T2 = request.timeConstants[1];
    // A second-order model leaves the T3 of an earlier action in place.
    state.T3 = request.order == 3 ? request.timeConstants[2] : state.T3;
    // Both arrays get the series: experimentalGraphText reads `sourceOrdinates`, writeSeriesFiles
    // reads `ordinates`. Elements from n on keep their old values, so readers must stop at
    // `ordinateCount`.
    for (int i = 0; i < *n; ++i) {
        state.sourceOrdinates[i] = ordinates[i];
        state.ordinates[i] = ordinates[i];
    }
    // Lets writeSeriesFiles accept the series, now that its count, interval and values agree.
    state.dataReady = true;
    writeModellingLines(protocol, request, *n, *dt);
    return platform::Outcome::success();
}

std::string modelGraphTitle(const LagModelRequest& request) {
    const std::array<int, 3>& t = request.timeConstants;
    const std::string gain = platform::formatFixed(request.gain, 5, 2);
    if (request.order == 3) {
        return "Ин. звено 3 порядка ,T1="_cp866 + std::to_string(t[0]) +
               ",T2=" + std::to_string(t[1]) + ",T3=" + std::to_string(t[2]) + ",k=" + gain;
    }
    return "Ин. звено 2 порядка ,T1="_cp866 + std::to_string(t[0]) +
           " ,T2=" + std::to_string(t[1]) + " ,k=" + gain;
}

}  // namespace firno
