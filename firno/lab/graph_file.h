#pragma once
// The graph file (".grf"): one curve for the graph views.
//   "0", title, time-axis title, value-axis title, n, Δt, n ordinates, n abscissas.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace firno {

struct GraphFile {
    std::string title;       // CP866
    std::string timeTitle;   // CP866
    std::string valueTitle;  // CP866
    double sampleInterval = 0;
    std::vector<double> ordinates;
    std::vector<double> abscissas;
};

enum class NumberForm { Fixed6_3, ShortExponent, LongExponent };

std::string formatNumber(double value, NumberForm form);

// A graph of `ordinates` at the times i·Δt.
GraphFile sampledGraph(std::string title, std::string timeTitle, std::string valueTitle,
                       double sampleInterval, const double* ordinates, int count);

// The file's text: Δt and the abscissas in `timeForm`, the ordinates in `ordinateForm`.
std::string formatGraphFile(const GraphFile& graph, NumberForm timeForm, NumberForm ordinateForm);

// None when the first line is not exactly "0", the count is not a whole number of at least 1, or
// a number line is missing, does not read or lies beyond ±1e100 (no file of the program holds
// such a value).
std::optional<GraphFile> parseGraphFile(std::string_view content);

}  // namespace firno
