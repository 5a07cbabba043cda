/*
 * Names the colour pairs of the text screen by what they are used for, so that drawing code asks
 * for a role and a change here reaches the places that use it. Each pair is packed by on(),
 * foreground first, into one byte. Elements drawn on the same ground share a background: light
 * grey for dialogs, blue for editor text, cyan for lists.
 */
#pragma once
// The attributes of the classic look: a blue patterned desktop, grey menu bar and status line,
// grey dialogs, green buttons, blue editor windows, cyan lists.

#include "platform/console/console.h"

#include <cstdint>

namespace platform::tui::look {

// Also called directly for a pair without a name, as the check box does for its hot letter.
constexpr std::uint8_t on(int foreground, int background) {
    return makeAttribute(foreground, background);
}
using namespace platform::colour;

// Byte 0xB0 is the light shade block in CP866, so the blue of the desktop shows as dots on light
// grey.
inline constexpr char desktopPattern = '\xB0';
inline constexpr std::uint8_t desktop = on(Blue, LightGray);
inline constexpr std::uint8_t shadow = on(DarkGray, Black);

// Menu bar, menu boxes and the status line.
inline constexpr std::uint8_t menuText = on(Black, LightGray);
inline constexpr std::uint8_t menuHot = on(Red, LightGray);
inline constexpr std::uint8_t menuDisabled = on(DarkGray, LightGray);
inline constexpr std::uint8_t menuSelected = on(Black, Green);
inline constexpr std::uint8_t menuSelectedHot = on(Red, Green);
inline constexpr std::uint8_t menuSelectedDisabled = on(DarkGray, Green);

// Dialogs.
inline constexpr std::uint8_t dialogFrame = on(White, LightGray);
inline constexpr std::uint8_t dialogFramePassive = on(Black, LightGray);
inline constexpr std::uint8_t dialogIcon = on(LightGreen, LightGray);
inline constexpr std::uint8_t dialogText = on(Black, LightGray);
inline constexpr std::uint8_t labelText = on(Black, LightGray);
inline constexpr std::uint8_t labelFocused = on(White, LightGray);
inline constexpr std::uint8_t labelHot = on(Yellow, LightGray);
inline constexpr std::uint8_t inputText = on(White, Blue);
inline constexpr std::uint8_t inputSelected = on(White, Green);
inline constexpr std::uint8_t inputArrow = on(LightGreen, Blue);
inline constexpr std::uint8_t buttonText = on(Black, Green);
inline constexpr std::uint8_t buttonDefault = on(LightCyan, Green);
inline constexpr std::uint8_t buttonFocused = on(White, Green);
// On the dialog's own background, so the green face of the button goes when it is disabled.
inline constexpr std::uint8_t buttonDisabled = on(DarkGray, LightGray);
inline constexpr std::uint8_t buttonHot = on(Yellow, Green);
inline constexpr std::uint8_t buttonShadow = on(Black, LightGray);
inline constexpr std::uint8_t listText = on(Black, Cyan);
// Also the colour of a check box with the focus, whose hot letter is set on the same green.
inline constexpr std::uint8_t listFocused = on(White, Green);
inline constexpr std::uint8_t listSelected = on(Yellow, Cyan);
inline constexpr std::uint8_t listDivider = on(Blue, Cyan);
inline constexpr std::uint8_t historyArrow = on(Green, Red);
inline constexpr std::uint8_t infoPane = on(White, Blue);

// Editor windows.
inline constexpr std::uint8_t windowFrame = on(White, Blue);
inline constexpr std::uint8_t windowFramePassive = on(LightGray, Blue);
inline constexpr std::uint8_t windowIcon = on(LightGreen, Blue);
inline constexpr std::uint8_t editorText = on(Yellow, Blue);
inline constexpr std::uint8_t editorSelected = on(Blue, LightGray);
inline constexpr std::uint8_t scrollBar = on(Blue, Cyan);

}  // namespace platform::tui::look
