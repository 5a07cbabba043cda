#pragma once
// A graph file as the graph views take it: read, checked to be a graph file and small enough.

#include <string_view>

#include "firno/lab/graph_file.h"
#include "platform/text/outcome.h"

namespace firno {

// The graph of the file `fileName` (CP866), or the message that says why it cannot be shown: the
// file cannot be read, it is not a graph file, or it has more than maxGraphPoints points.
platform::Result<GraphFile> readViewGraph(std::string_view fileName);

}  // namespace firno
