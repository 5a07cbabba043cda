#pragma once
// The lab actions as the student meets them: each opens the protocol, asks its parameters,
// computes on the lab state, writes its section and offers to save what it produced. They ask
// through LabDialogs, so they run the same under the text interface and in tests.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "firno/ident/model_kind.h"
#include "firno/lab/lab_state.h"
#include "firno/prep/noise.h"
#include "firno/report/graph_comparison_view.h"
#include "firno/report/protocol.h"
#include "firno/shell/commands.h"
#include "firno/shell/lab_dialogs.h"

namespace firno {

// What the actions need of the machine besides the dialogs.
struct LabMachine {
    std::filesystem::path weightFolder;        // where "ves\ves<W>.dat" are looked for
    std::function<std::uint32_t()> clockSeed;  // seeds each noise run
    std::function<void(int)> delay;            // milliseconds, after each printed sheet
};

class LabActions {
public:
    LabActions(LabState& state, LabDialogs& dialogs, LabMachine machine)
        : state_(state), dialogs_(dialogs), machine_(std::move(machine)) {}

    void keyboardEntry();
    void readDataFile();
    void modelling(int order);
    void noise(NoiseKind kind);
    void smoothing(Smoothing smoothing);
    void approximation(ModelKind kind);
    void printProtocol();

    // The graph chosen for the single-graph view, after the message that says how to leave it;
    // none when cancelled or refused (the refusal shown).
    std::optional<GraphFile> chooseGraphToShow();
    // The 1..5 graphs chosen for the comparison, after its two messages; none when cancelled or
    // when a file cannot be shown (the refusal shown).
    std::optional<std::vector<ComparedGraph>> chooseGraphsToCompare();
    // The protocol chosen for the editor (its name cut to 79 characters); none when cancelled.
    std::optional<std::string> chooseProtocolToView();

private:
    // openProtocol: the renewal question and the name of a new file.
    ProtocolSession openProtocolSession();
    // False, after telling why, when the protocol or a file of the action cannot be written.
    // Writes the protocol and the action's files; when they cannot be written, says why and
    // puts the lab state back to `before`, as it was when the action began.
    bool closeSession(const ProtocolSession& session, const LabState& before);
    void offerSaving(ProtocolSession& protocol, SeriesKind kind, std::string_view title);
    bool askSize(std::string& sampleIntervalText, std::string& ordinateCountText);
    bool enterOrdinates(int count);

    LabState& state_;
    LabDialogs& dialogs_;
    LabMachine machine_;
};

}  // namespace firno
