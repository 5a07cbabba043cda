/*
 * Adds random noise to the series of ordinates and records the run in the protocol. A run goes
 * through addNoise: it checks the request, works on copies of the state's two arrays, lets
 * applyNoise draw and add the noise, checks the result, and only then stores the copies and writes
 * the lines. Randomness comes from the caller's generator alone, twelve draws for an ordinate, so
 * the seed and the draws made before decide the noise.
 */
#include "firno/prep/noise.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "firno/lab/file_names.h"
#include "firno/lab/series_range.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/number_format.h"
#include "platform/text/text_lines.h"

namespace firno {

using namespace platform::literals;

namespace {

// The engine yields whole numbers from 0 to 2^32 - 1, and dividing by 2^32 is exact in a double,
// so 1 is never reached.
double uniform(std::mt19937& generator) {
    return generator() / 4294967296.0;  // [0, 1)
}

void writeNoiseLines(std::ostream& protocol, const LabState& state, const NoiseRequest& request) {
    platform::writeLine(protocol);
    platform::writeLine(protocol, "   ЗАШУМЛЕНИЕ :"_cp866);
    platform::writeLine(protocol);
    platform::writeLine(
        protocol, "   Исходные данные находятся в файле : "_cp866 + quotedName(state.dataFileName));
    platform::writeLine(protocol, "   Характер шума - "_cp866 + noiseKindText(request.kind));
    platform::writeLine(protocol, "   Дисперсия шума                    :"_cp866 +
                                      platform::formatFixed(request.variance, 7, 4));
    if (request.kind == NoiseKind::Autoregressive) {
        platform::writeLine(protocol, "   Коэффициент авторегрессии         :"_cp866 +
                                          platform::formatFixed(request.autoregression, 7, 4));
    }
}

}  // namespace

std::string noiseKindText(NoiseKind kind) {
    switch (kind) {
        case NoiseKind::AdditiveWhite: return "аддитивный белый шум"_cp866;
        case NoiseKind::MultiplicativeWhite: return "мультипликативный белый шум"_cp866;
        case NoiseKind::Autoregressive: return "аддитивный шум с авторегрессией"_cp866;
    }
    return {};
}

void applyNoise(Ordinates& ordinates, Ordinates& noise, int n, const NoiseRequest& request,
                std::mt19937& generator) {
    const double s = std::sqrt(request.variance);
    for (int i = 0; i < n; ++i) {
        const double e = standardNormal(generator);
        // With zero variance the series stays as it was, and so does `noise`, even for the
        // autoregressive kind.
        if (request.variance == 0) continue;  // the numbers are drawn all the same
        switch (request.kind) {
            case NoiseKind::AdditiveWhite: ordinates[i] += s * e; break;
            case NoiseKind::MultiplicativeWhite: ordinates[i] *= 1 + s * e; break;
            case NoiseKind::Autoregressive:
                // The previous value comes in with its sign turned: with s = 0.1, a = 0.5 and e =
                // 1 twice, noise[0] = 0.1 and noise[1] = 0.1 - 0.05 = 0.05.
                noise[i] = i == 0 ? s * e : s * e + request.autoregression * -noise[i - 1];
                ordinates[i] += noise[i];
                break;
        }
    }
}

std::string autoregressionRangeRefusal(double autoregression) {
    // NaN fails this comparison too, so it is refused.
    if (std::abs(autoregression) < 1) return {};
    return "Коэффициент авторегрессии должен быть больше -1 и меньше 1"_cp866;
}

double standardNormal(std::mt19937& generator) {
    double sum = 0;
    // A uniform number less 0.5 has mean 0 and variance 1/12, so twelve of them sum to mean 0 and
    // variance 1; the result cannot leave -6..6.
    for (int j = 0; j < 12; ++j) sum += uniform(generator) - 0.5;
    return sum;
}

platform::Outcome addNoise(LabState& state, const NoiseRequest& request, std::mt19937& generator,
                           std::ostream& protocol) {
    // The negated >= refuses NaN as well; infinity needs the second test.
    if (!(request.variance >= 0) || !std::isfinite(request.variance)) {
        return platform::Outcome::failure("Дисперсия шума не может быть отрицательной"_cp866);
    }
    if (request.kind == NoiseKind::Autoregressive) {
        if (std::string refusal = autoregressionRangeRefusal(request.autoregression);
            !refusal.empty()) {
            return platform::Outcome::failure(std::move(refusal));
        }
    }
    const int n = state.ordinateCount;
    // Work on copies, so that a refusal after the drawing leaves the state alone; the generator
    // has moved on all the same.
    Ordinates ordinates = state.ordinates;
    Ordinates noise = state.workOrdinates;
    applyNoise(ordinates, noise, n, request, generator);
    if (platform::Outcome checked = checkOrdinates(ordinates, n); !checked.ok()) {
        return platform::Outcome::failure(
            "Шум с такими параметрами выводит ординаты за пределы: "_cp866 + checked.message());
    }
    state.ordinates = ordinates;
    state.workOrdinates = noise;
    state.dataReady = true;
    writeNoiseLines(protocol, state, request);
    return platform::Outcome::success();
}

std::string noisyGraphTitle() { return "Зашумленная переходная хар-ка"_cp866; }

}  // namespace firno
