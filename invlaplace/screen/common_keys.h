#pragma once
// The keys every screen shares. Each key is read through readKey, which also acts on the
// global keys: F1 help, F5 dump of the graph window (while the graph menu waits), F6 dump of
// the whole screen, F10 and Ctrl+C end the program. The key is still returned to the caller.

#include "invlaplace/screen/screen_dump.h"
#include "invlaplace/screen/text_writer.h"
#include "platform/keyboard/keys.h"
#include "platform/machine/pc.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace invlaplace {

class CommonKeys {
public:
    struct Actions {
        std::function<void()> showHelp;
        std::function<void(DumpKind)> dump;
    };

    CommonKeys(platform::Pc& pc, TextWriter& writer, std::uint8_t normalAttribute)
        : pc_(pc), writer_(writer), normal_(normalAttribute) {}

    void setActions(Actions actions) { actions_ = std::move(actions); }
    // Set while the graph menu waits for a choice: only then does F5 dump the graph window.
    void setGraphMenuActive(bool active) { graphMenuActive_ = active; }

    platform::KeyEvent readKey();
    // The waiting key read through readKey, or none.
    std::optional<platform::KeyEvent> pollKey();
    // Bell, the prompt on the bottom row, one key.
    platform::KeyEvent pressAnyKey();
    // Blinks "?" at the cell until a key is waiting; the key is left for the caller.
    void blinkMarker(int row, int column);
    // The key without the global keys' actions.
    platform::KeyEvent readKeyDirectly();

    void bell();

private:
    platform::Pc& pc_;
    TextWriter& writer_;
    std::uint8_t normal_;
    Actions actions_;
    bool graphMenuActive_ = false;
};

}  // namespace invlaplace
