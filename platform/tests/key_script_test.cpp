/*
 * Feeds script text to parseKeyScript and checks the list of steps, or the error message, that
 * comes back. The accepted forms come first: named keys, quoted text, waits, shots, mouse actions
 * and comments. Rejected scripts follow, where the wording and the line number matter because they
 * are what a script writer sees. The last test calls the key name lookup directly.
 */
#include "platform/host/key_script.h"
#include "platform/host/key_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

using Kind = ScriptStep::Kind;

// Drops waits, shots and other steps and keeps the keys in script order.
std::vector<KeyEvent> keysOf(const std::vector<ScriptStep>& steps) {
    std::vector<KeyEvent> keys;
    for (const ScriptStep& step : steps)
        if (step.kind == Kind::Key) keys.push_back(step.key);
    return keys;
}

// For scripts that should yield exactly one step. A wrong count is reported but does not stop the
// test; an empty list then gives a default key instead of an access past the end.
KeyEvent only(std::string_view script) {
    const auto steps = parseKeyScript(script).value();
    EXPECT_EQ(steps.size(), 1u) << script;
    return steps.empty() ? KeyEvent{} : steps[0].key;
}

TEST(KeyScript, NamedKeysGiveThePcCodes) {
    struct Case {
        const char* token;
        int code;
        int scan;
    };
    // Code 0 marks a key known only by its scan code. A Ctrl letter has its place in the alphabet
    // as code, so Ctrl-A is 1 and Ctrl-Z is 26. The repeated names in other cases show that case
    // does not matter.
    const Case cases[] = {
        {"Enter", 13, 0x1C},    {"Esc", 27, 0x01},      {"Tab", 9, 0x0F},
        {"Backspace", 8, 0x0E}, {"Space", 32, 0x39},    {"Shift-Tab", 0, 0x0F},
        {"Ins", 0, 0x52},       {"Del", 0, 0x53},       {"Up", 0, 0x48},
        {"Down", 0, 0x50},      {"Left", 0, 0x4B},      {"Right", 0, 0x4D},
        {"Home", 0, 0x47},      {"End", 0, 0x4F},       {"PgUp", 0, 0x49},
        {"PgDn", 0, 0x51},      {"Ctrl-Left", 0, 0x73}, {"Ctrl-Right", 0, 0x74},
        {"Ctrl-Home", 0, 0x77}, {"Ctrl-End", 0, 0x75},  {"Ctrl-PgUp", 0, 0x84},
        {"Ctrl-PgDn", 0, 0x76}, {"F1", 0, 0x3B},        {"F10", 0, 0x44},
        {"F11", 0, 0x85},       {"F12", 0, 0x86},       {"Alt-F1", 0, 0x68},
        {"Alt-F10", 0, 0x71},   {"Ctrl-F5", 0, 0x62},   {"Shift-F2", 0, 0x55},
        {"Alt-X", 0, 0x2D},     {"Alt-a", 0, 0x1E},     {"alt-x", 0, 0x2D},
        {"Alt-1", 0, 0x78},     {"Ctrl-A", 1, 0x1E},    {"Ctrl-Z", 26, 0x2C},
        {"ESC", 27, 0x01},      {"pgdn", 0, 0x51},
    };
    for (const Case& c : cases) {
        const KeyEvent key = only(c.token);
        EXPECT_EQ(key.code, c.code) << c.token;
        EXPECT_EQ(key.scan, c.scan) << c.token;
    }
    EXPECT_EQ(only("Ctrl-A").shift, shift::Ctrl);
    EXPECT_EQ(only("Alt-X").shift, shift::Alt);
}

