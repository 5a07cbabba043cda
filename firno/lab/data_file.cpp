/*
 * Turns a series into the text of a data file and back. parseDataFile collects the values in a
 * separate DataFile and returns it only when each line it needs has passed its check. readDataFile
 * copies that result into the LabState after both reading and parsing have succeeded, which is why
 * a refused file leaves the state as it was. File names are converted with shownName before they
 * join the CP866 messages.
 */
#include "firno/lab/data_file.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include "firno/lab/file_names.h"
#include "firno/lab/series_range.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/number_format.h"
#include "platform/text/number_reading.h"
#include "platform/text/text_lines.h"
#include "platform/text/whole_file.h"

namespace firno {

using namespace platform::literals;

namespace {

platform::Outcome lineFailure(std::size_t lineNumber, std::string_view what) {
    return platform::Outcome::failure("Строка "_cp866 + std::to_string(lineNumber) + ": " +
                                      std::string(what));
}

std::optional<int> readOrdinateCount(std::string_view text) {
    const std::optional<double> value = platform::readNumberLine(text);
    // NaN differs from itself and is refused here; infinity gets through and is caught by the
    // range test, which has to come before the cast because converting a double that does not fit
    // an int is undefined.
    if (!value || *value != std::floor(*value)) return std::nullopt;
    if (*value < 1 || *value > maxOrdinates) return std::nullopt;
    return static_cast<int>(*value);
}

}  // namespace

std::string formatDataFile(const LabState& state) {
    std::ostringstream out;
    // A decimal comma as typed is written as the point: the files keep the point.
    const auto withPoint = [](std::string text) {
        std::replace(text.begin(), text.end(), ',', '.');
        return text;
    };
    // The typed texts are written, not the numbers, so Δt is not rounded by a number format.
    platform::writeLine(out, withPoint(state.sampleIntervalText));
    platform::writeLine(out, withPoint(state.ordinateCountText));
    for (int i = 0; i < state.ordinateCount; ++i) {
        // Decimals beyond the third are lost, so a series read back can differ slightly from the
        // one in memory.
        platform::writeLine(out, platform::formatFixed(state.ordinates[i], 6, 3));
    }
    return out.str();
}

platform::Result<DataFile> parseDataFile(std::string_view content) {
    const std::vector<std::string> lines = platform::splitLines(content);
    if (lines.size() < 2)
        return platform::Outcome::failure("В файле нет интервала и числа ординат"_cp866);

    DataFile data;
    data.sampleIntervalText = lines[0];
    data.ordinateCountText = lines[1];
    const std::optional<double> interval = platform::readNumberLine(lines[0]);
    if (!interval || !checkSampleInterval(*interval).ok()) {
        return lineFailure(1,
                           "интервал дискретности должен быть числом от 0.000001 до 1000000"_cp866);
    }
    data.sampleInterval = *interval;
    const std::optional<int> count = readOrdinateCount(lines[1]);
    if (!count) return lineFailure(2, "число ординат должно быть целым от 1 до 100"_cp866);
    data.ordinateCount = *count;
    // N = 5 needs 7 lines; lines beyond that are ignored.
    if (lines.size() < 2 + static_cast<std::size_t>(*count)) {
        return platform::Outcome::failure(
            "В файле меньше ординат, чем указано во второй строке"_cp866);
    }
    for (int i = 0; i < *count; ++i) {
        const std::string& text = lines[2 + i];
        const std::optional<double> ordinate = platform::readNumberLine(text);
        if (!ordinate) return lineFailure(3 + i, "ордината не читается как число"_cp866);
        if (!checkOrdinate(*ordinate, i).ok()) {
            return lineFailure(3 + i, "ордината должна быть не больше 1E+100 по модулю"_cp866);
        }
        data.ordinateTexts.push_back(text);
        data.ordinates.push_back(*ordinate);
    }
    return data;
}

platform::Outcome readDataFile(LabState& state, std::string_view fileName) {
    const std::string name(fileName);
    const platform::Result<std::string> content =
        platform::readWholeFile(pathOf(name), seriesFileLimit);
    if (!content.ok()) return platform::Outcome::failure(content.message(), shownName(name));
    platform::Result<DataFile> parsed = parseDataFile(content.value());
    if (!parsed.ok()) {
        return platform::Outcome::failure(shownName(name) + ": " + parsed.message(),
                                          shownName(name));
    }
    const DataFile& data = parsed.value();
    state.sampleIntervalText = data.sampleIntervalText;
    state.ordinateCountText = data.ordinateCountText;
    state.sampleInterval = data.sampleInterval;
    state.ordinateCount = data.ordinateCount;
    // N is at most 100, so the index fits the 101 slots; slots from N on keep their old contents
    // and are not part of the series.
    for (int i = 0; i < data.ordinateCount; ++i) {
        state.ordinateTexts[i] = data.ordinateTexts[i];
        // The source and the working series start out equal, which discards changes made to the
        // earlier series.
        state.sourceOrdinates[i] = data.ordinates[i];
        state.ordinates[i] = data.ordinates[i];
    }
    // Keeps the system's bytes, since the converted form may no longer name the file.
    state.dataFileName = name;
    state.dataReady = true;
    return platform::Outcome::success();
}

}  // namespace firno
