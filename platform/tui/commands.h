#pragma once
// Command numbers of the framework. A program numbers its own commands from 100 on, clear of
// these.

namespace platform::tui::command {

inline constexpr int Quit = 1;  // leaves the application's event loop
inline constexpr int Menu = 3;  // opens the menu bar (F10)
inline constexpr int Close = 4;
inline constexpr int Zoom = 5;
inline constexpr int Resize = 6;  // move and resize the window with the arrow keys
inline constexpr int Next = 7;    // the next window (F6)
inline constexpr int Previous = 8;

// Buttons of dialogs and message boxes; a dialog ends with the command of its button.
inline constexpr int Ok = 10;
inline constexpr int Cancel = 11;
inline constexpr int Yes = 12;
inline constexpr int No = 13;

// Editing commands: enabled while an editor window has the focus and can carry them out.
inline constexpr int Cut = 20;
inline constexpr int Copy = 21;
inline constexpr int Paste = 22;
inline constexpr int Undo = 23;
inline constexpr int Clear = 24;
inline constexpr int Redo = 25;
inline constexpr int Save = 32;
inline constexpr int SaveAs = 33;
inline constexpr int Find = 82;
inline constexpr int Replace = 83;
inline constexpr int SearchAgain = 84;

}  // namespace platform::tui::command

namespace platform::tui {
// The editing commands: disabled until an editor window can carry them out.
inline constexpr int editingCommands[] = {command::Cut,     command::Copy,       command::Paste,
                                          command::Undo,    command::Redo,       command::Clear,
                                          command::Save,    command::SaveAs,     command::Find,
                                          command::Replace, command::SearchAgain};
}  // namespace platform::tui
