/*
 * Keeps a list of recent texts per number, moving a repeated text to the front.
 */
#include "platform/tui/history.h"

#include <algorithm>

namespace platform::tui {

const std::vector<std::string>& History::entries(int id) const {
    // Gives unknown numbers something to refer to without creating a list.
    static const std::vector<std::string> none;
    const auto list = lists_.find(id);
    return list == lists_.end() ? none : list->second;
}

void History::add(int id, const std::string& text) {
    if (text.empty()) return;
    std::vector<std::string>& list = lists_[id];
    list.erase(std::remove(list.begin(), list.end(), text), list.end());
    list.insert(list.begin(), text);
    if (list.size() > longest) list.resize(longest);
}

}  // namespace platform::tui
