#pragma once
// The page a program is shown in within a browser: the picture of the current mode in the
// page's canvas (the page scales it to a whole multiple at 4:3), blinking at the PC's rate,
// the DOM's key strokes translated to the PC's codes, the mouse with the cell or pixel under it
// (and in text mode a cursor cell drawn in inverted colours once the program reads the mouse),
// a beep through WebAudio. The program waits by giving the browser its turn (Asyncify), so its
// blocking calls stay as they are. The page's script (web/page.js) sends the events in.

#include "platform/host/host_window.h"
#include "platform/host/input_queue.h"
#include "platform/keyboard/input_event.h"
#include "platform/video/display.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The mean cost of a picture shown so far (render, colours, canvas), in µs.
double meanPresentMicroseconds();

class WebPage final : public HostWindow {
public:
    // When the page plays a key script, it plays as fast as the browser lets it: the script's
    // waits are its virtual time, not the page's.
    explicit WebPage(const Display& display);
    ~WebPage() override;
    WebPage(const WebPage&) = delete;
    WebPage& operator=(const WebPage&) = delete;

    void pass(int milliseconds) override;
    void sound(int frequencyHz, int durationMs) override;
    void programRan() override {}
    // The browser's clipboard answers only later; the programs' copies stay in the page.
    std::optional<std::string> text() override { return copied_; }
    void setText(const std::string& utf8) override { copied_ = utf8; }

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
    int inputsPending() const { return inputs_.size(); }
    std::string screenText() const;
    double renderMicroseconds(int times) const;

private:
    using Clock = std::chrono::steady_clock;

    void present();
    void markMouseCell();
    bool blinkPhaseOn() const;
    bool frameDue() const;

    const Display& display_;
    bool replay_;
    Display::Picture picture_;         // as shown
    Display::Picture rendered_;        // the display now, to compare with what is shown
    std::vector<std::uint32_t> rgba_;  // what is shown, in the canvas's byte order
    InputQueue inputs_;
    std::optional<MouseEvent> pointer_;  // where the mouse is over the picture, if it is
    bool waiting_ = false;               // the program sleeps until an input comes
    int inputsTaken_ = 0;
    std::optional<std::string> copied_;
    Clock::time_point opened_ = Clock::now();
    Clock::time_point lastShown_{};
};

}  // namespace platform