TEST(KeyScript, TextTypesEachCharacterRussianIncluded) {
    // Inside quotes # is an ordinary character and does not start a comment. Each backslash pair
    // gives one key, so the text makes eight keys.
    const auto keys = keysOf(parseKeyScript(R"("Аб ё1\"\\#")").value());
    // Russian letters become single-byte codes of code page 866, one key per letter however many
    // bytes it takes in the script.
    const std::vector<int> codes = {0x80, 0xA1, ' ', 0xF1, '1', '"', '\\', '#'};
    // Stops the test on a wrong count, because the loop below indexes both lists.
    ASSERT_EQ(keys.size(), codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i) EXPECT_EQ(keys[i].code, codes[i]) << i;
    EXPECT_EQ(keys[4].scan, 0x02);  // the key "1" of the top row
}

TEST(KeyScript, WaitsShotsBusyAndCommentsBecomeSteps) {
    const auto steps = parseKeyScript(
                           "# a comment line\n"
                           "Enter  wait 250 # trailing comment\n"
                           "shot first\tbusy Esc\n"
                           "busy \"ab\" shot \"with space\"\n")
                           .value();
    // Enter, wait, shot, Esc, a, b, shot. The word busy makes no step of its own; it sets a flag
    // on the key after it.
    ASSERT_EQ(steps.size(), 7u);
    EXPECT_EQ(steps[0].kind, Kind::Key);
    EXPECT_EQ(steps[0].line, 2);
    EXPECT_EQ(steps[1].kind, Kind::Wait);
    EXPECT_EQ(steps[1].milliseconds, 250);
    EXPECT_EQ(steps[2].kind, Kind::Shot);
    EXPECT_EQ(steps[2].shotName, "first");
    EXPECT_EQ(steps[2].line, 3);
    EXPECT_TRUE(steps[3].busy);
    EXPECT_EQ(steps[3].key.code, 27);
    EXPECT_TRUE(steps[4].busy);  // busy marks the first key of a text
    EXPECT_FALSE(steps[5].busy);
    EXPECT_EQ(steps[6].shotName, "with space");
    EXPECT_EQ(steps[6].line, 4);
    EXPECT_TRUE(parseKeyScript("  \n# nothing\n").value().empty());
}

TEST(KeyScript, ClicksAreAPressAndAReleaseAndPrtScIsAStepOfItsOwn) {
    const auto steps = parseKeyScript("click 10 3 dblclick 640 0\nwheel -2 busy PrtSc").value();
    // A click gives 2 steps and a double click 4, with the flag only on its second press. The
    // wheel and PrtSc add one each: 2 + 4 + 1 + 1 = 8.
    ASSERT_EQ(steps.size(), 8u);
    using K = MouseEvent::Kind;
    const struct {
        K kind;
        int a, b;
        bool doubleClick;
    } expected[] = {{K::Down, 10, 3, false}, {K::Up, 10, 3, false},   {K::Down, 640, 0, false},
                    {K::Up, 640, 0, false},  {K::Down, 640, 0, true}, {K::Up, 640, 0, false}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(steps[i].kind, ScriptStep::Kind::Mouse) << i;
        EXPECT_EQ(steps[i].mouse.kind, expected[i].kind) << i;
        EXPECT_EQ(steps[i].mouse.a, expected[i].a) << i;
        EXPECT_EQ(steps[i].mouse.b, expected[i].b) << i;
        EXPECT_EQ(steps[i].mouse.doubleClick, expected[i].doubleClick) << i;
    }
    EXPECT_EQ(steps[6].mouse.kind, K::Wheel);
    EXPECT_EQ(steps[6].mouse.wheelSteps, -2);
    EXPECT_EQ(steps[6].line, 2);
    EXPECT_EQ(steps[7].kind, ScriptStep::Kind::PrintScreen);
    // busy may stand before PrtSc too, although that makes no key step.
    EXPECT_TRUE(steps[7].busy);
}

TEST(KeyScript, BadScriptsNameTheTokenAndTheLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"Enter\n  Entr", "key script, line 2: unknown token 'Entr'"},
        {"F13", "line 1: unknown token 'F13'"},
        {"Ctrl-1", "unknown token 'Ctrl-1'"},
        {"\n\"abc", "line 2: text \"abc\" is not closed"},
        {"\"ab\ncd\"", "line 1: text \"ab\" is not closed"},
        {"\"a\\n\"", "only \\\" and \\\\ may follow \\"},
        {"wait", "line 1: wait needs a number of milliseconds"},
        {"wait x10", "wait needs a number of milliseconds, not 'x10'"},
        {"wait -5", "wait needs a number of milliseconds, not '-5'"},
        {"wait 100000000", "longer than a day"},
        {"shot", "shot needs a name"},
        {"Enter\nbusy", "line 2: busy must be followed by a key"},
        {"busy wait 10 Esc", "line 1: busy must be followed by a key"},
        {"\"\"", "empty text"},
        {"\"中\"", "no key types '中'"},
        {"ab\"c", "stray quote in 'ab\"c'"},
        {"click 3", "click needs a place: two numbers from 0, not ''"},
        {"click 3 -1", "click needs a place"},
        {"dblclick x 1", "dblclick needs a place: two numbers from 0, not 'x'"},
        {"wheel", "wheel needs a number of steps"},
        {"wheel up", "wheel needs a number of steps, not 'up'"},
        {"shot ../x", "shot name '../x' must be a plain file name"},
    };
    for (const Case& c : cases) {
        const Result<std::vector<ScriptStep>> steps = parseKeyScript(c.script);
        ASSERT_FALSE(steps.ok()) << "accepted: " << c.script;
        EXPECT_NE(steps.message().find(c.message), std::string::npos)
            << "script: " << c.script << "\nmessage: " << steps.message();
        // rfind with start position 0 can match only at the very beginning, so this is a prefix
        // test. The line number in the message must agree with the subject carried by the outcome.
        EXPECT_EQ(steps.message().rfind("key script, line " + steps.outcome().subject() + ": ", 0),
                  0u)
            << steps.message();
    }
}

TEST(KeyNames, UnknownNamesGiveNothing) {
    // Covers numbers below F1, prefixes with no key after them, and prefixes followed by more than
    // one character.
    for (const char* name :
         {"", "F0", "F", "Alt-", "Alt-FF", "Ctrl-", "Ctrl-AB", "Enterr", "Alt-é"})
        EXPECT_FALSE(keyNamed(name).has_value()) << name;
}

}  // namespace
}  // namespace platform
