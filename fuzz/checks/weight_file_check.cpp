/*
 * Parses the input as a weight file, writes it back and compares the bytes, then smooths a test
 * series with the weights. Inputs of the wrong size end after the first demand.
 */
#include <cmath>

#include "firno/lab/series_range.h"
#include "firno/lab/weight_file.h"
#include "firno/prep/smoothing.h"
#include "fuzz/checks/checks.h"
#include "fuzz/checks/requirement.h"

namespace fuzz {
namespace {

// A series at the edge of the range, smoothed with the file's weights wherever its divisors
// allow: the result is refused, or finite and within the range.
void checkSmoothing(const firno::WeightFile& weights) {
    firno::Ordinates series{};
    // The signs alternate while the size falls: L, -L/2, L/3 and so on for the limit L, so the
    // first two ordinates already differ by 1.5 L.
    for (int i = 0; i < 21; ++i) series[i] = (i % 2 ? -1 : 1) * firno::largestOrdinate / (i + 1);
    for (int window = 3; window <= 21; window += 2) {
        for (int order = 1; order <= firno::weightOrders; ++order) {
            bool divisors = true;
            // A window of 3 needs divisors 1 and 2, a window of 21 needs 1 to 11; a single zero
            // among them rules the combination out.
            for (int m = 1; m <= (window + 1) / 2; ++m)
                divisors = divisors && weights.divisor(order, m);
            if (!divisors) continue;
            const firno::Ordinates smoothed =
                firno::smoothedOrdinates(series, 21, weights, order, window);
            // Weights from arbitrary bytes can push the result out of range; that counts as a
            // refusal, not as a failed check.
            if (!firno::checkOrdinates(smoothed, 21).ok()) continue;
            for (int i = 0; i < 21; ++i) {
                require(std::isfinite(smoothed[i]), "an accepted smoothed ordinate is finite");
            }
        }
    }
}

}  // namespace

void checkWeightFile(std::string_view input) {
    const platform::Result<firno::WeightFile> parsed = firno::parseWeightFile(input);
    require(parsed.ok() == (input.size() == firno::weightFileSize),
            "exactly the files of 4840 bytes are weight files");
    if (!parsed.ok()) return;
    require(firno::formatWeightFile(parsed.value()) == input,
            "a weight file is written back as read");
    checkSmoothing(parsed.value());
}

}  // namespace fuzz
