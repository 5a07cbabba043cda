/*
 * Bundles the graph screen with a dump handler; the handler's captured shared_ptr keeps one
 * ScreenDumper alive through later calls and copies.
 */
#include "invlaplace/plot/program_parts.h"

#include "invlaplace/plot/graph_screen.h"
#include "invlaplace/screen/dump_keys.h"

#include <memory>

namespace invlaplace {

ProgramParts plotProgramParts() {
    auto dumper = std::make_shared<ScreenDumper>();
    return {showGraphScreen, [dumper](Session& session, DumpRequest request) {
                dumpOnRequest(session, request, *dumper);
            }};
}

}  // namespace invlaplace
