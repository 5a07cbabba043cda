#include "firno/shell/approximation_protocol.h"

#include <sstream>
#include <utility>

#include "firno/lab/file_names.h"
#include "firno/report/approximation_header.h"

namespace firno {

std::string approximationSection(const LabState& state, const ResultFileNames& names,
                                 const ApproximationRun& run) {
    if (run.section.empty()) return {};
    LabState named = state;
    named.computedGraphFileName = names.computedGraph;
    named.errorGraphFileName = names.errorGraph;
    std::ostringstream header;
    writeApproximationHeader(header, named);
    return header.str() + run.section;
}

ApproximationVerdict runApproximation(LabState& state, ModelKind kind, const ResultFileNames& names,
                                      std::ostream& protocol,
                                      std::vector<platform::FileContent>& files) {
    ApproximationRun run = computeApproximation(state, kind, names);
    files.insert(files.end(), run.graphs.begin(), run.graphs.end());
    // A refused model leaves its graph files empty, as they were created at the start of the
    // run: the views then say there is no model rather than show the previous one as this one.
    if (run.outcome.status == ApproximationStatus::Inadmissible) {
        files.push_back({pathOf(names.computedGraph), ""});
        files.push_back({pathOf(names.errorGraph), ""});
    }
    protocol << approximationSection(state, names, run);
    state = std::move(run.state);
    return run.outcome;
}

}  // namespace firno
