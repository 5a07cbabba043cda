#pragma once
// A column of item windows of which one is highlighted, as the menus show them; moving the
// highlight redraws only the two borders.

#include "phaseplane/kit/window.h"

#include <memory>
#include <vector>

namespace phaseplane {

class ItemWindows {
public:
    // n windows (30..maxX-30 by default) from `top`, each `height` high, `step` apart; the
    // first is highlighted. Nothing is drawn.
    ItemWindows(platform::Pc& pc, int n, int left, int right, int top, int height, int step);

    // One more window below the others, of its own size.
    void add(platform::Pc& pc, int left, int top, int right, int bottom);
    // Draws the windows, the last first.
    void draw();
    Window& operator[](int i) { return *items_[std::size_t(i)]; }
    int size() const { return int(items_.size()); }

    // 0-based.
    int selected() const { return selected_; }
    // Un-highlights every highlighted window and highlights item i.
    void select(int i);
    void next() { select((selected_ + 1) % size()); }
    void previous() { select((selected_ + size() - 1) % size()); }

private:
    std::vector<std::unique_ptr<Window>> items_;
    int selected_ = 0;
};

// Moves the highlight from one window to another: both borders redrawn.
void moveHighlight(Window& from, Window& to);

}  // namespace phaseplane
