/*
 * Parses the input as a graph file and, if it is accepted, checks its values and writes it out
 * again in two number forms. Each written text must parse back to the same titles and to values
 * within the precision of its form. Input that the parser refuses ends the check at once, as the
 * parser returns no reason to examine.
 */
#include <cmath>
#include <optional>
#include <vector>

#include "firno/lab/graph_file.h"
#include "firno/lab/series_range.h"
#include "fuzz/checks/checks.h"
#include "fuzz/checks/requirement.h"
#include "platform/text/text_lines.h"

namespace fuzz {
namespace {

// The tolerance scales with the values of the first list, so callers pass the original there: at
// 1e-10 a value of 1000 may come back off by 1e-7, while a zero must come back as exactly zero.
bool close(const std::vector<double>& a, const std::vector<double>& b, double relative) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::abs(a[i] - b[i]) > relative * std::abs(a[i])) return false;
    }
    return true;
}

void checkValues(const std::vector<double>& values) {
    for (double v : values) {
        require(std::isfinite(v) && std::abs(v) <= firno::largestOrdinate,
                "a graph value is finite and within the range of a series");
    }
}

}  // namespace

void checkGraphFile(std::string_view input) {
    const std::optional<firno::GraphFile> graph = firno::parseGraphFile(input);
    if (!graph) return;
    require(!graph->ordinates.empty(), "a graph has a point");
    require(graph->ordinates.size() == graph->abscissas.size(), "as many abscissas as ordinates");
    checkValues(graph->ordinates);
    checkValues(graph->abscissas);
    checkValues({graph->sampleInterval});

    using firno::NumberForm;
    // The shorter form keeps fewer digits and gets the wider tolerance. The first element names
    // std::pair so that the element type can be deduced; the second is then converted to it.
    for (const auto& [form, relative] :
         {std::pair{NumberForm::LongExponent, 1e-14}, {NumberForm::ShortExponent, 1e-10}}) {
        const std::string written = firno::formatGraphFile(*graph, form, form);
        const std::vector<std::string> lines = platform::splitLines(written);
        // The number check starts at the fifth line, since a title may legitimately contain a word
        // such as "nan".
        for (std::size_t i = 4; i < lines.size(); ++i) {  // the titles are the user's text
            require(holdsNoNonFiniteNumber(lines[i]), "a written graph holds only finite numbers");
        }
        const std::optional<firno::GraphFile> again = firno::parseGraphFile(written);
        require(again.has_value(), "a written graph reads back");
        require(again->title == graph->title && again->valueTitle == graph->valueTitle,
                "with its titles");
        require(close(graph->ordinates, again->ordinates, relative) &&
                    close(graph->abscissas, again->abscissas, relative),
                "and its values");
    }
}

}  // namespace fuzz
