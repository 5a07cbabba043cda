// The browser's key presses give the same PC key strokes as the key script's names (which the
// window host's keys match): every key and chord, Russian letters as their CP866 bytes.
#include "platform/host/dom_keys.h"

#include "platform/host/key_names.h"
#include "platform/text/cp866.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

struct DomPress {
    const char* key;
    const char* code;
    std::uint8_t held;
    const char* scriptName;  // the key script's name of the same stroke
};

class DomKeys : public ::testing::TestWithParam<DomPress> {};

TEST_P(DomKeys, GiveTheStrokeOfTheScriptName) {
    const DomPress press = GetParam();
    const auto expected = keyNamed(press.scriptName);
    ASSERT_TRUE(expected) << press.scriptName;
    const auto got = pcKeyForDom(press.key, press.code, press.held);
    ASSERT_TRUE(got) << press.scriptName;
    EXPECT_EQ(got->code, expected->code) << press.scriptName;
    EXPECT_EQ(got->scan, expected->scan) << press.scriptName;
}

constexpr std::uint8_t none = shift::None, sh = shift::Shift, ctrl = shift::Ctrl, alt = shift::Alt;

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfKey, DomKeys,
    ::testing::Values(
        DomPress{"F1", "F1", none, "F1"}, DomPress{"F10", "F10", none, "F10"},
        DomPress{"F12", "F12", none, "F12"}, DomPress{"F3", "F3", sh, "Shift-F3"},
        DomPress{"F11", "F11", sh, "Shift-F11"}, DomPress{"F5", "F5", ctrl, "Ctrl-F5"},
        DomPress{"F3", "F3", alt, "Alt-F3"}, DomPress{"F12", "F12", alt, "Alt-F12"},
        DomPress{"ArrowUp", "ArrowUp", none, "Up"}, DomPress{"ArrowLeft", "Numpad4", none, "Left"},
        DomPress{"ArrowRight", "ArrowRight", ctrl, "Ctrl-Right"},
        DomPress{"Home", "Home", none, "Home"}, DomPress{"End", "End", ctrl, "Ctrl-End"},
        DomPress{"PageUp", "PageUp", none, "PgUp"},
        DomPress{"PageDown", "PageDown", ctrl, "Ctrl-PgDn"},
        DomPress{"Insert", "Insert", none, "Ins"}, DomPress{"Delete", "Delete", none, "Del"},
        DomPress{"Enter", "Enter", none, "Enter"}, DomPress{"Enter", "NumpadEnter", none, "Enter"},
        DomPress{"Escape", "Escape", none, "Esc"}, DomPress{"Tab", "Tab", none, "Tab"},
        DomPress{"Tab", "Tab", sh, "Shift-Tab"},
        DomPress{"Backspace", "Backspace", none, "Backspace"},
        DomPress{" ", "Space", none, "Space"},
        // Chords go by the key's place: Alt-X and Ctrl-Y on a Russian layout too.
        DomPress{"x", "KeyX", alt, "Alt-X"}, DomPress{"ч", "KeyX", alt, "Alt-X"},
        DomPress{"н", "KeyY", ctrl, "Ctrl-Y"}, DomPress{"F", "KeyF", alt | sh, "Alt-F"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(DomKeysTyped, CharactersBecomeTheirCp866Bytes) {
    // Russian letters typed on a Russian layout, a digit, AltGr's character (Ctrl and Alt).
    const std::pair<const char*, const char*> typed[] = {
        {"й", "KeyQ"},   {"Ё", "Backquote"}, {"я", "KeyZ"}, {"Ж", "Semicolon"},
        {"7", "Digit7"}, {"№", "Digit3"},    {"@", "KeyQ"}};
    for (const auto& [key, code] : typed) {
        const std::uint8_t held = std::string(key) == "@" ? ctrl | alt | domAltGraph : none;
        const auto got = pcKeyForDom(key, code, held);
        ASSERT_TRUE(got) << key;
        EXPECT_EQ(*got, keyTyping(static_cast<std::uint8_t>(utf8ToCp866(key)[0]))) << key;
    }
    EXPECT_EQ(pcKeyForDom("ж", "Semicolon", none)->code, static_cast<std::uint8_t>(0xA6));
}

TEST(DomKeysTyped, KeysThatMakeNoStrokeGiveNothing) {
    const DomPress nothing[] = {
        {"Shift", "ShiftLeft", sh, ""},    {"Control", "ControlLeft", ctrl, ""},
        {"Dead", "BracketLeft", none, ""}, {"€", "KeyE", none, ""},  // CP866 has no euro sign
        {"F13", "F13", none, ""},          {"Unidentified", "", none, ""},
        {"ж", "Semicolon", ctrl, ""}};  // Ctrl with a key of no chord
    for (const DomPress& press : nothing) {
        EXPECT_FALSE(pcKeyForDom(press.key, press.code, press.held)) << press.key;
    }
}

}  // namespace
}  // namespace platform
