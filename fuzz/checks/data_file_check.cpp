/*
 * Feeds arbitrary bytes to the data file parser and checks either the refusal or the series it
 * accepts. An accepted series is first checked against its ranges, then copied into a LabState,
 * from which both the data file and the graph file are written and parsed again. The range check
 * has to come first, since the later steps index the ordinates by the count it verifies. A broken
 * demand leaves as a thrown Violation.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "firno/lab/data_file.h"
#include "firno/lab/graph_file.h"
#include "firno/lab/series_range.h"
#include "fuzz/checks/checks.h"
#include "fuzz/checks/requirement.h"
#include "platform/text/number_format.h"
#include "platform/text/number_reading.h"

namespace fuzz {
namespace {

// Keeps the text of Δt beside its number, because the round trip compares that text. Needs data
// that passed checkInRange, as the loop trusts ordinateCount.
firno::LabState stateOf(const firno::DataFile& data) {
    firno::LabState state;
    state.sampleIntervalText = data.sampleIntervalText;
    state.ordinateCountText = data.ordinateCountText;
    state.sampleInterval = data.sampleInterval;
    state.ordinateCount = data.ordinateCount;
    for (int i = 0; i < data.ordinateCount; ++i) state.ordinates[i] = data.ordinates[i];
    return state;
}

void checkInRange(const firno::DataFile& data) {
    require(data.ordinateCount >= 1 && data.ordinateCount <= firno::maxOrdinates,
            "N lies in 1..100");
    // Must hold before the loop below indexes the ordinates by the count.
    require(static_cast<int>(data.ordinates.size()) == data.ordinateCount, "N ordinates are read");
    require(firno::checkSampleInterval(data.sampleInterval).ok(), "Δt lies in its range");
    for (int i = 0; i < data.ordinateCount; ++i) {
        require(firno::checkOrdinate(data.ordinates[i], i).ok(), "an ordinate lies in its range");
    }
}

}  // namespace

void checkDataFile(std::string_view input) {
    const platform::Result<firno::DataFile> parsed = firno::parseDataFile(input);
    if (!parsed.ok()) {
        require(!parsed.message().empty(), "a refusal says why");
        return;
    }
    const firno::DataFile& data = parsed.value();
    checkInRange(data);

    // The data file and the graph file the program writes of this series read back.
    const firno::LabState state = stateOf(data);
    const std::string written = firno::formatDataFile(state);
    require(holdsNoNonFiniteNumber(written), "the data file holds only finite numbers");
    const platform::Result<firno::DataFile> again = firno::parseDataFile(written);
    require(again.ok(), "the written data file reads back");
    require(again.value().ordinateCount == data.ordinateCount, "with the same N");
    // A decimal comma read from the file is written back as the point.
    std::string intervalWithPoint = data.sampleIntervalText;
    // For example, "0,2" in the input must come back as "0.2".
    std::replace(intervalWithPoint.begin(), intervalWithPoint.end(), ',', '.');
    require(again.value().sampleIntervalText == intervalWithPoint, "and the same Δt text");
    for (int i = 0; i < data.ordinateCount; ++i) {
        // The expected value goes through the same three-decimal text, so exact equality is fair:
        // 1.23456 is written as 1.235 and must read back as the double nearest 1.235.
        const double expected =
            *platform::readNumberLine(platform::formatFixed(data.ordinates[i], 6, 3));
        require(again.value().ordinates[i] == expected, "and the ordinates to 3 decimals");
    }
    const std::string graph =
        firno::formatGraphFile(firno::sampledGraph("t", "x", "y", state.sampleInterval,
                                                   state.ordinates.data(), state.ordinateCount),
                               firno::NumberForm::LongExponent, firno::NumberForm::Fixed6_3);
    require(holdsNoNonFiniteNumber(graph), "the graph file holds only finite numbers");
    const std::optional<firno::GraphFile> graphAgain = firno::parseGraphFile(graph);
    require(graphAgain.has_value(), "the written graph file reads back");
    // Times start at 0, so N = 60 with Δt = 0.2 ends at 11.8. With N = 1 the tolerance is zero and
    // the time must be exactly 0.
    const double lastTime = (state.ordinateCount - 1) * state.sampleInterval;
    require(std::abs(graphAgain->abscissas.back() - lastTime) <= 1e-14 * lastTime,
            "with its times");
}

}  // namespace fuzz
