/*
 * Starts the program and alternates between two screens: runInterface keeps the text interface up
 * until it is left, and showGraph draws a chosen graph once that interface is gone. Menu commands
 * reach LabActions through actionOfCommand and perform; ShowGraph alone is handled apart, since it
 * has to close the interface. state_ and memory_ belong to LabProgram, so the series and the
 * studies outlive each rebuilt interface. runLabProgram deals with interrupted writes and runs the
 * start-up batch before that loop begins.
 */
#include "firno/shell/lab_program.h"

#include <cstdlib>
#include <iostream>
#include <new>
#include <optional>

#include "firno/lab/file_names.h"
#include "firno/lab/protocol.h"
#include "firno/report/graph_comparison_view.h"
#include "firno/report/single_graph_view.h"
#include "firno/shell/commands.h"
#include "firno/shell/lab_actions.h"
#include "firno/shell/menu_bar.h"
#include "firno/shell/screen_dialogs.h"
#include "firno/shell/start_up_batch.h"
#include "firno/shell/status_hints.h"
#include "platform/graphics/graphics.h"
#include "platform/keyboard/keys.h"
#include "platform/text/dos_path.h"
#include "platform/text/file_set.h"
#include "platform/text/program_directory.h"
#include "platform/tui/application.h"
#include "platform/tui/commands.h"
#include "platform/tui/editor_window.h"
#include "platform/tui/hot_text.h"

namespace firno {

namespace {

namespace tuiCommand = platform::tui::command;

// The framework's editing commands start disabled; an editor window enables them.
constexpr std::initializer_list<int> editingCommands = {
    tuiCommand::Cut,  tuiCommand::Copy,    tuiCommand::Paste,      tuiCommand::Undo,
    tuiCommand::Redo, tuiCommand::Clear,   tuiCommand::Save,       tuiCommand::SaveAs,
    tuiCommand::Find, tuiCommand::Replace, tuiCommand::SearchAgain};

// The folder of the files delivered beside the program (the weight files, the theory text):
// beside the program wherever it is started from; the current folder, where the old program
// looked, when they are not there.
std::filesystem::path deliveredFolder(std::string_view dosName) {
    const std::filesystem::path besideProgram = platform::programDirectory();
    std::error_code error;
    // Passing error_code keeps exists from throwing; a failed check counts as absent. The folder
    // is returned, not the file, so a caller that wants the file joins the name again.
    if (std::filesystem::exists(platform::resolveDosPath(besideProgram, dosName), error)) {
        return besideProgram;
    }
    return platform::currentFolder();
}

// An editor window whose status line shows its keys.
void openEditor(platform::tui::Application& application, const std::filesystem::path& file) {
    if (platform::tui::openEditorWindow(application, file)) {
        platform::tui::Window& window = *application.windows().back();
        window.helpContext = hint::editor;
        // Saving the protocol keeps it this program's.
        if (auto* editor = dynamic_cast<platform::tui::EditorWindow*>(&window)) {
            editor->beforeReplace = protocolReplacing;
        }
    }
}

void waitForEnter(platform::Keyboard& keyboard) {
    while (!keyboard.readKeyEvent().is(static_cast<char>(platform::keys::Enter))) {
    }
}

void applyEnabling(platform::tui::Application& application, int ordinateCount,
                   bool buildingMenuBar) {
    const CommandEnabling enabling = commandEnabling(ordinateCount, buildingMenuBar);
    application.commands().enable(enabling.enabled);
    application.commands().disable(enabling.disabled);
}

class LabProgram {
public:
    explicit LabProgram(platform::Pc& pc) : pc_(pc) {}

    int run() {
        for (;;) {
            // An empty result means the student left the program; a graph means the interface
            // closed for it, and after the view a new one is built.
            const std::optional<GraphFile> graph = runInterface();
            if (!graph) return 0;
            showGraph(*graph);
        }
    }

private:
    LabMachine machine() {
        // One weight file is probed to find the folder for them all.
        return {deliveredFolder("ves\\ves3.dat"),
                [this] {
                    const platform::DateTime now = pc_.now();
                    // Milliseconds since midnight plus the elapsed time: 01:02:03.004 gives (62 *
                    // 60 + 3) * 1000 + 4 = 3723004 before the addition. The day's largest value,
                    // 86399999, still fits a 32-bit int.
                    return static_cast<std::uint32_t>(
                        ((now.hour * 60 + now.minute) * 60 + now.second) * 1000 + now.millisecond +
                        pc_.elapsedMilliseconds());
                },
                [this](int milliseconds) { pc_.delay(milliseconds); }};
    }

