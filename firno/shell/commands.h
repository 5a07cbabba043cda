#pragma once
// The commands of the lab program (153..218, besides the framework's own) and what each starts.

#include <array>
#include <optional>
#include <vector>

#include "firno/ident/model_kind.h"
#include "firno/prep/noise.h"
#include "firno/shell/status_hints.h"

namespace firno {

namespace command {
inline constexpr int quit = 1;  // the framework's command that leaves the program
inline constexpr int theory = 154;
inline constexpr int showGraph = 203;
inline constexpr int compareGraphs = 204;
// 205..209: the approximations, `approximationCommands`.
inline constexpr int keyboardEntry = 210;
inline constexpr int readDataFile = 211;
inline constexpr int modelSecondOrder = 212;
inline constexpr int modelThirdOrder = 213;
inline constexpr int viewProtocol = 214;
inline constexpr int printProtocol = 215;
inline constexpr int multiplicativeNoise = 216;
inline constexpr int additiveNoise = 217;
inline constexpr int autoregressiveNoise = 218;
// What the studies of identification add: after an approximation.
inline constexpr int leastSquares = 219;
inline constexpr int monteCarlo = 220;
inline constexpr int modelOverData = 221;
}  // namespace command

// The command of each model kind and the help context of its menu item; the menu, the hints,
// the enabling and the action of the command all come from here.
struct ApproximationCommand {
    int command;
    ModelKind kind;
    int hint;
};

inline constexpr std::array<ApproximationCommand, modelKinds.size()> approximationCommands = {{
    {205, ModelKind::ThirdOrder, hint::thirdOrderWithoutDelay},
    {206, ModelKind::ThirdOrderWithDelay, hint::thirdOrderWithDelay},
    {207, ModelKind::SecondOrder, hint::secondOrderWithoutDelay},
    {208, ModelKind::SecondOrderWithDelay, hint::secondOrderWithDelay},
    {209, ModelKind::FirstOrderWithDelay, hint::firstOrderWithDelay},
}};

// A moving polynomial of `order` over `window` points.
struct Smoothing {
    int order = 1;
    int window = 3;
    friend bool operator==(const Smoothing&, const Smoothing&) = default;
};

// The windows offered for a polynomial order 1..5: 3..21 for the first order, 5..21 for the
// second and third, 7..21 for the fourth and fifth (odd sizes only).
std::vector<int> smoothingWindows(int order);
// The command of a smoothing; 0 when it is not offered.
int smoothingCommand(Smoothing smoothing);
// The smoothing a command starts, if it is one (command 172 is not used).
std::optional<Smoothing> smoothingOfCommand(int command);

enum class LabAction {
    Theory,
    Smoothing,
    ShowGraph,
    CompareGraphs,
    Approximation,
    KeyboardEntry,
    ReadDataFile,
    Modelling,
    ViewProtocol,
    PrintProtocol,
    Noise,
    LeastSquares,
    MonteCarlo,
    ModelOverData,
};

// What a command starts, with the parameters of its action.
struct CommandAction {
    LabAction action = LabAction::Theory;
    Smoothing smoothing;                       // smoothing
    ModelKind model = ModelKind::SecondOrder;  // approximation
    int modelOrder = 2;                        // modelling: 2 or 3
    NoiseKind noise = NoiseKind::AdditiveWhite;
};

// None for a number that is no command of the lab.
std::optional<CommandAction> actionOfCommand(int command);

// The commands to enable and to disable for a series of `ordinateCount` ordinates.
struct CommandEnabling {
    std::vector<int> enabled;
    std::vector<int> disabled;
};

// The approximation, noise and study commands are enabled once there is at least one ordinate; with
// none they are disabled only when the menu bar is built (`buildingMenuBar`), after a command
// they stay as they were. A smoothing command is enabled exactly when the series has at least
// as many ordinates as its window.
CommandEnabling commandEnabling(int ordinateCount, bool buildingMenuBar);

}  // namespace firno
