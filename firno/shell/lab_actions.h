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
#include "firno/lab/protocol.h"
#include "firno/prep/noise.h"
#include "firno/report/graph_comparison_view.h"
#include "firno/report/model_over_data_view.h"
#include "firno/shell/commands.h"
#include "firno/shell/lab_dialogs.h"
#include "firno/shell/study_memory.h"

namespace firno {

// What the actions need of the machine besides the dialogs.
struct LabMachine {
    std::filesystem::path weightFolder;        // where "ves\ves<W>.dat" are looked for
    std::function<std::uint32_t()> clockSeed;  // seeds each noise run
    std::function<void(int)> delay;            // milliseconds, after each printed sheet
};

// The view of the last approximation over its data; none when the series has none.
std::optional<ModelOverData> modelOverDataOf(const StudyMemory& memory, const LabState& state);

class LabActions {
public:
    LabActions(LabState& state, LabDialogs& dialogs, LabMachine machine)
        : state_(state), dialogs_(dialogs), machine_(std::move(machine)), memory_(ownMemory_) {}
    // With the memory of the studies kept by the caller, beyond the life of these actions.
    LabActions(LabState& state, LabDialogs& dialogs, LabMachine machine, StudyMemory& memory)
        : state_(state), dialogs_(dialogs), machine_(std::move(machine)), memory_(memory) {}
    LabActions(const LabActions&) = delete;
    LabActions& operator=(const LabActions&) = delete;

    void keyboardEntry();
    void readDataFile();
    void modelling(int order);
    void noise(NoiseKind kind);
    void smoothing(Smoothing smoothing);
    void approximation(ModelKind kind);
    void printProtocol();
    // After an approximation: its model refined by least squares, and the identification
    // repeated on noisy records (study_actions.cpp).
    void leastSquares();
    void monteCarlo();
    // The view of the last approximation over its data; none, after telling why, without one.
    std::optional<ModelOverData> modelOverData();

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

    // Without an approximation to work on, says so.
    bool hasApproximation();

    LabState& state_;
    LabDialogs& dialogs_;
    LabMachine machine_;
    StudyMemory ownMemory_;
    StudyMemory& memory_;
};

}  // namespace firno
