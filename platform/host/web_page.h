#pragma once
// The page a program is shown in within a browser: the picture of the current mode in the
// page's canvas (the page scales it to a whole multiple at 4:3), blinking at the PC's rate,
// the DOM's key strokes translated to the PC's codes, the mouse with the cell or pixel under it
// (and in text mode a cursor cell drawn in inverted colours once the program reads the mouse),
// a beep through WebAudio. The program waits by giving the browser its turn (Asyncify), so its
// blocking calls stay as they are. The page's script (web/page.js) sends the events in.

#include "platform/host/interactive_screen.h"
#include "platform/keyboard/input_event.h"
#include "platform/video/display.h"

#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class WebPage : public InteractiveScreen {
public:
    // replay: a key script plays here, as fast as the browser lets it; its waits are the
    // script's virtual time, not the page's.
    WebPage(const Display& display, bool replay);
    ~WebPage() override;
    WebPage(const WebPage&) = delete;
    WebPage& operator=(const WebPage&) = delete;

    void pass(int milliseconds) override;
    void sound(int frequencyHz, int durationMs) override;

    void waitForInput(int milliseconds) override;
    std::optional<InputEvent> takeInput(bool keysOnly) override;
    bool hasInput(bool keysOnly) override;

    // From the page's script.
    void keyDown(std::string_view key, std::string_view code, int held);
    // kind 0 press, 1 release, 2 move, 3 wheel; x and y the place over the canvas in 1/65536 of
    // its width and height (outside it when not in 0..65535); button the DOM's number; buttons
    // the DOM's bits; clicks the DOM's count of quick presses.
    void mouse(int kind, int x, int y, int button, int buttons, int clicks, int wheelSteps);

    static WebPage* current();
    // For the browser tests.
    bool waiting() const { return waiting_; }
    int inputsTaken() const { return inputsTaken_; }
    int inputsPending() const { return static_cast<int>(inputs_.size()); }
    double meanPresentMicroseconds() const {
        return presents_ == 0 ? 0 : presentNanoseconds_ / 1000.0 / presents_;
    }
    std::string screenText() const;

private:
    using Clock = std::chrono::steady_clock;

    void present();
    void markMouseCell();
    void dropMouseBeforeKey();
    bool blinkPhaseOn() const;
    bool frameDue() const;

    const Display& display_;
    bool replay_;
    Display::Picture picture_;   // as shown
    Display::Picture rendered_;  // the display now, to compare with what is shown
    std::deque<InputEvent> inputs_;
    std::optional<MouseEvent> pointer_;  // where the mouse is over the picture, if it is
    bool mouseWanted_ = false;           // the program has asked for mouse events
    bool waiting_ = false;               // the program sleeps until an input comes
    int inputsTaken_ = 0;
    long long presentNanoseconds_ = 0;
    long long presents_ = 0;
    Clock::time_point opened_ = Clock::now();
    Clock::time_point lastShown_{};
};

}  // namespace platform
