/*
 * Answers whether a command may be chosen by remembering the numbers that were disabled; all
 * overloads come down to the two that take one number.
 */
#pragma once
// Which commands can be chosen now. Every command is enabled until it is disabled.

#include <initializer_list>
#include <set>
#include <span>

namespace platform::tui {

class CommandSet {
public:
    bool enabled(int command) const { return !disabled_.contains(command); }
    void enable(int command) { disabled_.erase(command); }
    void disable(int command) { disabled_.insert(command); }
    void enable(std::span<const int> commands) {
        for (const int command : commands) enable(command);
    }
    void disable(std::span<const int> commands) {
        for (const int command : commands) disable(command);
    }
    void enable(std::initializer_list<int> commands) {
        enable(std::span(commands.begin(), commands.size()));
    }
    void disable(std::initializer_list<int> commands) {
        disable(std::span(commands.begin(), commands.size()));
    }

private:
    // A set holds a number once, so one enable() undoes any number of disable() calls.
    std::set<int> disabled_;
};

}  // namespace platform::tui
