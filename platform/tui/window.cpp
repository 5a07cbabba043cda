/*
 * Draws a window's frame and turns keys and mouse events into moves, resizes and commands.
 * handleEvent asks in a fixed order: placing by keys, a drag under way, a press on the frame, then
 * the interior. drag_ and interiorCaptured_ remember between press and release whether the frame
 * or the interior has the mouse. The icons do not act themselves but replace the event with a
 * command for the caller to find.
 */
#include "platform/tui/window.h"

#include "platform/console/boxes.h"
#include "platform/tui/application.h"
#include "platform/tui/colours.h"
#include "platform/tui/commands.h"

#include <algorithm>

namespace platform::tui {

namespace {

// The icon takes the columns left + 2 to left + 4; draw and handleEvent share these offsets, so
// what is seen is what can be clicked.
constexpr int closeIconOffset = 2;  // "[■]" from the left corner
// The "[" is at right - 4 and the "]" at right - 2: columns 76 to 78 for a right edge of 80.
constexpr int zoomIconOffset = 4;   // "[↑]" ends this far from the right corner
constexpr char zoomInMark = '\x18';
constexpr char zoomOutMark = '\x12';

}  // namespace

CellRect Window::interior() const {
    return CellRect{bounds_.left + 1, bounds_.top + 1, bounds_.right - 1, bounds_.bottom - 1};
}

void Window::setBounds(const CellRect& bounds) { bounds_ = bounds; }

void Window::draw(Console& console, bool active, const CommandSet& commands) const {
    const std::uint8_t frame = active ? look::windowFrame : look::windowFramePassive;
    drawFrame(console, bounds_, active ? FrameLine::Double : FrameLine::Single, frame);
    if (!title_.empty()) {
        // Twelve columns are kept for the corners and icons. A width of 30 leaves 18: up to 16
        // characters of title and a space on either side.
        const int room = bounds_.width() - 12;
        std::string shown = " " + title_.substr(0, std::size_t(std::max(0, room - 2))) + " ";
        const int column = bounds_.left + (bounds_.width() - int(shown.size())) / 2;
        if (room > 2) console.writeAt(column, bounds_.top, shown, frame);
    }
    if (active) {
        console.writeAt(bounds_.left + closeIconOffset, bounds_.top, "[", frame);
        console.writeAt(bounds_.left + closeIconOffset + 1, bounds_.top, "\xFE", look::windowIcon);
        console.writeAt(bounds_.left + closeIconOffset + 2, bounds_.top, "]", frame);
        const int zoom = bounds_.right - zoomIconOffset;
        console.writeAt(zoom, bounds_.top, "[", frame);
        console.writeAt(zoom + 1, bounds_.top, std::string(1, unzoomed_ ? zoomOutMark : zoomInMark),
                        look::windowIcon);
        console.writeAt(zoom + 2, bounds_.top, "]", frame);
    }
    drawInterior(console, active, commands);
}

// unzoomed_ is both the place to go back to and the sign that the window is zoomed.
void Window::zoom(const CellRect& area) {
    if (unzoomed_) {
        setBounds(*unzoomed_);
        unzoomed_.reset();
        return;
    }
    // A window that already fills the area has nothing to go back to, so it does not become
    // zoomed.
    if (bounds_ == area) return;
    unzoomed_ = bounds_;
    setBounds(area);
}

// Each step is cut to the room left on that side: a window at columns 10..30 in an area 1..80 can
// move by -9 to 50.
void Window::moveBy(int columns, int rows, const CellRect& area) {
    const int fitColumns =
        stepWithin(columns, area.left - bounds_.left, area.right - bounds_.right);
    const int fitRows = stepWithin(rows, area.top - bounds_.top, area.bottom - bounds_.bottom);
    setBounds(CellRect{bounds_.left + fitColumns, bounds_.top + fitRows, bounds_.right + fitColumns,
                       bounds_.bottom + fitRows});
}

void Window::resizeBy(int columns, int rows, const CellRect& area) {
    CellRect resized = bounds_;
    // The left edge stays. With columns 10..30 and a minimum width of 16 the right edge can go
    // back to 25, a step of -5.
    resized.right =
        bounds_.right + stepWithin(columns, bounds_.left + minimumWidth - 1 - bounds_.right,
                                   area.right - bounds_.right);
    resized.bottom =
        bounds_.bottom + stepWithin(rows, bounds_.top + minimumHeight - 1 - bounds_.bottom,
                                    area.bottom - bounds_.bottom);
    // A window resized by hand is no longer zoomed, so the next zoom enlarges it and remembers
    // this size.
    unzoomed_.reset();
    setBounds(resized);
}

void Window::placeByKey(const KeyEvent& key, const CellRect& area) {
    if (!key.extended()) {
        if (key.code == keys::Enter || key.code == keys::Esc) placingByKeys_ = false;
        return;
    }
    int columns = 0, rows = 0;
    switch (key.scan) {
        case scan::Left: columns = -1; break;
        case scan::Right: columns = 1; break;
        case scan::Up: rows = -1; break;
        case scan::Down: rows = 1; break;
        default: return;
    }
    if (key.shift & shift::Shift)
        resizeBy(columns, rows, area);
    else
        moveBy(columns, rows, area);
}

void Window::handleEvent(Event& event, Application& application) {
    // Every key is swallowed while placing, even one that does nothing, so none reaches the
    // interior.
    if (placingByKeys_ && event.isKey()) {
        placeByKey(event.key, application.desktopArea());
        return event.clear();
    }
    if (!event.isMouse()) return handleInterior(event, application);
    const MouseEvent& pointer = event.mouse;
    const CellRect area = application.desktopArea();
    if (drag_ != Drag::None) {
        if (pointer.kind == MouseEvent::Kind::Move) {
            // A move goes by the distance from the pointer's last cell, a resize by the distance
            // from the corner itself.
            if (drag_ == Drag::Move)
                moveBy(pointer.column - dragColumn_, pointer.row - dragRow_, area);
            else
                resizeBy(pointer.column - bounds_.right, pointer.row - bounds_.bottom, area);
            dragColumn_ = pointer.column;
            dragRow_ = pointer.row;
        }
        if (pointer.kind == MouseEvent::Kind::Up) drag_ = Drag::None;
        return event.clear();
    }
    // While the interior has the mouse, a further press is not tested against the frame.
    if (pointer.kind == MouseEvent::Kind::Down && !interiorCaptured_) {
        const bool onTop = pointer.row == bounds_.top;
        const int close = bounds_.left + closeIconOffset;
        const int zoomIcon = bounds_.right - zoomIconOffset;
        // The icons lie on the top row, so they must be tested before the double click and the
        // drag that the whole row accepts.
        if (onTop && pointer.column >= close && pointer.column <= close + 2) {
            event = Event::ofCommand(command::Close);
            return;
        }
        if (onTop && pointer.column >= zoomIcon && pointer.column <= zoomIcon + 2) {
            event = Event::ofCommand(command::Zoom);
            return;
        }
        if (onTop && pointer.doubleClick) {
            zoom(area);
            return event.clear();
        }
        // The corner to drag is two cells wide, the last two of the bottom row.
        if (onTop || (pointer.row == bounds_.bottom && pointer.column >= bounds_.right - 1)) {
            drag_ = onTop ? Drag::Move : Drag::Resize;
            dragColumn_ = pointer.column;
            dragRow_ = pointer.row;
            return event.clear();
        }
    }
    // From this press to the release the interior has the mouse, even when the pointer crosses the
    // frame.
    if (pointer.kind == MouseEvent::Kind::Down) interiorCaptured_ = true;
    if (pointer.kind == MouseEvent::Kind::Up) interiorCaptured_ = false;
    handleInterior(event, application);
}

}  // namespace platform::tui
