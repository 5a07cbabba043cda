/*
 * Builds, writes and reads graph files: a fixed head, then all ordinates, then all abscissas, one
 * number a line. sampledGraph makes a GraphFile from an evenly sampled series, formatGraphFile
 * turns it into text and parseGraphFile does the reverse. Writer and parser share the order of the
 * lines, so a change to one needs the same change in the other.
 */
#include "firno/lab/graph_file.h"

#include <cmath>
#include <sstream>

#include "firno/lab/series_range.h"
#include "platform/text/number_format.h"
#include "platform/text/number_reading.h"
#include "platform/text/text_lines.h"

namespace firno {

namespace {

// The mark "0", three titles, the count and the sample interval.
constexpr std::size_t headLines = 6;

// A number of a graph line, within the range of a series: the views scale by the largest and
// smallest value, which must not overflow.
std::optional<double> graphNumber(std::string_view line) {
    const std::optional<double> value = platform::readNumberLine(line);
    if (!value || std::abs(*value) > largestOrdinate) return std::nullopt;
    return value;
}

}  // namespace

std::string formatNumber(double value, NumberForm form) {
    switch (form) {
        case NumberForm::Fixed6_3: return platform::formatFixed(value, 6, 3);
        case NumberForm::ShortExponent: return platform::formatShortExponent(value);
        case NumberForm::LongExponent: return platform::formatLongExponent(value);
    }
    return {};
}

GraphFile sampledGraph(std::string title, std::string timeTitle, std::string valueTitle,
                       double sampleInterval, const double* ordinates, int count) {
    GraphFile graph{
        std::move(title), std::move(timeTitle), std::move(valueTitle), sampleInterval, {}, {}};
    for (int i = 0; i < count; ++i) {
        graph.ordinates.push_back(ordinates[i]);
        // Multiplied rather than summed up, so rounding errors do not pile up along the series.
        graph.abscissas.push_back(i * sampleInterval);
    }
    return graph;
}

// Only the number of ordinates is written, and the parser expects as many abscissas, so both
// vectors must have the same length. A title must not contain a line break, which would shift the
// lines after it.
std::string formatGraphFile(const GraphFile& graph, NumberForm timeForm, NumberForm ordinateForm) {
    std::ostringstream out;
    platform::writeLine(out, "0");
    platform::writeLine(out, graph.title);
    platform::writeLine(out, graph.timeTitle);
    platform::writeLine(out, graph.valueTitle);
    platform::writeLine(out, std::to_string(graph.ordinates.size()));
    platform::writeLine(out, formatNumber(graph.sampleInterval, timeForm));
    for (double y : graph.ordinates) platform::writeLine(out, formatNumber(y, ordinateForm));
    for (double x : graph.abscissas) platform::writeLine(out, formatNumber(x, timeForm));
    return out.str();
}

std::optional<GraphFile> parseGraphFile(std::string_view content) {
    const std::vector<std::string> lines = platform::splitLines(content);
    // The mark is compared as text: "0.0" is refused.
    if (lines.size() < headLines || lines[0] != "0") return std::nullopt;
    const std::optional<double> count = platform::readNumberLine(lines[4]);
    if (!count || *count < 1 || *count != std::floor(*count)) return std::nullopt;
    // Bounds the count by the number of lines before the cast, so that neither the cast nor 2 * n
    // below can overflow.
    if (*count > static_cast<double>(lines.size())) return std::nullopt;
    const std::size_t n = static_cast<std::size_t>(*count);
    // A count of 3 needs 6 + 6 = 12 lines.
    if (lines.size() < headLines + 2 * n) return std::nullopt;
    const std::optional<double> interval = graphNumber(lines[5]);
    if (!interval) return std::nullopt;

    GraphFile graph{lines[1], lines[2], lines[3], *interval, {}, {}};
    // One loop reads both blocks: with n = 3, i = 0..2 are ordinates and i = 3..5 abscissas. A
    // single bad number rejects the whole file.
    for (std::size_t i = 0; i < 2 * n; ++i) {
        const std::optional<double> value = graphNumber(lines[headLines + i]);
        if (!value) return std::nullopt;
        (i < n ? graph.ordinates : graph.abscissas).push_back(*value);
    }
    return graph;
}

}  // namespace firno
