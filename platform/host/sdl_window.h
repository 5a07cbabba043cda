#pragma once
// The SDL2 window a program is shown in: a 4:3 picture of the current mode, integer-scaled when
// it fits and otherwise scaled to fit (letterboxed), the window no smaller than 640x480 so thin
// lines are never dropped, Alt-Enter for full screen, blinking at the PC's rate, key strokes
// translated to the PC's codes, the mouse with the cell or pixel under it (and in text mode a
// cursor cell drawn in inverted colours once the program reads the mouse), PrtSc writing the screen
// to screenNN.png, a beep through the audio device.

#include "platform/host/host_window.h"
#include "platform/host/input_queue.h"
#include "platform/keyboard/keys.h"
#include "platform/text/outcome.h"
#include "platform/video/display.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;
struct SDL_Keysym;

namespace platform {

class SdlWindow final : public HostWindow {
public:
    // The window, or why there is none (no display to open it on), in English.
    static Result<std::unique_ptr<SdlWindow>> open(const Display& display,
                                                   const std::string& title);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    void pass(int milliseconds) override;
    void sound(int frequencyHz, int durationMs) override;
    std::optional<std::string> text() override;
    void setText(const std::string& utf8) override;

    void programRan() override;
    void waitForInput(int milliseconds) override;
    std::optional<InputEvent> takeInput(bool keysOnly) override;
    bool hasInput(bool keysOnly) override;

private:
    using Clock = std::chrono::steady_clock;

    SdlWindow(const Display& display, SDL_Window* window, SDL_Renderer* renderer,
              std::string programName);
    void openAudio();
    void present();
    void handle(const SDL_Event& event);
    void handleKeyDown(const SDL_Keysym& key);
    void handleText(const char* utf8);
    void handleMouse(const SDL_Event& event);
    void toggleFullScreen();
    void printScreen();
    void markMouseCell();
    void pumpEvents(int waitMs);
    void throwIfClosed() const;
    bool blinkPhaseOn() const;
    bool frameDue() const;
    bool showingIsStale() const;
    int restMs() const;
    // Shows the display if it may have changed; how long the wait that follows may last.
    int showWhatChanged(int waitMs);

    const Display& display_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    Display::Picture picture_;   // as shown
    Display::Picture rendered_;  // the display now, to compare with what is shown
    int outputWidth_ = 0;
    int outputHeight_ = 0;
    bool exposed_ = true;          // the window asks to be drawn again (shown, resized, uncovered)
    bool programRan_ = true;       // the program may have drawn since the display was shown
    bool mouseCellMoved_ = false;  // the pointer is over another cell than the one shown
    bool shownBlinkOn_ = true;     // the blink phase of the picture shown
    unsigned audioDevice_ = 0;
    bool audioTried_ = false;
    std::string programName_;
    InputQueue inputs_;
    std::optional<MouseEvent> pointer_;  // where the mouse is over the picture, if it is
    struct Place {
        int x, y, w, h;
    };
    std::optional<Place> windowedPlace_;  // where the window was before it covered the screen
    bool closed_ = false;
    bool chordJustPressed_ = false;  // the last event was a key pressed with Ctrl or Alt
    Clock::time_point opened_ = Clock::now();
    Clock::time_point lastShown_{};
};

}  // namespace platform
