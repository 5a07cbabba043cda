#pragma once
// The help contexts of the menu items and the hint the status line shows for each.

#include <string_view>

namespace firno {

namespace hint {
inline constexpr int sourceData = 1001;
inline constexpr int keyboardEntry = 1002;
inline constexpr int readDataFile = 1003;
inline constexpr int modelling = 1004;
inline constexpr int secondOrder = 1005;
inline constexpr int thirdOrder = 1006;
inline constexpr int approximation = 1007;
inline constexpr int firstOrderWithDelay = 1008;
inline constexpr int secondOrderWithoutDelay = 1011;
inline constexpr int secondOrderWithDelay = 1012;
inline constexpr int thirdOrderWithoutDelay = 1014;
inline constexpr int thirdOrderWithDelay = 1015;
inline constexpr int protocol = 1016;
inline constexpr int printProtocol = 1017;
inline constexpr int viewProtocol = 1018;
inline constexpr int graphs = 1019;
inline constexpr int quit = 1021;
inline constexpr int noise = 1023;
inline constexpr int multiplicativeNoise = 1024;
inline constexpr int additiveNoise = 1025;
inline constexpr int autoregressiveNoise = 1026;
inline constexpr int smoothing = 1027;
inline constexpr int smoothingWindow = 1028;
inline constexpr int theory = 1032;
inline constexpr int editor = 1040;  // an editor window: the theory text, the protocol
inline constexpr int leastSquares = 1033;
inline constexpr int monteCarlo = 1034;
inline constexpr int modelOverData = 1035;
}  // namespace hint

// The CP866 hint of a help context; empty for a context without one.
std::string_view hintOfContext(int context);

}  // namespace firno
