/*
 * Reads a graph file for the views and stops at the first check that fails, returning a message
 * together with the name as shown. The order is reading, emptiness, format, then number of points,
 * which is known only after parsing.
 */
#include "firno/report/view_graph_file.h"

#include <optional>
#include <string>

#include "firno/lab/file_names.h"
#include "firno/report/graph_extent.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/whole_file.h"

namespace firno {

using namespace platform::literals;

platform::Result<GraphFile> readViewGraph(std::string_view fileName) {
    const std::string name = shownName(fileName);
    const platform::Result<std::string> content =
        platform::readWholeFile(pathOf(fileName), seriesFileLimit);
    if (!content.ok()) return platform::Outcome::failure(content.message(), name);
    // Tested before parsing, so that an empty file gets its own message and not the one for a
    // wrong format.
    if (content.value().empty()) {
        // What a refused approximation leaves.
        return platform::Outcome::failure("Файл "_cp866 + name + " пуст: график не построен"_cp866,
                                          name);
    }
    std::optional<GraphFile> graph = parseGraphFile(content.value());
    if (!graph) {
        return platform::Outcome::failure("Файл "_cp866 + name + " - не файл графика"_cp866, name);
    }
    if (graph->ordinates.size() > static_cast<std::size_t>(maxGraphPoints)) {
        // The 100 is part of the text and does not follow maxGraphPoints.
        return platform::Outcome::failure("В графике "_cp866 + name + " больше 100 точек"_cp866,
                                          name);
    }
    return std::move(*graph);
}

}  // namespace firno
