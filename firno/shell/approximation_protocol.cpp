/*
 * Turns a computed approximation into its protocol section and, for the lab action, also runs the
 * computation and collects the graph files. runApproximation computes first, then gathers files,
 * builds the section with approximationSection and last hands the new state to the caller. The
 * files are only added to the caller's list here, not written.
 */
#include "firno/shell/approximation_protocol.h"

#include <sstream>
#include <utility>

#include "firno/lab/file_names.h"
#include "firno/lab/protocol.h"
#include "firno/report/approximation_header.h"
#include "firno/report/approximation_steps.h"
#include "firno/report/result_graphs.h"
#include "firno/shell/approximation_messages.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/number_format.h"
#include "platform/text/text_lines.h"

namespace firno {

using namespace platform::literals;

namespace {

// The section after the approximation's when the record had not settled.
void writeSettlingSection(std::ostream& out, const SettlingCheck& check, double dt) {
    platform::writeLine(out);
    platform::writeLine(out, "  УСТАНОВИЛАСЬ ЛИ КРИВАЯ :"_cp866);
    platform::writeLine(out);
    // The time is index times step, counted from 0: index 90 with a step of 0.5 gives t = 45.
    platform::writeLine(out, "  За последние 10 % записи (от t = "_cp866 +
                                 platform::formatFixed(check.fromIndex * dt, 3, 3) +
                                 ") кривая изменилась на "_cp866 + percentText(check.lastChange));
    platform::writeLine(out, "  своего приращения (допустимо 0.1 %): запись оборвана до"_cp866);
    platform::writeLine(out, "  установления, и площади, особенно S2, смещены."_cp866);
    platform::writeLine(out, "  Площади той же записи:"_cp866);
    for (const CutAreas* cut : {&check.cutBy10, &check.cutBy20}) {
        // The label is chosen by address, which works because the list holds pointers to the
        // check's own members and not copies.
        const std::string share =
            cut == &check.cutBy10 ? std::string("на 10 %"_cp866) : std::string("на 20 %"_cp866);
        // The first ordinate is at t = 0, so N ordinates end at (N - 1) * dt: 90 of them with a
        // step of 0.5 reach 44.5.
        std::string line = "    укороченной "_cp866 + share +
                           " (N = " + std::to_string(cut->ordinateCount) + ", до t = "_cp866 +
                           platform::formatFixed((cut->ordinateCount - 1) * dt, 3, 3) + "):";
        // A shortened record may itself be impossible to standardise; its line then says so in
        // place of the areas.
        if (cut->usable) {
            line += " S1=" + platform::formatFixed(cut->S1, 6, 3) +
                    "  S2=" + platform::formatFixed(cut->S2, 6, 3);
        } else {
            line += " кривую нельзя стандартизировать"_cp866;
        }
        platform::writeLine(out, line);
    }
    writeClosingLine(out, approximationClosingWidth);
}

}  // namespace

std::string approximationSection(const LabState& state, const ResultFileNames& names,
                                 const ApproximationRun& run) {
    const ApproximationStatus status = run.outcome.status;
    // An inadmissible model still gets its header and steps; the other refusals return an empty
    // string.
    if (status != ApproximationStatus::Done && status != ApproximationStatus::Inadmissible) {
        return {};
    }
    // The header takes the file names from a state, so they are set in a copy and the caller's
    // state stays unchanged.
    LabState named = state;
    named.computedGraphFileName = names.computedGraph;
    named.errorGraphFileName = names.errorGraph;
    std::ostringstream section;
    writeApproximationHeader(section, named);
    writeApproximationSteps(section, run);
    const SettlingCheck& settling = run.outcome.settling;
    // The settling section is for finished runs only: an inadmissible model gets none, even if its
    // record had not settled.
    if (status == ApproximationStatus::Done && settling.usable && !settling.settled) {
        writeSettlingSection(section, settling, run.state.sampleInterval);
    }
    return section.str();
}

ApproximationVerdict runApproximation(LabState& state, ModelKind kind, const ResultFileNames& names,
                                      std::ostream& protocol,
                                      std::vector<platform::FileContent>& files) {
    ApproximationRun run = computeApproximation(state, kind, names);
    const std::vector<platform::FileContent> graphs = resultGraphs(run);
    files.insert(files.end(), graphs.begin(), graphs.end());
    // A refused model leaves its graph files empty, as they were created at the start of the
    // run: the views then say there is no model rather than show the previous one as this one.
    if (run.outcome.status == ApproximationStatus::Inadmissible) {
        // Empty content is what readViewGraph recognises and reports as a graph that was not
        // built.
        files.push_back({pathOf(names.computedGraph), ""});
        files.push_back({pathOf(names.errorGraph), ""});
    }
    // The section must be made before the next line, which replaces the state it reads and moves
    // run.state away.
    protocol << approximationSection(state, names, run);
    state = std::move(run.state);
    // The verdict is still intact, since only run.state was moved from.
    return run.outcome;
}

}  // namespace firno
