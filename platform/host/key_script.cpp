/*
 * Turns the text of a key script into a list of steps, or into its first fault. Parser pulls
 * tokens from Tokenizer one at a time; a command such as wait or click fetches its own arguments
 * with further calls of next, and a token that is no command must name a key. Both classes report
 * to one shared Fault, which ends the loop in parse and makes it drop the steps read so far. A
 * busy is kept in busyLine_ until the next input step is added, and that step gets the mark.
 */
#include "platform/host/key_script.h"

#include "platform/host/key_names.h"
#include "platform/text/cp866.h"

#include <cctype>
#include <optional>

namespace platform {

namespace {

// 86,400,000 ms; a wait of exactly this length is still accepted.
constexpr long long longestWaitMs = 24LL * 60 * 60 * 1000;

// The first fault of a script: where it stands and what is wrong. Reading stops at it.
class Fault {
public:
    // Later notes are ignored, so callers may report freely. For an unclosed quote after wait, the
    // tokenizer notes the quote first, and the complaint about a missing number that follows
    // changes nothing.
    void note(int line, std::string message) {
        if (found_) return;
        found_ = true;
        line_ = line;
        message_ = std::move(message);
    }
    bool found() const { return found_; }
    // Meaningful only when found() is true; before that the line is 0 and the message empty.
    Outcome outcome() const {
        return Outcome::failure("key script, line " + std::to_string(line_) + ": " + message_,
                                std::to_string(line_));
    }

private:
    bool found_ = false;
    int line_ = 0;
    std::string message_;
};

struct Token {
    std::string text;  // a quoted token without its quotes and escapes
    // Keeps text apart from commands: "wait" in quotes types four letters.
    bool quoted = false;
    int line = 0;
};

// Keeps a view of the script and a reference to the fault, so both must outlive it.
class Tokenizer {
public:
    Tokenizer(std::string_view script, Fault& fault) : script_(script), fault_(fault) {}

    // None at the end of the script or at a fault.
    std::optional<Token> next() {
        skipBlanksAndComments();
        // None has two meanings, which the caller tells apart by asking the fault. Past this check
        // the character is neither blank nor '#', so a bare token is never empty.
        if (fault_.found() || position_ >= script_.size()) return std::nullopt;
        if (script_[position_] == '"') return quoted();
        return bare();
    }

private:
    bool isBlank(char character) const {
        return std::isspace(static_cast<unsigned char>(character)) != 0;
    }

    void skipBlanksAndComments() {
        while (position_ < script_.size()) {
            const char character = script_[position_];
            // The comment is skipped up to its newline but not over it, so that the branch below
            // counts the line.
            if (character == '#') {
                while (position_ < script_.size() && script_[position_] != '\n') ++position_;
            } else if (isBlank(character)) {
                if (character == '\n') ++line_;
                ++position_;
            } else {
                return;
            }
        }
    }

    std::optional<Token> fail(int line, std::string message) {
        fault_.note(line, std::move(message));
        return std::nullopt;
    }

    std::optional<Token> bare() {
        Token token{{}, false, line_};
        // A '#' ends the token even without a blank before it: Enter#note is the key Enter and a
        // comment.
        while (position_ < script_.size() && !isBlank(script_[position_]) &&
               script_[position_] != '#')
            token.text += script_[position_++];
        // A quote may only start a token. Enter"abc" is read as one bare token and refused,
        // whereas "abc"Enter gives two tokens, since the closing quote ends the first.
        if (token.text.find('"') != std::string::npos)
            return fail(line_, "stray quote in '" + token.text + "'");
        return token;
    }

    std::optional<Token> quoted() {
        Token token{{}, true, line_};
        ++position_;
        while (true) {
            // A text cannot run over the end of a line, so one forgotten quote does not swallow
            // the lines after it. Within the quotes '#' is an ordinary character.
            if (position_ >= script_.size() || script_[position_] == '\n')
                return fail(token.line, "text \"" + token.text + "\" is not closed");
            const char character = script_[position_++];
            if (character == '"') return token;
            if (character == '\\') {
                // At the end of the script '\0' stands in for the character after the backslash,
                // and the check below refuses it like any other wrong escape.
                const char escaped = position_ < script_.size() ? script_[position_] : '\0';
                if (escaped != '"' && escaped != '\\')
                    return fail(line_,
                                "only \\\" and \\\\ may follow \\ in \"" + token.text + "\"");
                ++position_;
                token.text += escaped;
            } else {
                token.text += character;
            }
        }
    }

