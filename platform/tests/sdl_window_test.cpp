// The window host without a screen: SDL's dummy video driver, with events pushed by the test.

#include "platform/host/sdl_window.h"
#include "platform/host/program.h"
#include "platform/host/sdl_keys.h"
#include "platform/host/window_host.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace platform {
namespace {

// The scan code is the key's place on the keyboard and sym what the layout makes of it. They are
// set apart so that a test can give one place a foreign letter, as the Alt-X case does with 0x447.
SDL_Keysym keysym(SDL_Scancode place, SDL_Keycode sym, Uint16 modifiers = KMOD_NONE) {
    SDL_Keysym key{};
    key.scancode = place;
    key.sym = sym;
    key.mod = modifiers;
    return key;
}

// The event only joins SDL's queue, which keeps its own copy. Nothing reaches the window until it
// next looks for input, so a test can line up several events first.
void pushKeyDown(SDL_Scancode place, SDL_Keycode sym, Uint16 modifiers = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym = keysym(place, sym, modifiers);
    SDL_PushEvent(&event);
}

void pushText(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // The event starts zeroed and the copy stops one byte short of the buffer, so the text always
    // ends in a null. A longer text would be cut, perhaps inside a UTF-8 character, so keep these
    // strings short.
    std::strncpy(event.text.text, utf8, sizeof(event.text.text) - 1);
    SDL_PushEvent(&event);
}

void pushQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

// A key that types a character gives nullopt, because its character comes in a separate text
// event; answering here too would deliver it twice. The others give a character code, a scan code
// and the shift state, with code 0 where the key has no character.
TEST(SdlKeys, KeyPressesBecomeThePcsKeyStrokes) {
    struct Case {
        SDL_Keysym key;
        std::optional<KeyEvent> expected;
    };
    // A modifier can change the scan code as well as the shift state: F2 with Shift is expected as
    // 0x55 and F12 with Ctrl as 0x8A. Left and right modifiers count alike, so the cases mix them.
    const Case cases[] = {
        {keysym(SDL_SCANCODE_F1, SDLK_F1), KeyEvent{0, 0x3B, 0}},
        {keysym(SDL_SCANCODE_F10, SDLK_F10, KMOD_LALT), KeyEvent{0, 0x71, shift::Alt}},
        {keysym(SDL_SCANCODE_F2, SDLK_F2, KMOD_RSHIFT), KeyEvent{0, 0x55, shift::Shift}},
        {keysym(SDL_SCANCODE_F12, SDLK_F12, KMOD_LCTRL), KeyEvent{0, 0x8A, shift::Ctrl}},
        {keysym(SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_LCTRL), KeyEvent{0, 0x73, shift::Ctrl}},
        {keysym(SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN), KeyEvent{0, 0x51, 0}},
        {keysym(SDL_SCANCODE_DELETE, SDLK_DELETE, KMOD_LSHIFT), KeyEvent{0, 0x53, shift::Shift}},
        {keysym(SDL_SCANCODE_KP_8, SDLK_KP_8), KeyEvent{0, 0x48, 0}},
        {keysym(SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM), std::nullopt},  // types "8"
        {keysym(SDL_SCANCODE_RETURN, SDLK_RETURN), KeyEvent{13, 0x1C, 0}},
        {keysym(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER), KeyEvent{13, 0x1C, 0}},
        {keysym(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), KeyEvent{27, 0x01, 0}},
        {keysym(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE), KeyEvent{8, 0x0E, 0}},
        {keysym(SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LSHIFT), KeyEvent{0, 0x0F, shift::Shift}},
        {keysym(SDL_SCANCODE_X, SDLK_x, KMOD_LALT), KeyEvent{0, 0x2D, shift::Alt}},
        // Alt-X by the key's place, whatever the layout makes of it
        {keysym(SDL_SCANCODE_X, 0x447, KMOD_LALT), KeyEvent{0, 0x2D, shift::Alt}},
        {keysym(SDL_SCANCODE_C, SDLK_c, KMOD_RCTRL), KeyEvent{3, 0x2E, shift::Ctrl}},
        {keysym(SDL_SCANCODE_3, SDLK_3, KMOD_LALT), KeyEvent{0, 0x7A, shift::Alt}},
        {keysym(SDL_SCANCODE_A, SDLK_a), std::nullopt},
        {keysym(SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT), std::nullopt},
        {keysym(SDL_SCANCODE_SPACE, SDLK_SPACE), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pcKeyFor(c.key), c.expected) << SDL_GetScancodeName(c.key.scancode);
}

class DummyWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads these variables when its subsystems start, so they must be set before the
        // window is opened. The last argument replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Result<std::unique_ptr<SdlWindow>> opened = SdlWindow::open(display, "test");
        if (!opened.ok()) {
            // A skip in SetUp also keeps the test body from running, so the bodies may use window
            // without a null check.
            GTEST_SKIP() << "SDL's dummy video driver gives no window: " << opened.message();
        }
        window = std::move(opened).value();
    }

