#pragma once
// A modal dialog: a grey box with a double frame, a title and a shadow, holding views in the
// order they were added (the Tab order and the order of the data record). Application::
// execDialog runs it until a button ends it with its command (Esc and the close icon give
// command::Cancel); every command but Cancel first asks each field whether it is valid.
//
//     Dialog dialog(Box{12, 6, 67, 17}, "");
//     InputLine& count = dialog.add<InputLine>(Box::row(3, 37, 45), 128);
//     count.setRange(0, 100);
//     dialog.add<Label>(Box::row(3, 2, 36), "Число ~о~рдинат", count);
//     dialog.add<Button>(Box{15, 8, 25, 10}, " ~Д~а ", command::Ok, true);
//     dialog.add<Button>(Box{30, 8, 40, 10}, "Нет", command::Cancel);
//     dialog.setData({"30"});
//     if (application.execDialog(dialog) == command::Ok) texts = dialog.data();

#include "platform/tui/view.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform::tui {

class Dialog {
public:
    // bounds: on the screen, in the form of Box (cells from 0).
    Dialog(Box bounds, std::string title);
    virtual ~Dialog() = default;
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Adds a view at a place inside the dialog ((0, 0) is the frame's corner); the dialog owns
    // it. A focusable view added to a dialog without focus takes the focus.
    template <typename ViewType, typename... Arguments>
    ViewType& add(Box place, Arguments&&... arguments) {
        auto view = std::make_unique<ViewType>(std::forward<Arguments>(arguments)...);
        ViewType& added = *view;
        insert(std::move(view), place);
        return added;
    }
    void focus(View& view);
    View* focused() const { return focused_; }

    // The texts of the fields (input lines) in the order they were added.
    std::vector<std::string> data() const;
    // Presets the fields in order, as far as there are texts (the rest keep theirs).
    void setData(std::span<const std::string> texts);
    void setData(std::initializer_list<std::string> texts) {
        setData(std::span(texts.begin(), texts.size()));
    }

    const std::string& title() const { return title_; }
    const CellRect& bounds() const { return bounds_; }
    int helpContext = 0;
    // The help context of the focused view, else the dialog's.
    int currentHelpContext() const;

    // For Application::execDialog.
    void start();
    virtual void draw(Console& console, const CommandSet& commands) const;
    std::optional<CursorPlace> cursor() const;
    virtual void handleEvent(Event& event, Application& application);
    bool ended() const { return ended_; }
    int result() const { return result_; }
    // Ends the dialog with a command (after checking the fields, unless it is Cancel).
    void end(int command, Application& application);
    // Tells every view, then the dialog itself.
    void broadcast(int command, const void* from, Application& application);

protected:
    // A command from a button, Enter or a hot key, before it ends the dialog: true when the
    // dialog has dealt with it and stays open.
    virtual bool commandReceived(int, Application&) { return false; }
    // A broadcast from one of the views.
    virtual void broadcastReceived(int, const void*, Application&) {}

private:
    void insert(std::unique_ptr<View> view, Box place);
    bool covered(const View& view) const;
    bool moveFocus(View* to, Application& application);
    void focusNext(int step, Application& application);
    bool handleHotKey(const KeyEvent& key, Application& application);
    void handleKey(Event& event, Application& application);
    void handleMouse(Event& event, Application& application);
    void pressDefault(Event& event, Application& application);
    void finish(int command, Application& application);
    void moveBy(int columns, int rows);

    CellRect bounds_;
    std::string title_;
    std::vector<std::unique_ptr<View>> views_;
    View* focused_ = nullptr;
    View* captured_ = nullptr;        // gets the mouse from a press to its release
    std::optional<int> draggedFrom_;  // column of the title row where a drag started
    int dragRow_ = 0;
    bool ended_ = false;
    int result_ = 0;
};

}  // namespace platform::tui