    std::string_view script_;
    Fault& fault_;
    std::size_t position_ = 0;
    int line_ = 1;
};

// Length of the UTF-8 sequence that starts with this byte (1 for a stray byte).
std::size_t utf8Length(unsigned char lead) {
    // The largest bound is tested first. The first byte of a Russian letter, 0xD0 or 0xD1, passes
    // the two upper tests and gives 2.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// False, with the fault noted, for a character no key types.
bool appendTypedText(const Token& token, std::vector<ScriptStep>& steps, Fault& fault) {
    std::string_view text = token.text;
    while (!text.empty()) {
        // The limit to the text's size keeps a sequence cut off at the end from reaching past it.
        const std::size_t length =
            std::min(utf8Length(static_cast<unsigned char>(text[0])), text.size());
        const std::string_view character = text.substr(0, length);
        const std::string code = utf8ToCp866(character, '\0');
        // The code must be a single byte from 32 up. This refuses the replacement 0 given above,
        // and also control characters, which a script has to name as keys, such as Tab.
        const bool typeable = code.size() == 1 && static_cast<unsigned char>(code[0]) >= 32;
        if (!typeable) {
            fault.note(token.line,
                       "no key types '" + std::string(character) + "' in \"" + token.text + "\"");
            // Steps of the characters before this one stay in the list; parse returns the fault
            // instead of the list, so they are not used.
            return false;
        }
        ScriptStep step;
        step.key = keyTyping(static_cast<std::uint8_t>(code[0]));
        step.line = token.line;
        steps.push_back(step);
        text.remove_prefix(length);
    }
    return true;
}

// Only the token is folded to lower case, so the word passed in must be lower case already.
bool isWord(const Token& token, std::string_view word) {
    if (token.quoted || token.text.size() != word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(token.text[i])) != word[i]) return false;
    return true;
}

// The readers of arguments give none, with the fault noted, for a bad one.
std::optional<long long> waitMilliseconds(const std::optional<Token>& argument, int line,
                                          Fault& fault) {
    // Nine digits give at most 999,999,999, so the sum below cannot overflow before it is compared
    // with the limit. A sign is no digit and is refused in the loop.
    if (!argument || argument->quoted || argument->text.empty() || argument->text.size() > 9) {
        fault.note(line, "wait needs a number of milliseconds");
        return std::nullopt;
    }
    long long milliseconds = 0;
    for (const char digit : argument->text) {
        if (digit < '0' || digit > '9') {
            fault.note(line, "wait needs a number of milliseconds, not '" + argument->text + "'");
            return std::nullopt;
        }
        milliseconds = milliseconds * 10 + (digit - '0');
    }
    if (milliseconds > longestWaitMs) {
        fault.note(line, "wait " + argument->text + " is longer than a day");
        return std::nullopt;
    }
    return milliseconds;
}

std::optional<int> signedNumber(const std::optional<Token>& argument, int line,
                                std::string_view what, Fault& fault) {
    // A missing or quoted argument becomes empty text, which fails the digit check like any wrong
    // number.
    const std::string text = argument && !argument->quoted ? argument->text : std::string();
    const std::size_t digitsFrom = text.starts_with('-') ? 1 : 0;
    // A lone "-" is refused because a digit must follow the sign. Five digits limit the result to
    // -99999..99999, so std::stoi below can neither throw nor overflow.
    const bool digits = text.size() > digitsFrom && text.size() - digitsFrom <= 5 &&
                        text.find_first_not_of("0123456789", digitsFrom) == std::string::npos;
    if (!digits) {
        fault.note(line, std::string(what) + ", not '" + text + "'");
        return std::nullopt;
    }
    return std::stoi(text);
}

// A shot is written into the shots folder, never beside it or elsewhere.
bool plainShotName(const std::string& name, int line, Fault& fault) {
    // Two dots are refused anywhere in the name, so "a..b" fails too.
    const bool leaves = name.find('/') != std::string::npos ||
                        name.find('\\') != std::string::npos ||
                        name.find("..") != std::string::npos;
    if (leaves) {
        fault.note(line,
                   "shot name '" + name + "' must be a plain file name (no '/', '\\' or '..')");
    }
    return !leaves;
}

class Parser {
public:
    explicit Parser(std::string_view script) : tokens_(script, fault_) {}

