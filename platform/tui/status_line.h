#pragma once
// The bottom row: keys that act (a click or the key gives their command), each valid for a
// range of help contexts, and at the right the hint of the current help context.
//
//     StatusLine({{"~F10~ Главное меню", functionKey(10), command::Menu}},
//                [](int context) { return std::string(hintOf(context)); })

#include "platform/console/console.h"
#include "platform/keyboard/keys.h"
#include "platform/tui/command_set.h"

#include <functional>
#include <string>
#include <vector>

namespace platform::tui {

struct StatusKey {
    std::string text;  // CP866, the key's name between '~'
    KeyEvent key;
    int command = 0;
    int fromContext = 0;  // the help contexts it is shown and valid in
    int toContext = 0xFFFF;
};

using HintFunction = std::function<std::string(int helpContext)>;

class StatusLine {
public:
    StatusLine() = default;
    StatusLine(std::vector<StatusKey> keys, HintFunction hints)
        : keys_(std::move(keys)), hints_(std::move(hints)) {}

    void draw(Console& console, int helpContext, const CommandSet& commands) const;
    // The enabled command of the key (or of the key at the column), or 0.
    int commandOfKey(const KeyEvent& key, int helpContext, const CommandSet& commands) const;
    int commandAt(int column, int helpContext, const CommandSet& commands) const;

private:
    bool shown(const StatusKey& key, int helpContext) const {
        return helpContext >= key.fromContext && helpContext <= key.toContext;
    }

    std::vector<StatusKey> keys_;
    HintFunction hints_;
};

}  // namespace platform::tui
