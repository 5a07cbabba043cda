/*
 * Runs a text-mode screen as a cycle of drawing, waiting and handling: nextEvent redraws
 * everything and returns one event, and handle turns keys and clicks into commands for perform.
 * The order of windows_ is the stacking order, bottom first, so its last element is the active
 * window; code that changes which one is last tells the windows through deactivated and activated.
 * execDialog runs a nested loop on the same nextEvent and passes events straight to its dialog,
 * bypassing the menu bar, status line and windows.
 */
#include "platform/tui/application.h"

#include "platform/console/boxes.h"
#include "platform/tui/colours.h"
#include "platform/tui/commands.h"
#include "platform/tui/hot_text.h"
#include "platform/tui/menu_drawing.h"
#include "platform/tui/menu_session.h"

#include <algorithm>

namespace platform::tui {

namespace {

// Keeps a modal dialog on the stack while it runs, however its run ends.
class ModalScope {
public:
    ModalScope(std::vector<Dialog*>& stack, Dialog& dialog) : stack_(stack) {
        stack_.push_back(&dialog);
    }
    // Popping the last entry is right only because nested dialogs end in the reverse order of
    // their start.
    ~ModalScope() { stack_.pop_back(); }
    // A copy would pop the stack a second time.
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

private:
    std::vector<Dialog*>& stack_;
};

}  // namespace

Application::Application(Console& console, Keyboard& keyboard)
    : console_(console), keyboard_(keyboard) {
    console_.fullScreenWindow();
    // Editing commands start disabled; draw hands the set to the active window to update.
    commands_.disable(editingCommands);
}

Application::Application(Pc& pc) : Application(pc.console(), pc.keyboard()) {
    clipboard_.connect(pc.desktopClipboard());
}

Application::~Application() {
    console_.setTextAttribute(0x07);
    console_.clearScreen();
    console_.normalCursor();
}

// What is uppermost decides: an open menu, then the last dialog, then the active window, and 0
// when there is none of them.
int Application::helpContext() const {
    if (menu_) return menu_->helpContext();
    if (!modals_.empty()) return modals_.back()->currentHelpContext();
    if (!windows_.empty()) return windows_.back()->helpContext;
    return 0;
}

void Application::draw() {
    // This comes before any drawing, so that the menu bar and status line show the commands as the
    // active window has just set them.
    if (!windows_.empty()) windows_.back()->updateCommands(commands_);
    fillRect(console_, desktopArea(), look::desktopPattern, look::desktop);
    // Bottom window first, so later ones cover it; none is drawn as active while a dialog is open.
    for (const auto& window : windows_)
        window->draw(console_, window == windows_.back() && modals_.empty(), commands_);
    if (menu_)
        menu_->draw(console_);
    else
        drawMenuBar(console_, menuBar_, commands_, -1);
    statusLine_.draw(console_, helpContext(), commands_);
    for (const Dialog* dialog : modals_) dialog->draw(console_, commands_);
    placeCursor();
}

void Application::placeCursor() {
    std::optional<CursorPlace> place;
    // With a menu open no place is chosen, so the cursor is hidden.
    if (!menu_) {
        if (!modals_.empty())
            place = modals_.back()->cursor();
        else if (!windows_.empty())
            place = windows_.back()->cursor();
    }
    if (!place) {
        console_.hideCursor();
        return;
    }
    // Places count from 1 and the screen's cursor from 0: column 1, row 2 becomes 0, 1.
    console_.screen().setCursor(place->column - 1, place->row - 1);
    console_.setCursorShape(place->block ? CursorShape::Block : CursorShape::Normal);
}

Event Application::nextEvent(const MenuSession* menu) {
    // The open menu is drawn, and forgotten before the wait: a wait may end the program.
    const MenuSession* outer = menu_;
    menu_ = menu;
    draw();
    menu_ = outer;
    while (true) {
        const InputEvent input = keyboard_.readEvent();
        const bool bareMove = input.isMouse() && input.mouse.kind == MouseEvent::Kind::Move &&
                              input.mouse.buttons == 0;
        if (!bareMove) return Event::ofInput(input);
    }
}

void Application::run() {
    // Reset here, so that run can be called again after an earlier Quit.
    quit_ = false;
    while (!quit_) {
        Event event = nextEvent();
        handle(event);
    }
}

// The checks are consecutive, not alternatives: a key or click that a handler replaces with a
// command is performed in the same pass.
void Application::handle(Event& event) {
    if (event.isKey()) handleKey(event);
    if (event.isMouse()) handleMouse(event);
    if (event.isCommand()) perform(event.command);
}

// Order is priority: status line keys, accelerators, Alt with a menu's hot letter, the active
// window, and last F10 and the window keys. A lookup result of 0 means no command, so the key goes
// on to the next step.
void Application::handleKey(Event& event) {
    const KeyEvent key = event.key;
    if (const int command = statusLine_.commandOfKey(key, helpContext(), commands_)) {
        event = Event::ofCommand(command);
        return;
    }
    if (const int command = acceleratorCommand(menuBar_, key, commands_)) {
        event = Event::ofCommand(command);
        return;
    }
    if (key.extended() && (key.shift & shift::Alt)) {
        for (std::size_t i = 0; i < menuBar_.size(); ++i)
            if (isAltOf(key, hotLetter(menuBar_[i].text))) {
                event.clear();
                return runMenu(int(i), true);
            }
    }
    if (Window* window = activeWindow()) window->handleEvent(event, *this);
    // The window has used the key if the event is no longer one; a command it put there stays for
    // handle to perform.
    if (!event.isKey()) return;
    event.clear();
    if (key.extended() && key.scan == scan::F10) return runMenu(0, false);
    if (!windows_.empty() && key.extended()) {
        if (key.scan == scan::f(6)) event = Event::ofCommand(command::Next);
        if (key.scan == scan::shiftF(6)) event = Event::ofCommand(command::Previous);
        if (key.scan == scan::f(5)) event = Event::ofCommand(command::Zoom);
        if (key.scan == scan::altF(3)) event = Event::ofCommand(command::Close);
        if (key.scan == scan::ctrlF(5)) event = Event::ofCommand(command::Resize);
    }
}

void Application::handleMouse(Event& event) {
    const MouseEvent& pointer = event.mouse;
    // Between press and release the window that was pressed gets the mouse, even when the pointer
    // has left its box.
    if (mouseWindow_ && pointer.kind != MouseEvent::Kind::Down) {
        Window* window = mouseWindow_;
        // The capture ends before the window handles the release, which is why the pointer was
        // copied to a local first.
        if (pointer.kind == MouseEvent::Kind::Up) mouseWindow_ = nullptr;
        return window->handleEvent(event, *this);
    }
    if (pointer.kind == MouseEvent::Kind::Down && pointer.row == 1) {
        event.clear();
        return runMenuFromMouse(pointer);
    }
    if (pointer.row == TextScreen::rows) {
        const int command = pointer.kind == MouseEvent::Kind::Down
                                ? statusLine_.commandAt(pointer.column, helpContext(), commands_)
                                : 0;
        if (command)
            event = Event::ofCommand(command);
        else
            event.clear();
        return;
    }
    // Counts down from the top window, so where windows overlap the uppermost takes the click;
    // with no windows the body is not entered.
    for (std::size_t i = windows_.size(); i-- > 0;) {
        const CellRect& box = windows_[i]->bounds();
        const bool inside = pointer.column >= box.left && pointer.column <= box.right &&
                            pointer.row >= box.top && pointer.row <= box.bottom;
        if (!inside) continue;
        if (pointer.kind == MouseEvent::Kind::Down) {
            activate(i);
            // activate has moved the clicked window to the end, so index i may now belong to
            // another one.
            mouseWindow_ = windows_.back().get();
        }
        return windows_.back()->handleEvent(event, *this);
    }
    event.clear();
}

void Application::runMenu(int barItem, bool open) {
    MenuSession session(*this, menuBar_);
    // The chosen command is performed here, not returned through the event; 0 means nothing was
    // chosen.
    if (const int command = session.run(barItem, open)) perform(command);
}

void Application::runMenuFromMouse(const MouseEvent& press) {
    MenuSession session(*this, menuBar_);
    if (const int command = session.runFromMouse(press)) perform(command);
}

// A disabled command is dropped whatever its source. The framework's own commands come first and
// go no further, then the active window may take the command, and the program's handler gets what
// is left.
void Application::perform(int command) {
    if (!commands_.enabled(command)) return;
    if (performOwn(command)) return;
    if (Window* window = activeWindow(); window && window->handleCommand(command, *this)) return;
    if (handler_) handler_(command);
}

bool Application::performOwn(int command) {
    switch (command) {
        // quit_ is only set here; the loop in run sees it after the current event has been
        // handled.
        case command::Quit: quit_ = windowsAgreeToClose(); return true;
        case command::Menu: runMenu(0, false); return true;
        case command::Close: closeActiveWindow(); return true;
        case command::Zoom:
            if (Window* window = activeWindow()) window->zoom(desktopArea());
            return true;
        case command::Resize:
            if (Window* window = activeWindow()) window->placeByKeys();
            return true;
        case command::Next:
            // Brings up the bottom window: A, B, C becomes B, C, A, and A is active.
            if (windows_.size() > 1) activate(0);
            return true;
        case command::Previous:
            if (windows_.size() > 1) {
                windows_.back()->deactivated(*this);
                // Sends the active window to the bottom: A, B, C becomes C, A, B, and B is active.
                std::rotate(windows_.begin(), windows_.end() - 1, windows_.end());
                windows_.back()->activated(*this);
            }
            return true;
        default: return false;
    }
}

// Moves the window at index to the end, keeping the others in order. The index must be valid; the
// window already on top is only told again that it is active.
void Application::activate(std::size_t index) {
    if (index + 1 == windows_.size()) {
        windows_.back()->activated(*this);
        return;
    }
    windows_.back()->deactivated(*this);
    // Ownership is taken out first, so that erase removes an empty pointer and not the window.
    std::unique_ptr<Window> window = std::move(windows_[index]);
    windows_.erase(windows_.begin() + std::ptrdiff_t(index));
    windows_.push_back(std::move(window));
    windows_.back()->activated(*this);
}

Window& Application::insertWindow(std::unique_ptr<Window> window) {
    if (!windows_.empty()) windows_.back()->deactivated(*this);
    windows_.push_back(std::move(window));
    windows_.back()->activated(*this);
    // The reference outlasts reordering and growth of windows_, since the vector moves the owning
    // pointers and not the windows; it ends when the window is closed.
    return *windows_.back();
}

bool Application::closeActiveWindow() {
    if (windows_.empty() || !windows_.back()->canClose(*this)) return false;
    windows_.back()->deactivated(*this);
    // pop_back destroys the window, so a capture still pointing to it must go first.
    if (mouseWindow_ == windows_.back().get()) mouseWindow_ = nullptr;
    windows_.pop_back();
    if (!windows_.empty()) windows_.back()->activated(*this);
    return true;
}

// Only asks and closes nothing, so after a refusal all windows are still there. canClose must not
// add or remove windows, as that would invalidate the iterators; a dialog it opens changes modals_
// only.
bool Application::windowsAgreeToClose() {
    for (auto window = windows_.rbegin(); window != windows_.rend(); ++window) {
        if (!(*window)->canClose(*this)) return false;
    }
    return true;
}

int Application::execDialog(Dialog& dialog) {
    // On the stack before start and until the return, so each nextEvent below draws the dialog and
    // takes the help context and cursor from it.
    const ModalScope scope(modals_, dialog);
    dialog.start();
    while (!dialog.ended()) {
        Event event = nextEvent();
        dialog.handleEvent(event, *this);
    }
    return dialog.result();
}

}  // namespace platform::tui
