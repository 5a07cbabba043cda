#pragma once
// A list to choose from, in one or more columns filled downwards, with a scroll bar below when
// it holds more than it shows. Arrows, PgUp/PgDn, Home/End and a typed first letter move the
// current item; the wheel scrolls; a click makes an item current, and so does a press on the
// scroll bar, whose thumb then follows the pointer while the button is held; Enter or a double
// click chooses it (the list's owner hears of both through broadcasts).

#include "platform/tui/view.h"

#include <string>
#include <vector>

namespace platform::tui {

class ListBox : public View {
public:
    explicit ListBox(int columns = 1) : columns_(columns) {}

    void draw(Console& console, const DrawContext& context) const override;
    void handleEvent(Event& event, Application& application) override;
    bool focusable() const override { return true; }

    void setItems(std::vector<std::string> items);
    const std::vector<std::string>& items() const { return items_; }
    int current() const { return current_; }
    void setCurrent(int index);

    // Broadcasts to the dialog: the current item changed, or it was chosen.
    static constexpr int currentChanged = 51;
    static constexpr int itemChosen = 52;
    // Set by the owner: the dialog the broadcasts go to.
    void tellDialog(class Dialog* dialog) { dialog_ = dialog; }

private:
    int rowsShown() const;
    int columnWidth() const;
    int perPage() const { return rowsShown() * columns_; }
    int itemAt(int column, int row) const;
    int itemForThumbAt(int column) const;  // the item whose thumb stands in that column
    void moveTo(int index, Application& application);
    void scrollBy(int steps);
    void choose(Application& application);

    int columns_;
    std::vector<std::string> items_;
    int current_ = 0;
    int first_ = 0;  // the first item shown
    bool draggingThumb_ = false;
    class Dialog* dialog_ = nullptr;
};

}  // namespace platform::tui