    Result<std::vector<ScriptStep>> parse() {
        while (!fault_.found()) {
            const std::optional<Token> token = tokens_.next();
            if (!token) break;
            step(*token);
        }
        // Catches a busy with nothing after it. If reading stopped at an earlier fault, that one
        // is kept.
        if (busyLine_) fault_.note(*busyLine_, "busy must be followed by a key");
        if (fault_.found()) return fault_.outcome();
        // steps_ is a member, so without the move the whole list would be copied into the result.
        return std::move(steps_);
    }

private:
    void step(const Token& token) {
        if (token.quoted) {
            // An empty text would add no step, and a busy before it would vanish unnoticed.
            if (token.text.empty()) return fault_.note(token.line, "empty text \"\"");
            appendKeys([&] { appendTypedText(token, steps_, fault_); });
            return;
        }
        if (isWord(token, "wait")) {
            // Newlines are blanks to the tokenizer, so the argument may stand on a later line;
            // faults still name the line of the command.
            const std::optional<long long> milliseconds =
                waitMilliseconds(tokens_.next(), token.line, fault_);
            if (!milliseconds) return;
            append(
                ScriptStep{ScriptStep::Kind::Wait, {}, false, *milliseconds, {}, token.line, {}});
            return;
        }
        if (isWord(token, "shot")) {
            const auto name = tokens_.next();
            // The name may be quoted, which allows blanks in it, but not empty.
            if (!name || name->text.empty()) return fault_.note(token.line, "shot needs a name");
            if (!plainShotName(name->text, token.line, fault_)) return;
            append(ScriptStep{ScriptStep::Kind::Shot, {}, false, 0, name->text, token.line, {}});
            return;
        }
        if (isWord(token, "busy")) {
            // A second busy before a key would have nothing of its own to mark.
            if (busyLine_) return fault_.note(token.line, "busy must be followed by a key");
            busyLine_ = token.line;
            return;
        }
        if (isWord(token, "click") || isWord(token, "dblclick")) {
            click(token, isWord(token, "dblclick"));
            return;
        }
        if (isWord(token, "wheel")) {
            ScriptMouse wheel;
            wheel.kind = MouseEvent::Kind::Wheel;
            const std::optional<int> steps =
                signedNumber(tokens_.next(), token.line, "wheel needs a number of steps", fault_);
            if (!steps) return;
            wheel.wheelSteps = *steps;
            appendKeys([&] { steps_.push_back(mouseStep(wheel, token.line)); });
            return;
        }
        if (isWord(token, "prtsc")) {
            appendKeys([&] {
                steps_.push_back(
                    ScriptStep{ScriptStep::Kind::PrintScreen, {}, false, 0, {}, token.line, {}});
            });
            return;
        }
        const auto key = keyNamed(token.text);
        if (!key) return fault_.note(token.line, "unknown token '" + token.text + "'");
        appendKeys([&] {
            steps_.push_back(ScriptStep{ScriptStep::Kind::Key, *key, false, 0, {}, token.line, {}});
        });
    }

    static ScriptStep mouseStep(const ScriptMouse& mouse, int line) {
        return ScriptStep{ScriptStep::Kind::Mouse, {}, false, 0, {}, line, mouse};
    }

    // A click is the button pressed and released; a double click, two clicks.
    void click(const Token& token, bool twice) {
        const std::string what = token.text + " needs a place: two numbers from 0";
        const std::optional<int> x = signedNumber(tokens_.next(), token.line, what, fault_);
        if (!x) return;
        const std::optional<int> y = signedNumber(tokens_.next(), token.line, what, fault_);
        if (!y) return;
        // signedNumber lets a minus through for the wheel, so negative places have to be refused
        // here.
        if (*x < 0 || *y < 0) return fault_.note(token.line, what);
        const int a = *x, b = *y;
        appendKeys([&] {
            // A double click gives four steps: down, up, down marked as double, up. A busy before
            // it marks only the first down.
            for (int press = 0; press < (twice ? 2 : 1); ++press) {
                const ScriptMouse down{MouseEvent::Kind::Down, a, b, press == 1, 0};
                const ScriptMouse up{MouseEvent::Kind::Up, a, b, false, 0};
                steps_.push_back(mouseStep(down, token.line));
                steps_.push_back(mouseStep(up, token.line));
            }
        });
    }

    // For steps that are not input, wait and shot: a pending busy cannot apply to them and is a
    // fault.
    void append(ScriptStep step) {
        if (busyLine_) return fault_.note(*busyLine_, "busy must be followed by a key");
        steps_.push_back(std::move(step));
    }

    // Adds keys; a busy before them marks the first.
    template <typename AddKeys>
    void appendKeys(AddKeys addKeys) {
        // An index is kept, not a reference, because adding steps may move the vector's contents.
        const std::size_t first = steps_.size();
        addKeys();
        // For busy "ab" only the 'a' is marked. The size check matters when a fault kept addKeys
        // from adding anything, as there is then no step at first.
        if (busyLine_ && steps_.size() > first) steps_[first].busy = true;
        busyLine_.reset();
    }

    // Declared before tokens_, which holds a reference to it. A copied or moved Parser would have
    // a tokenizer that still reports to the old object's fault.
    Fault fault_;
    Tokenizer tokens_;
    std::vector<ScriptStep> steps_;
    // The line of a busy still waiting for its key, for the fault message; empty when none is
    // pending.
    std::optional<int> busyLine_;
};

}  // namespace

// The steps own their strings, so the script text is needed only during the call.
Result<std::vector<ScriptStep>> parseKeyScript(std::string_view script) {
    return Parser(script).parse();
}

}  // namespace platform
