#pragma once
// A window on the desktop: a frame with its title, a close icon and a zoom icon, moved by
// dragging its top row, resized by dragging its lower right corner (or both by the keys after
// Ctrl-F5), zoomed to the whole desktop and back. What is inside is the subclass's (an editor).

#include "platform/console/console.h"
#include "platform/tui/command_set.h"
#include "platform/tui/event.h"
#include "platform/tui/view.h"

#include <optional>
#include <string>

namespace platform::tui {

class Application;

class Window {
public:
    Window(CellRect bounds, std::string title) : bounds_(bounds), title_(std::move(title)) {}
    virtual ~Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const CellRect& bounds() const { return bounds_; }
    // Inside the frame.
    CellRect interior() const;
    const std::string& title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }

    void draw(Console& console, bool active, const CommandSet& commands) const;
    // The frame's own mouse work, then the inside's.
    void handleEvent(Event& event, Application& application);
    // Zooms to the area, or back to where it was.
    void zoom(const CellRect& area);
    // Moves or resizes inside the area: the corner or the size changes by the steps.
    void moveBy(int columns, int rows, const CellRect& area);
    void resizeBy(int columns, int rows, const CellRect& area);
    // Until Enter or Esc, the arrows move the window and Shift with the arrows resizes it.
    void placeByKeys() { placingByKeys_ = true; }

    // Asked before the window closes; false keeps it (the window has asked the user).
    virtual bool canClose(Application&) { return true; }
    virtual std::optional<CursorPlace> cursor() const { return std::nullopt; }
    // The window has become the active one, or has stopped being it.
    virtual void activated(Application&) {}
    virtual void deactivated(Application&) {}
    // A command for the active window (the editing commands); false when it is not its.
    virtual bool handleCommand(int, Application&) { return false; }
    // While it is the active one: enables and disables the commands it carries out.
    virtual void updateCommands(CommandSet&) const {}

    int helpContext = 0;

protected:
    virtual void drawInterior(Console& console, bool active, const CommandSet& commands) const = 0;
    virtual void handleInterior(Event& event, Application& application) = 0;
    static constexpr int minimumWidth = 16;
    static constexpr int minimumHeight = 6;

private:
    enum class Drag { None, Move, Resize };

    void setBounds(const CellRect& bounds);
    void placeByKey(const KeyEvent& key, const CellRect& area);

    CellRect bounds_;
    std::string title_;
    std::optional<CellRect> unzoomed_;
    Drag drag_ = Drag::None;
    int dragColumn_ = 0;
    int dragRow_ = 0;
    bool interiorCaptured_ = false;
    bool placingByKeys_ = false;
};

}  // namespace platform::tui
