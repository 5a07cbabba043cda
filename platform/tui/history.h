#pragma once
// What was typed into the input lines of file dialogs, newest first, one list per history
// number, kept for the run: up to 100 texts a list, each once.

#include <map>
#include <string>
#include <vector>

namespace platform::tui {

class History {
public:
    static constexpr std::size_t longest = 100;

    const std::vector<std::string>& entries(int id) const;
    void add(int id, const std::string& text);

private:
    std::map<int, std::vector<std::string>> lists_;
};

}  // namespace platform::tui
