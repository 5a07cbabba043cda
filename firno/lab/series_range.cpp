/*
 * Compares a series with the limits declared in the header and reports the first value that breaks
 * them. checkSeries tests the interval first and then the ordinates in index order, so one message
 * comes back even when several values are out of range.
 */
#include "firno/lab/series_range.h"

#include <cmath>

#include "platform/text/cp866_literal.h"

namespace firno {

using namespace platform::literals;

platform::Outcome checkSampleInterval(double sampleInterval) {
    // Both limits are themselves accepted. NaN fails the comparisons and is refused with the same
    // message.
    if (sampleInterval >= smallestSampleInterval && sampleInterval <= largestSampleInterval) {
        return platform::Outcome::success();
    }
    return platform::Outcome::failure(
        "Интервал дискретности должен быть от 0.000001 до 1000000"_cp866);
}

platform::Outcome checkOrdinate(double ordinate, int index) {
    // Written as a test for acceptance, so NaN, which compares false, falls through to the
    // refusal, as infinity does.
    if (std::abs(ordinate) <= largestOrdinate) return platform::Outcome::success();
    return platform::Outcome::failure("Ордината "_cp866 + std::to_string(index) +
                                      " должна быть не больше 1E+100 по модулю"_cp866);
}

platform::Outcome checkOrdinates(const Ordinates& ordinates, int n) {
    // The index in the message counts from 0. With n = 0 nothing is tested and the check succeeds;
    // n must not exceed ordinateSlots.
    for (int i = 0; i < n; ++i) {
        platform::Outcome checked = checkOrdinate(ordinates[i], i);
        if (!checked.ok()) return checked;
    }
    return platform::Outcome::success();
}

platform::Outcome checkSeries(const LabState& state) {
    platform::Outcome interval = checkSampleInterval(state.sampleInterval);
    if (!interval.ok()) return interval;
    return checkOrdinates(state.ordinates, state.ordinateCount);
}

}  // namespace firno