    // The text interface until the student leaves it: none for leaving the program, the graph
    // for the single-graph view, which the interface is closed for.
    std::optional<GraphFile> runInterface() {
        platform::tui::Application application(pc_.console(), pc_.keyboard());
        application.setMenuBar(labMenuBar());
        application.setStatusLine(labStatusLine());
        application.disableCommands(editingCommands);
        applyEnabling(application, state_.ordinateCount, true);
        // Each start of the interface, also after a graph view, marks the series as not ready
        // though its ordinates stay in state_. Approximation is refused until an action sets the
        // flag again.
        state_.dataReady = false;

        ScreenDialogs dialogs(application);
        // memory_ is handed in because actions dies with this call; the last approximation is then
        // still there after a graph view.
        LabActions actions(state_, dialogs, machine(), memory_);
        std::optional<GraphFile> graphToShow;
        // The handler holds dialogs, actions and graphToShow by reference, so it may only be
        // called while this function runs, as it is from application.run().
        application.onCommand([&](int command) {
            const std::optional<CommandAction> action = actionOfCommand(command);
            if (!action) return;
            try {
                if (action->action == LabAction::ShowGraph) {
                    graphToShow = actions.chooseGraphToShow();
                    // The interface closes for the view: a changed editor asks first, and
                    // "Cancel" there keeps the interface and shows no graph.
                    if (graphToShow) application.perform(tuiCommand::Quit);
                    // The student may have declined to quit. Without this reset the graph would
                    // stay set, and leaving the program later would show it instead of ending the
                    // run.
                    if (!application.quitting()) graphToShow.reset();
                } else {
                    perform(*action, actions, application);
                }
            } catch (const std::bad_alloc&) {
                // Caught per command, so running out of memory ends one action and not the whole
                // interface.
                dialogs.showError("Not enough memory for this operation.");
            }
            // An action may have changed the number of ordinates, on which the enabled commands
            // depend. Commands without an action return earlier and run nothing that could change
            // it.
            applyEnabling(application, state_.ordinateCount, false);
        });
        application.run();
        return graphToShow;
    }

    void perform(const CommandAction& action, LabActions& actions,
                 platform::tui::Application& application) {
        switch (action.action) {
            case LabAction::Smoothing: actions.smoothing(action.smoothing); break;
            case LabAction::CompareGraphs: compareGraphs(actions); break;
            case LabAction::Approximation: actions.approximation(action.model); break;
            case LabAction::KeyboardEntry: actions.keyboardEntry(); break;
            case LabAction::ReadDataFile: actions.readDataFile(); break;
            case LabAction::Modelling: actions.modelling(action.modelOrder); break;
            case LabAction::PrintProtocol: actions.printProtocol(); break;
            case LabAction::Noise: actions.noise(action.noise); break;
            case LabAction::Theory:
                openEditor(application, platform::resolveDosPath(deliveredFolder("Ves\\Teor.txt"),
                                                                 "Ves\\Teor.txt"));
                break;
            case LabAction::ViewProtocol:
                if (const std::optional<std::string> name = actions.chooseProtocolToView()) {
                    openEditor(application, pathOf(*name));
                }
                break;
            case LabAction::LeastSquares: actions.leastSquares(); break;
            case LabAction::MonteCarlo: actions.monteCarlo(); break;
            case LabAction::ModelOverData:
                if (const std::optional<ModelOverData> view = actions.modelOverData()) {
                    showModelOverData(*view);
                }
                break;
            // runInterface takes this action before calling perform; the case only keeps the
            // switch complete.
            case LabAction::ShowGraph: break;
        }
    }

    void showGraph(const GraphFile& graph) {
        platform::Graphics& graphics = pc_.graphics();
        // The text interface no longer exists here; compareGraphs and showModelOverData, by
        // contrast, run while it is still alive and return to it.
        graphics.start(platform::VideoMode::Graphics640x200x16);
        drawSingleGraph(graphics, graph);
        waitForEnter(pc_.keyboard());
        graphics.close();
    }

    void compareGraphs(LabActions& actions) {
        const std::optional<std::vector<ComparedGraph>> graphs = actions.chooseGraphsToCompare();
        if (!graphs) return;
        platform::Graphics& graphics = pc_.graphics();
        graphics.startDetected();
        drawGraphComparison(graphics, *graphs);
        // F8 turns the comparison into the model over the data of the last approximation;
        // without one, the menu item's message is shown and the comparison comes back.
        for (;;) {
            const platform::KeyEvent key = pc_.keyboard().readKeyEvent();
            if (key.is(static_cast<char>(platform::keys::Enter))) break;
            if (key != platform::tui::functionKey(8)) continue;
            // modelOverDataOf is asked directly because it has no dialogs to show a message with;
            // actions.modelOverData below does, and that needs the text screen.
            if (const std::optional<ModelOverData> view = modelOverDataOf(memory_, state_)) {
                graphics.clearDevice();
                drawModelOverData(graphics, *view);
                waitForEnter(pc_.keyboard());
                // Enter in this view leaves the comparison as well, going straight back to the
                // interface.
                break;
            }
            // The message box belongs to the text screen, so graphics mode is left first. The
            // comparison then has to be started and drawn anew.
            graphics.close();
            actions.modelOverData();
            graphics.startDetected();
            drawGraphComparison(graphics, *graphs);
        }
        graphics.close();
    }

    void showModelOverData(const ModelOverData& view) {
        platform::Graphics& graphics = pc_.graphics();
        graphics.startDetected();
        drawModelOverData(graphics, view);
        waitForEnter(pc_.keyboard());
        graphics.close();
    }

    platform::Pc& pc_;
    LabState state_;
    StudyMemory memory_;
};

}  // namespace

int runLabProgram(platform::Pc& pc) {
    // What a run killed part-way left in the folders of the lab is finished or removed.
    platform::recoverInterruptedWrites(platform::currentFolder());
    platform::recoverInterruptedWrites(platform::programDirectory());
    const char* comspec = std::getenv("COMSPEC");
    // getenv returns null for an unset variable, and a std::string cannot be made from null, so
    // that case becomes an empty optional.
    runStartUpBatch(comspec ? std::optional<std::string>(comspec) : std::nullopt, std::cout);
    return LabProgram(pc).run();
}

}  // namespace firno
