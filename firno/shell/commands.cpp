/*
 * Translates between command numbers and lab actions, and decides which commands a series of a
 * given length allows. Smoothing commands are computed from two small tables, and the
 * approximations are looked up in approximationCommands. smoothingOfCommand inverts
 * smoothingCommand by trying each offered pair, so the numbering rule stands in one place and both
 * directions agree.
 */
#include "firno/shell/commands.h"

#include <array>

namespace firno {

namespace {

// Orders count from 1 and the tables from 0, hence the order - 1 in each lookup.
constexpr int orders = 5;
constexpr int largestWindow = 21;
// The first command and the smallest window of each order; the commands follow the windows
// upwards, except that the second order skips 172 after its window 17.
constexpr std::array<int, orders> firstCommand = {155, 165, 175, 184, 192};
constexpr std::array<int, orders> smallestWindow = {3, 5, 5, 7, 7};
constexpr int unusedCommand = 172;

// The studies after an approximation go with the approximation commands.
std::vector<int> seriesCommands() {
    std::vector<int> commands;
    for (const ApproximationCommand& row : approximationCommands) commands.push_back(row.command);
    // modelOverData is not in this list, so commandEnabling puts it in neither of its lists.
    commands.insert(commands.end(),
                    {command::multiplicativeNoise, command::additiveNoise,
                     command::autoregressiveNoise, command::leastSquares, command::monteCarlo});
    return commands;
}

// The result points into the constant table and stays valid; null means that the command is no
// approximation.
const ApproximationCommand* approximationOfCommand(int command) {
    for (const ApproximationCommand& row : approximationCommands) {
        if (row.command == command) return &row;
    }
    return nullptr;
}

}  // namespace

std::vector<int> smoothingWindows(int order) {
    std::vector<int> windows;
    // The range test must come before the table is indexed; an unknown order gives an empty list.
    if (order < 1 || order > orders) return windows;
    for (int w = smallestWindow[order - 1]; w <= largestWindow; w += 2) windows.push_back(w);
    return windows;
}

int smoothingCommand(Smoothing smoothing) {
    const int order = smoothing.order;
    const int window = smoothing.window;
    // The order is tested first, because the last condition uses it as an index.
    if (order < 1 || order > orders || window % 2 == 0 || window > largestWindow ||
        window < smallestWindow[order - 1]) {
        return 0;
    }
    // Windows go in steps of 2, so half the distance from the smallest is the offset: order 1 with
    // window 9 gives 155 + 3 = 158.
    const int command = firstCommand[order - 1] + (window - smallestWindow[order - 1]) / 2;
    // For order 2, window 17 gives 171 and stays, while 19 gives 172 and becomes 173, and 21
    // becomes 174. Other orders pass 172 without a shift, as their commands start above it or end
    // below it.
    return command >= unusedCommand && order == 2 ? command + 1 : command;
}

std::optional<Smoothing> smoothingOfCommand(int command) {
    for (int order = 1; order <= orders; ++order) {
        for (int window : smoothingWindows(order)) {
            if (smoothingCommand({order, window}) == command) return Smoothing{order, window};
        }
    }
    // 172 ends here too, since no offered smoothing yields it.
    return std::nullopt;
}

std::optional<CommandAction> actionOfCommand(int command) {
    // Parameters that do not belong to the chosen action keep their defaults, so read only those
    // that go with `action`.
    CommandAction action;
    if (command == command::theory) {
        action.action = LabAction::Theory;
    } else if (const std::optional<Smoothing> smoothing = smoothingOfCommand(command)) {
        action.action = LabAction::Smoothing;
        action.smoothing = *smoothing;
    } else if (const ApproximationCommand* approximation = approximationOfCommand(command)) {
        action.action = LabAction::Approximation;
        action.model = approximation->kind;
    } else if (command == command::modelSecondOrder || command == command::modelThirdOrder) {
        action.action = LabAction::Modelling;
        action.modelOrder = command == command::modelSecondOrder ? 2 : 3;
    } else if (command >= command::multiplicativeNoise && command <= command::autoregressiveNoise) {
        // The kinds must stand in the order of commands 216 to 218, because the distance from the
        // first is the index: 217 picks AdditiveWhite.
        constexpr std::array<NoiseKind, 3> kinds = {
            NoiseKind::MultiplicativeWhite, NoiseKind::AdditiveWhite, NoiseKind::Autoregressive};
        action.action = LabAction::Noise;
        action.noise = kinds[command - command::multiplicativeNoise];
    } else {
        switch (command) {
            case command::showGraph: action.action = LabAction::ShowGraph; break;
            case command::compareGraphs: action.action = LabAction::CompareGraphs; break;
            case command::keyboardEntry: action.action = LabAction::KeyboardEntry; break;
            case command::readDataFile: action.action = LabAction::ReadDataFile; break;
            case command::viewProtocol: action.action = LabAction::ViewProtocol; break;
            case command::printProtocol: action.action = LabAction::PrintProtocol; break;
            case command::leastSquares: action.action = LabAction::LeastSquares; break;
            case command::monteCarlo: action.action = LabAction::MonteCarlo; break;
            case command::modelOverData: action.action = LabAction::ModelOverData; break;
            // Numbers without an action, such as quit or 172, give no value.
            default: return std::nullopt;
        }
    }
    return action;
}

CommandEnabling commandEnabling(int ordinateCount, bool buildingMenuBar) {
    CommandEnabling result;
    if (ordinateCount >= 1) {
        result.enabled = seriesCommands();
    } else if (buildingMenuBar) {
        // With no ordinates and no menu bar being built, the series commands go into neither list.
        result.disabled = seriesCommands();
    }
    for (int order = 1; order <= orders; ++order) {
        for (int window : smoothingWindows(order)) {
            // The reference makes the push reach the chosen list itself. With 6 ordinates, windows
            // 3 and 5 of order 1 and window 5 of orders 2 and 3 are enabled (155, 156, 165, 175),
            // and the other smoothings are disabled.
            auto& list = ordinateCount >= window ? result.enabled : result.disabled;
            list.push_back(smoothingCommand({order, window}));
        }
    }
    return result;
}

}  // namespace firno
