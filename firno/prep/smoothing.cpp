/*
 * Smooths the series of ordinates with weights read from a file and records the run in the
 * protocol. smoothSeries checks the order, the window and the length, reads the weights, and has
 * smoothedOrdinates compute a new series, which replaces the old one only after it passes the
 * range check.
 */
#include "firno/prep/smoothing.h"

#include <variant>

#include "firno/lab/file_names.h"
#include "firno/lab/series_range.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/text_lines.h"

namespace firno {

using namespace platform::literals;

namespace {

constexpr int smallestWindow = 3;
constexpr int largestWindow = 21;

// An odd window has a middle point with equally many neighbours on both sides. A negative odd
// number leaves remainder -1 and fails the first test already.
bool validWindow(int window) {
    return window % 2 == 1 && window >= smallestWindow && window <= largestWindow;
}

void writeSmoothingLines(std::ostream& protocol, const LabState& state, int order, int window) {
    platform::writeLine(protocol);
    platform::writeLine(protocol, "   СГЛАЖИВАНИЕ :"_cp866);
    platform::writeLine(protocol);
    platform::writeLine(
        protocol, "   Исходные данные находятся в файле : "_cp866 + quotedName(state.dataFileName));
    platform::writeLine(protocol, "   Сглаживание производилось полиномом "_cp866 +
                                      std::to_string(order) + "-го порядка с N = "_cp866 +
                                      std::to_string(window));
}

}  // namespace

Ordinates smoothedOrdinates(const Ordinates& source, int n, const WeightFile& weights, int order,
                            int window) {
    const int half = window / 2;
    auto weight = [&](int k, int m) { return weights.weight(order, k, m); };
    Ordinates smoothed = source;
    // Inner points, with the window centred on i: for n = 10 and window 5, half is 2 and i runs
    // 2..7, each reading source[i - 2] to source[i + 2]. Sums read `source`, never `smoothed`, so
    // no result feeds into the next.
    for (int i = half; i <= n - 1 - half; ++i) {
        double sum = 0;
        for (int k = 1; k <= window; ++k) sum += weight(k, half + 1) * source[i - half + k - 1];
        smoothed[i] = sum;
    }
    // The first `half` points share the first `window` ordinates; point i takes the weights of
    // position i + 1 in that window.
    for (int i = 0; i < half; ++i) {
        double sum = 0;
        for (int k = 1; k <= window; ++k) sum += weight(k, i + 1) * source[k - 1];
        smoothed[i] = sum;
    }
    // The end mirrors the start: ordinates are read backwards from source[n - 1], and the last
    // point takes the weights of position 1, as the first point does.
    for (int i = n - half; i <= n - 1; ++i) {
        double sum = 0;
        for (int k = 1; k <= window; ++k) sum += weight(k, n - i) * source[n - k];
        smoothed[i] = sum;
    }
    return smoothed;
}

platform::Outcome smoothSeries(LabState& state, int order, int window,
                               const std::filesystem::path& weightFolder, std::ostream& protocol) {
    if (order < 1 || order > weightOrders || !validWindow(window)) {
        return platform::Outcome::failure("Нет такого сглаживания"_cp866);
    }
    // A shorter series would make smoothedOrdinates read before index 0 and past the last
    // ordinate.
    if (state.ordinateCount < window) {
        return platform::Outcome::failure("Ординат меньше, чем точек сглаживания"_cp866);
    }
    const platform::Result<WeightFile> weights = readWeightFile(weightFolder, window, order);
    if (!weights.ok()) return weights.outcome();
    const Ordinates smoothed =
        smoothedOrdinates(state.ordinates, state.ordinateCount, weights.value(), order, window);
    if (platform::Outcome checked = checkOrdinates(smoothed, state.ordinateCount); !checked.ok()) {
        return platform::Outcome::failure("Сглаживание выводит ординаты за пределы: "_cp866 +
                                          checked.message());
    }
    // The unsmoothed series is kept in workOrdinates, so this copy has to come before the
    // ordinates are replaced.
    state.workOrdinates = state.ordinates;
    state.ordinates = smoothed;
    state.dataReady = true;
    writeSmoothingLines(protocol, state, order, window);
    return platform::Outcome::success();
}

std::string smoothedGraphTitle() { return "Сглаженная переходная хар-ка"_cp866; }

}  // namespace firno
