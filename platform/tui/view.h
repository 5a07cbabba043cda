#pragma once
// A view: a rectangle of the screen that draws itself and handles events. Dialogs hold views
// (texts, labels, input lines, buttons, lists); an application holds the dialogs and windows.

#include "platform/console/console.h"
#include "platform/tui/command_set.h"
#include "platform/tui/event.h"

#include <optional>
#include <string>

namespace platform::tui {

class Application;

// A place inside a dialog or on the screen, in the form the layouts are written in: cells
// left..right-1 of rows top..bottom-1, counted from 0 (so a label at 7..37 ends where an input
// at 37..45 begins). Inside a dialog, (0, 0) is its frame's corner.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    // One row, columns from..to-1.
    static constexpr Box row(int row, int from, int to) { return Box{from, row, to, row + 1}; }
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

// The screen cells of a box on the screen.
inline CellRect screenCells(const Box& box) {
    return CellRect{box.left + 1, box.top + 1, box.right, box.bottom};
}

// A step of a move limited to lowest..highest; none when the limits leave no room (a box
// larger than the room it may move in stays where it is).
inline int stepWithin(int step, int lowest, int highest) {
    if (lowest > highest) return 0;
    return step < lowest ? lowest : step > highest ? highest : step;
}

struct CursorPlace {
    int column = 1;  // screen cell, 1-based
    int row = 1;
    bool block = false;  // overwriting
};

// What a view needs to know to draw itself.
struct DrawContext {
    bool focused = false;  // the view (for a label: its field) has the focus
    const CommandSet& commands;
};

class View {
public:
    virtual ~View() = default;

    // Screen cells, 1-based, both corners included.
    const CellRect& bounds() const { return bounds_; }
    void setBounds(const CellRect& bounds) { bounds_ = bounds; }
    void moveBy(int columns, int rows);
    bool contains(int column, int row) const;
    bool contains(const MouseEvent& mouse) const { return contains(mouse.column, mouse.row); }

    virtual void draw(Console& console, const DrawContext& context) const = 0;
    virtual void handleEvent(Event& event, Application& application);

    // Whether Tab, a click or a hot key can give the view the focus.
    virtual bool focusable() const { return false; }
    // The view told that it has the focus now (an input line selects its text).
    virtual void focusGained() {}
    // Asked before the focus leaves it and before its dialog closes with any command but
    // Cancel: false keeps the focus here (the view has said why).
    virtual bool valid(Application&) { return true; }
    // Where the text cursor stands while the view has the focus; nothing hides it.
    virtual std::optional<CursorPlace> cursor() const { return std::nullopt; }
    // The hot letter that acts on the view (presses a button, focuses a label's field).
    virtual char hotKey() const { return 0; }
    // Its hot key was pressed, after it got the focus (a check box turns over).
    virtual void hotKeyPressed() {}
    // The view that takes the focus for this one (a label's field).
    virtual View* focusTarget() { return focusable() ? this : nullptr; }
    // Whether typed letters belong to the view, so they are not taken as hot letters.
    virtual bool takesText() const { return false; }
    // The view's text in the dialog's data record; nothing for views outside it.
    virtual std::string* data() { return nullptr; }

    int helpContext = 0;

private:
    CellRect bounds_{1, 1, 1, 1};
};

}  // namespace platform::tui