    // Takes the queued keys in order until none is left. The wait comes first so that the window
    // can collect the pushed events; takeInput(true) passes over the mouse, so reading the key
    // member is right for each input.
    std::vector<KeyEvent> takeAll() {
        window->waitForInput(1);
        std::vector<KeyEvent> keys;
        while (auto input = window->takeInput(true)) keys.push_back(input->key);
        return keys;
    }

    // Declared before the window, and so destroyed after it: the window is opened on this display.
    Display display;
    std::unique_ptr<SdlWindow> window;
};

// The text "a" joins its key press and brings scan code 0x1E, while the "x" after Alt-X is
// swallowed. One text event with two letters makes two keys, 0x86 and 0xA6, both with scan code 0.
// The text after F1 must still arrive, though F1 is itself a key without text.
TEST_F(DummyWindowTest, TypedTextArrivesInCp866AndChordsOnlyOnce) {
    pushKeyDown(SDL_SCANCODE_A, SDLK_a);
    pushText("a");
    pushKeyDown(SDL_SCANCODE_X, SDLK_x, KMOD_LALT);
    pushText("x");  // some systems send the letter of an Alt chord as text as well
    pushKeyDown(SDL_SCANCODE_SEMICOLON, 0x436);
    pushText("Жж");
    pushKeyDown(SDL_SCANCODE_F1, SDLK_F1);
    pushText("я");  // a key SDL has no scan code for sends only its text
    EXPECT_EQ(takeAll(), (std::vector<KeyEvent>{{'a', 0x1E, 0},
                                                {0, 0x2D, shift::Alt},
                                                {0x86, 0, 0},
                                                {0xA6, 0, 0},
                                                {0, 0x3B, 0},
                                                {0xEF, 0, 0}}));
}

TEST_F(DummyWindowTest, AltEnterIsTheWindowsOwn) {
    pushKeyDown(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT);
    EXPECT_TRUE(takeAll().empty());
}

// The position is in window pixels, not in cells. A click count of 2 is how SDL reports the second
// press of a double click.
void pushMouseButton(Uint32 type, int x, int y, Uint8 clicks = 1) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = clicks;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

