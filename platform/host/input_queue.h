// The inputs a window has taken and the program has not read yet, shared by the window hosts.
#pragma once

#include <deque>
#include <optional>

#include "platform/keyboard/input_event.h"

namespace platform {

class InputQueue {
public:
    void push(const InputEvent& input) { inputs_.push_back(input); }

    // Moves pile up while a program is busy; only where the pointer is now matters.
    void pushMouse(const MouseEvent& event) {
        if (event.kind == MouseEvent::Kind::Move && !inputs_.empty() && inputs_.back().isMouse() &&
            inputs_.back().mouse.kind == MouseEvent::Kind::Move)
            inputs_.back().mouse = event;
        else
            inputs_.push_back(InputEvent::of(event));
    }

    std::optional<InputEvent> take(bool keysOnly) {
        if (!has(keysOnly)) return std::nullopt;
        const InputEvent input = inputs_.front();
        inputs_.pop_front();
        return input;
    }

    bool has(bool keysOnly) {
        if (keysOnly) dropMouseBeforeKey();
        mouseWanted_ = mouseWanted_ || !keysOnly;
        return !inputs_.empty();
    }

    bool empty() const { return inputs_.empty(); }
    int size() const { return static_cast<int>(inputs_.size()); }
    bool mouseWanted() const { return mouseWanted_; }  // the program has asked for mouse events

private:
    // A program that reads only keys never sees the mouse.
    void dropMouseBeforeKey() {
        while (!inputs_.empty() && inputs_.front().isMouse()) inputs_.pop_front();
    }

    std::deque<InputEvent> inputs_;
    bool mouseWanted_ = false;
};

}  // namespace platform
