#pragma once
// Key scripts: the keys a program gets instead of a keyboard, with waits and screen shots.
// Tokens are separated by white space; '#' starts a comment to the end of the line.
//   "text"          types each character (\" and \\ inside), Russian letters included
//   Enter, F1, Alt-X, Ctrl-PgDn, ...   one key (see key_names.h)
//   wait MS         lets MS milliseconds pass with no key
//   busy            the next key is typed at once, while the program is still working
//   shot NAME       writes the screen as it is now (NAME.png, in text mode also NAME.txt)

#include "platform/keyboard/keys.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ScriptStep {
    enum class Kind { Key, Wait, Shot };
    Kind kind = Kind::Key;
    KeyEvent key;                // Key
    bool busy = false;           // Key: typed at once, without waiting for the program to wait
    long long milliseconds = 0;  // Wait
    std::string shotName;        // Shot
    int line = 0;                // where the token stands, from 1
};

class KeyScriptError : public std::runtime_error {
public:
    KeyScriptError(int line, const std::string& message)
        : std::runtime_error("key script, line " + std::to_string(line) + ": " + message),
          line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

// Throws KeyScriptError for an unknown token or a malformed one, naming it and its line.
std::vector<ScriptStep> parseKeyScript(std::string_view script);

}  // namespace platform
