/*
 * Keeps a column of windows with one highlighted by setting window states and redrawing borders.
 */
#include "phaseplane/shell/item_windows.h"

namespace phaseplane {

ItemWindows::ItemWindows(platform::Pc& pc, int n, int left, int right, int top, int height,
                         int step) {
    for (int i = 0; i < n; ++i) {
        items_.push_back(
            std::make_unique<Window>(pc, left, top + i * step, right, top + i * step + height));
    }
    // Needs n of at least 1: front() of an empty vector is undefined.
    items_.front()->state = 1;
}

void ItemWindows::add(platform::Pc& pc, int left, int top, int right, int bottom) {
    items_.push_back(std::make_unique<Window>(pc, left, top, right, bottom));
}

void ItemWindows::draw() {
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) (*item)->Draw();
}

void ItemWindows::select(int i) {
    // Looks at every window, not just selected_, because callers can change states through
    // operator[].
    for (const auto& item : items_) {
        if (item->state == 1) {
            item->state = 0;
            item->DrawFrame();
        }
    }
    selected_ = i;
    items_[std::size_t(i)]->state = 1;
    items_[std::size_t(i)]->DrawFrame();
}

// Leaves selected_ of any ItemWindows untouched.
void moveHighlight(Window& from, Window& to) {
    from.state = 0;
    from.DrawFrame();
    to.state = 1;
    to.DrawFrame();
}

}  // namespace phaseplane