TEST_F(DummyWindowTest, TheMouseComesWithTheCellUnderItAndAProgramOfKeysNeverSeesIt) {
    int width = 0, height = 0;
    SDL_Window* shown = SDL_GetWindowFromID(1);
    // Without a window of id 1 both sizes stay 0, and the check below skips the test. The expected
    // cell holds only for 640x480.
    if (shown) SDL_GetWindowSize(shown, &width, &height);
    if (width != 640 || height != 480) GTEST_SKIP() << "the window is " << width << "x" << height;
    // Text mode: 640x400 pixels shown on 640x480, a cell 8 wide and 19.2 high.
    pushMouseButton(SDL_MOUSEBUTTONDOWN, 100, 240, 2);
    pushMouseButton(SDL_MOUSEBUTTONUP, 100, 240);
    pushKeyDown(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    window->waitForInput(1);
    // False lets mouse input through; true, further down, asks for keys alone.
    const auto down = window->takeInput(false);
    ASSERT_TRUE(down && down->isMouse());
    EXPECT_EQ(down->mouse.kind, MouseEvent::Kind::Down);
    // Cells count from 1: 100 / 8 = 12.5 falls in the 13th column, and 240 / 19.2 = 12.5 in the
    // 13th row.
    EXPECT_EQ(down->mouse.column, 13);
    EXPECT_EQ(down->mouse.row, 13);
    // The pixel row is scaled back from the window to the screen: 240 * 400 / 480 = 200.
    EXPECT_EQ(down->mouse.y, 200);
    EXPECT_TRUE(down->mouse.doubleClick);
    const auto key = window->takeInput(true);  // the button's release is passed over
    ASSERT_TRUE(key && key->isKey());
    EXPECT_EQ(key->key.code, 27);
}

// Closing arrives as a ProgramExit thrown out of waitKey, not as a key. Returning normally is
// therefore the failure.
TEST_F(DummyWindowTest, ClosingTheWindowEndsTheWaitWithStatusZero) {
    WindowHost host(*window);
    pushQuit();
    try {
        host.waitKey();
        ADD_FAILURE() << "the wait went on after the window was closed";
    } catch (const ProgramExit& exit) {
        EXPECT_EQ(exit.status, 0);
    }
}

// The clock is real and may overrun, so only the lower bound is checked. Escape is queued before
// the delay and must still be there after it.
TEST_F(DummyWindowTest, DelaysTakeRealTimeAndKeepKeys) {
    WindowHost host(*window);
    pushKeyDown(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    const long long before = host.elapsedMilliseconds();
    host.delay(40);
    EXPECT_GE(host.elapsedMilliseconds() - before, 40);
    EXPECT_TRUE(host.keyWaiting());
    EXPECT_EQ(host.waitKey().code, 27);
}

TEST(WindowProgram, ClosingTheWindowUnwindsTheProgramWithStatusZero) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    char name[] = "closing";
    char* argv[] = {name, nullptr};
    bool started = false;
    bool unwound = false;
    // Its destructor sets the flag, which proves that closing the window unwinds the program's
    // stack instead of ending the process on the spot.
    struct Guard {
        bool& flag;
        ~Guard() { flag = true; }
    };
    const int status = runProgram(1, argv, [&](Pc& pc, const std::vector<std::string>&) {
        started = true;
        Guard guard{unwound};
        pushQuit();
        while (true) pc.keyboard().readKey();
        // Never reached, but it gives the lambda its int result.
        return 1;
    });
    // The program body never ran, so there was no window to close and nothing to check.
    if (!started) GTEST_SKIP() << "SDL's dummy video driver gives no window";
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(unwound);
}

TEST(WindowProgram, AScriptPlaysInAVisibleWindowWithTheVirtualClock) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The process id keeps test runs side by side from writing over each other's script.
    const std::string script = (std::filesystem::path(::testing::TempDir()) /
                                ("window_keys_" + std::to_string(getpid()) + ".txt"))
                                   .string();
    // The unnamed stream closes at the end of this statement, so the script is complete on disk
    // before runProgram reads it.
    std::ofstream(script) << "wait 30 \"x\" Esc";
    // The strings own the writable characters that argv points to, so they must outlive the call.
    std::string keys[] = {"visible", "--keys", script, "--window"};
    char* argv[] = {keys[0].data(), keys[1].data(), keys[2].data(), keys[3].data(), nullptr};
    std::vector<int> read;
    long long elapsed = 0;
    const int status = runProgram(4, argv, [&](Pc& pc, const std::vector<std::string>&) {
        read.push_back(pc.keyboard().readKey());
        // Read between the two keys: the script's wait of 30 has passed, and the virtual clock
        // shows exactly 30, where a real one could show more.
        elapsed = pc.elapsedMilliseconds();
        read.push_back(pc.keyboard().readKey());
        return 5;
    });
    std::filesystem::remove(script);
    EXPECT_EQ(status, 5);
    EXPECT_EQ(read, (std::vector<int>{'x', 27}));
    EXPECT_EQ(elapsed, 30);
}

}  // namespace
}  // namespace platform
