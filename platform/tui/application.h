#pragma once
// The text-mode application: the menu bar on the top row, the desktop with its windows, the
// status line on the bottom row, and one event loop. Commands come from the menu, the
// accelerator keys, the status line's keys and buttons; the framework's own (leave, menu,
// windows, editing) are carried out here, every other goes to the program's handler. Dialogs
// run modally on top: while one is open, only it gets the keys and the mouse.
//
//     using namespace platform::tui;
//     Application application(pc);
//     application.setMenuBar({                       // menu.h
//         submenu("~И~сх. данные", 1001, {item("~В~вод из файла", 211, 1003, functionKey(3),
//         "F3")}), item("~В~ыход", command::Quit, 1021, altKey('X'), "Alt-X")});
//     application.setStatusLine(StatusLine(          // status_line.h
//         {{"~ F10 ~ Главное меню", functionKey(10), command::Menu}}, hintOfContext));
//     application.disableCommands({205, 206});       // grey, cannot be chosen
//     application.onCommand([&](int command) {       // the program's commands
//         Dialog dialog(Box{12, 6, 67, 17}, "");     // dialog.h: Box is cells from 0, right
//         ...                                        // and bottom not included
//         if (application.execDialog(dialog) == command::Ok) texts = dialog.data();
//         messageBox(application, "Готово", MessageKind::Information, Buttons::Ok);
//     });
//     application.run();                             // until command::Quit
//
// Hot letters stand between '~'; Alt with a Russian hot letter is the key it lies on in the
// Russian layout (Alt-L for "~Д~а"). The help context of the focused view, dialog or window
// (or of the menu item) picks the status line's hint.

#include "platform/console/console.h"
#include "platform/keyboard/keyboard.h"
#include "platform/machine/pc.h"
#include "platform/tui/clipboard.h"
#include "platform/tui/command_set.h"
#include "platform/tui/dialog.h"
#include "platform/tui/history.h"
#include "platform/tui/menu.h"
#include "platform/tui/status_line.h"
#include "platform/tui/window.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace platform::tui {

class MenuSession;

class Application {
public:
    Application(Console& console, Keyboard& keyboard);
    // On the PC's console and keyboard, with the desktop's clipboard where there is one.
    explicit Application(Pc& pc);
    // Gives the screen back: cleared, with the normal cursor.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    void setMenuBar(std::vector<MenuItem> items) { menuBar_ = std::move(items); }
    void setStatusLine(StatusLine line) { statusLine_ = std::move(line); }
    // The program's commands, after the framework's own.
    void onCommand(std::function<void(int command)> handler) { handler_ = std::move(handler); }

    CommandSet& commands() { return commands_; }
    const CommandSet& commands() const { return commands_; }
    void enableCommands(std::initializer_list<int> list) { commands_.enable(list); }
    void disableCommands(std::initializer_list<int> list) { commands_.disable(list); }

    // The event loop, until command::Quit, which every window must agree to (a changed editor
    // asks whether to save).
    void run();
    // Whether command::Quit has been agreed to and the event loop is ending.
    bool quitting() const { return quit_; }
    // Carries the command out as if it were chosen (nothing when it is disabled).
    void perform(int command);

    // Runs the dialog until a button ends it; its command (command::Cancel for Esc).
    int execDialog(Dialog& dialog);

    // The window becomes the active one; the application owns it.
    Window& insertWindow(std::unique_ptr<Window> window);
    Window* activeWindow() { return windows_.empty() ? nullptr : windows_.back().get(); }
    const std::vector<std::unique_ptr<Window>>& windows() const { return windows_; }
    // Closes the active window if it agrees.
    bool closeActiveWindow();
    // Asks every window, the active one first, whether it may close; false when one refuses.
    bool windowsAgreeToClose();
    // Rows 2..24: where windows go.
    CellRect desktopArea() const {
        return CellRect{1, 2, TextScreen::columns, TextScreen::rows - 1};
    }

    Console& console() { return console_; }
    Keyboard& keyboard() { return keyboard_; }
    Clipboard& clipboard() { return clipboard_; }
    History& history() { return history_; }
    // Where the next file dialog opens: the folder the last one was left in (at first the
    // current folder).
    std::filesystem::path fileDialogFolder;
    int helpContext() const;

    // Draws the whole screen as it stands.
    void draw();
    // Draws, then waits for a key or a mouse event (passing over bare pointer moves).
    Event nextEvent(const MenuSession* menu = nullptr);

private:
    void handle(Event& event);
    void handleKey(Event& event);
    void handleMouse(Event& event);
    void runMenu(int barItem, bool open);
    void runMenuFromMouse(const MouseEvent& press);
    bool performOwn(int command);
    void activate(std::size_t index);
    void placeCursor();

    Console& console_;
    Keyboard& keyboard_;
    std::vector<MenuItem> menuBar_;
    StatusLine statusLine_;
    std::function<void(int)> handler_;
    CommandSet commands_;
    Clipboard clipboard_;
    History history_;
    std::vector<std::unique_ptr<Window>> windows_;
    std::vector<Dialog*> modals_;
    const MenuSession* menu_ = nullptr;
    Window* mouseWindow_ = nullptr;  // gets the mouse from a press to its release
    bool quit_ = false;
};

}  // namespace platform::tui
