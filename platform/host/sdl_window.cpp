#include "platform/host/sdl_window.h"

#include "platform/host/key_names.h"
#include "platform/host/mouse_cell.h"
#include "platform/host/picture_area.h"
#include "platform/host/screen_print.h"
#include "platform/host/sdl_keys.h"
#include "platform/machine/program_exit.h"
#include "platform/text/cp866.h"
#include "platform/text/program_directory.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace platform {

namespace {

constexpr int frameMs = 16;             // at most 60 pictures a second
constexpr int blinkHalfPeriodMs = 267;  // characters blink at about 1.9 Hz
constexpr int idleWaitMs = 1000;        // a waiting graphics screen is looked at this often
constexpr int audioRate = 44100;
constexpr Sint16 toneAmplitude = 3000;

int initialScale() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
    return wholeScaleWithin(usable.w * 9 / 10, usable.h * 9 / 10);
}

// Without a display SDL falls back to drivers that show nothing; a user would wait at an
// invisible window. They are taken only when asked for by name (as the tests do).
bool showsNothing(const char* driver) {
    const std::string name = driver ? driver : "";
    return (name == "offscreen" || name == "dummy") && std::getenv("SDL_VIDEODRIVER") == nullptr;
}

// Outside a Wayland session only X and the console's own screen can show us anything; naming
// them spares the user the Wayland probe's complaints when there is no display at all.
// An empty WAYLAND_DISPLAY names no session either.
void preferDriversThatCanShow() {
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (std::getenv("SDL_VIDEODRIVER") == nullptr && (wayland == nullptr || *wayland == '\0'))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
}

// The sound library of a machine without a sound card complains on standard error while SDL
// looks for a device; a missing device only makes the beeps silent, so nothing is said.
class QuietStandardError {
public:
    QuietStandardError() : saved_(dup(STDERR_FILENO)) {
        std::cerr.flush();
        const int nowhere = ::open("/dev/null", O_WRONLY);
        if (nowhere >= 0) {
            dup2(nowhere, STDERR_FILENO);
            close(nowhere);
        }
    }
    ~QuietStandardError() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_;
};

std::uint8_t buttonBit(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return mouse::Left;
        case SDL_BUTTON_RIGHT: return mouse::Right;
        case SDL_BUTTON_MIDDLE: return mouse::Middle;
        default: return 0;
    }
}

std::uint8_t buttonsHeld(Uint32 state) {
    std::uint8_t held = 0;
    if (state & SDL_BUTTON_LMASK) held |= mouse::Left;
    if (state & SDL_BUTTON_RMASK) held |= mouse::Right;
    if (state & SDL_BUTTON_MMASK) held |= mouse::Middle;
    return held;
}

}  // namespace

Result<std::unique_ptr<SdlWindow>> SdlWindow::open(const Display& display,
                                                   const std::string& title) {
    preferDriversThatCanShow();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return Outcome::failure("no display found (" + std::string(SDL_GetError()) + ")");
    }
    if (showsNothing(SDL_GetCurrentVideoDriver())) {
        SDL_Quit();
        return Outcome::failure("no display found");
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    const int scale = initialScale();
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         pictureWidth * scale, pictureHeight * scale, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) {
        Outcome failure = Outcome::failure(SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        return failure;
    }
    SDL_SetWindowMinimumSize(window, pictureWidth, pictureHeight);
    std::unique_ptr<SdlWindow> opened(new SdlWindow(display, window, renderer, title));
    SDL_StartTextInput();
    opened->present();
    return opened;
}

SdlWindow::SdlWindow(const Display& display, SDL_Window* window, SDL_Renderer* renderer,
                     std::string programName)
    : display_(display),
      window_(window),
      renderer_(renderer),
      programName_(std::move(programName)) {}

SdlWindow::~SdlWindow() {
    if (audioDevice_ != 0) SDL_CloseAudioDevice(audioDevice_);
    if (texture_) SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

// Opened at the first beep, so a machine without sound hears nothing and its sound library's
// complaints do not greet every start.
void SdlWindow::openAudio() {
    audioTried_ = true;
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;  // no sound: beeps are silent
    SDL_AudioSpec wanted{};
    wanted.freq = audioRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    audioDevice_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (audioDevice_ != 0) SDL_PauseAudioDevice(audioDevice_, 0);
}

void SdlWindow::sound(int frequencyHz, int durationMs) {
    if (frequencyHz <= 0 || durationMs <= 0) return;
    if (!audioTried_) openAudio();
    if (audioDevice_ == 0) return;
    const int samples = static_cast<int>(static_cast<long long>(audioRate) * durationMs / 1000);
    const int halfWave = std::max(1, audioRate / (2 * frequencyHz));
    std::vector<Sint16> tone(static_cast<std::size_t>(samples));
    for (int i = 0; i < samples; ++i)
        tone[static_cast<std::size_t>(i)] =
            (i / halfWave) % 2 == 0 ? toneAmplitude : -toneAmplitude;
    SDL_ClearQueuedAudio(audioDevice_);
    SDL_QueueAudio(audioDevice_, tone.data(), static_cast<Uint32>(tone.size() * sizeof(Sint16)));
}

std::optional<std::string> SdlWindow::text() {
    if (!SDL_HasClipboardText()) return std::nullopt;
    char* copied = SDL_GetClipboardText();
    if (!copied) return std::nullopt;
    std::string result(copied);
    SDL_free(copied);
    if (result.empty()) return std::nullopt;
    return result;
}

void SdlWindow::setText(const std::string& utf8) { SDL_SetClipboardText(utf8.c_str()); }

bool SdlWindow::blinkPhaseOn() const {
    const auto since =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - opened_);
    return (since.count() / blinkHalfPeriodMs) % 2 == 0;
}

void SdlWindow::present() {
    lastShown_ = Clock::now();
    programRan_ = false;
    mouseCellMoved_ = false;
    shownBlinkOn_ = blinkPhaseOn();
    display_.render(rendered_, shownBlinkOn_);
    markMouseCell();
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    // A waiting program's screen rarely changes; drawing it again 60 times a second would
    // keep a processor busy for nothing.
    const bool unchanged = !exposed_ && outputWidth == outputWidth_ &&
                           outputHeight == outputHeight_ && rendered_.width == picture_.width &&
                           rendered_.height == picture_.height && rendered_.argb == picture_.argb;
    if (unchanged) return;
    std::swap(picture_, rendered_);
    exposed_ = false;
    outputWidth_ = outputWidth;
    outputHeight_ = outputHeight;
    if (!texture_ || textureWidth_ != picture_.width || textureHeight_ != picture_.height) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, picture_.width, picture_.height);
        textureWidth_ = picture_.width;
        textureHeight_ = picture_.height;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (texture_) {
        SDL_UpdateTexture(texture_, nullptr, picture_.argb.data(),
                          picture_.width * static_cast<int>(sizeof(std::uint32_t)));
        const PictureArea place = pictureArea(outputWidth, outputHeight);
        const SDL_Rect area{place.x, place.y, place.width, place.height};
        SDL_RenderCopy(renderer_, texture_, nullptr, &area);
    }
    SDL_RenderPresent(renderer_);
}

void SdlWindow::pumpEvents(int waitMs) {
    SDL_Event event;
    if (waitMs > 0 && SDL_WaitEventTimeout(&event, waitMs)) handle(event);
    while (SDL_PollEvent(&event)) handle(event);
}

void SdlWindow::handle(const SDL_Event& event) {
    // A chord's own text, if the system sends one, comes as the very next event.
    const bool textIsTheChords = chordJustPressed_;
    chordJustPressed_ = false;
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT: exposed_ = true; break;
        case SDL_KEYDOWN: handleKeyDown(event.key.keysym); break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL: handleMouse(event); break;
        case SDL_TEXTINPUT:
            if (!textIsTheChords) handleText(event.text.text);
            break;
        default: break;
    }
}

void SdlWindow::handleKeyDown(const SDL_Keysym& key) {
    chordJustPressed_ = (key.mod & (KMOD_CTRL | KMOD_ALT)) != 0;
    if ((key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT)) {
        toggleFullScreen();
        return;
    }
    if (key.sym == SDLK_PRINTSCREEN) {
        printScreen();
        return;
    }
    if (const auto pcKey = pcKeyFor(key)) inputs_.push(InputEvent::of(*pcKey));
}

// Under X the system's full screen needs a window manager: without one the window keeps its
// size while SDL believes it covers the screen, so only part of the picture shows, and leaving
// full screen keeps the wrong size. There the window itself is made to cover the screen and is
// put back where it was.
void SdlWindow::toggleFullScreen() {
    exposed_ = true;
    if (std::string(SDL_GetCurrentVideoDriver()) != "x11") {
        const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    if (windowedPlace_) {
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowedPlace_->w, windowedPlace_->h);
        SDL_SetWindowPosition(window_, windowedPlace_->x, windowedPlace_->y);
        windowedPlace_.reset();
        return;
    }
    SDL_Rect screen;
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &screen) != 0) return;
    Place place{};
    SDL_GetWindowPosition(window_, &place.x, &place.y);
    SDL_GetWindowSize(window_, &place.w, &place.h);
    windowedPlace_ = place;
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, screen.x, screen.y);
    SDL_SetWindowSize(window_, screen.w, screen.h);
    SDL_RaiseWindow(window_);
}

void SdlWindow::printScreen() {
    const Result<std::filesystem::path> printed =
        platform::printScreen(display_, platform::currentFolder());
    if (!printed.ok()) std::cerr << programName_ << ": PrtSc: " << printed.message() << '\n';
    sound(screenPrintBeepHz, screenPrintBeepMs);
}

// The pointer's place over the picture in the mode's pixels and cells; events outside the
// picture (on the black around it) are not the program's, except a button let go there.
void SdlWindow::handleMouse(const SDL_Event& event) {
    int windowX = 0, windowY = 0;
    if (event.type == SDL_MOUSEWHEEL)
        SDL_GetMouseState(&windowX, &windowY);
    else if (event.type == SDL_MOUSEMOTION)
        windowX = event.motion.x, windowY = event.motion.y;
    else
        windowX = event.button.x, windowY = event.button.y;
    int windowWidth = 0, windowHeight = 0, outputWidth = 0, outputHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    if (windowWidth <= 0 || windowHeight <= 0) return;
    const PictureArea area = pictureArea(outputWidth, outputHeight);
    const ModeGeometry mode = geometryOf(display_.mode());
    const long long outputX = static_cast<long long>(windowX) * outputWidth / windowWidth;
    const long long outputY = static_cast<long long>(windowY) * outputHeight / windowHeight;
    const bool inside = outputX >= area.x && outputY >= area.y && outputX < area.x + area.width &&
                        outputY < area.y + area.height;
    const bool letGo = event.type == SDL_MOUSEBUTTONUP;
    if (!inside && !letGo) {
        if (event.type == SDL_MOUSEMOTION) {
            mouseCellMoved_ = mouseCellMoved_ || pointer_.has_value();
            pointer_.reset();
        }
        return;
    }
    MouseEvent mouseEvent;
    mouseEvent.x = std::clamp(static_cast<int>((outputX - area.x) * mode.width / area.width), 0,
                              mode.width - 1);
    mouseEvent.y = std::clamp(static_cast<int>((outputY - area.y) * mode.height / area.height), 0,
                              mode.height - 1);
    mouseEvent.column = mouseEvent.x * TextScreen::columns / mode.width + 1;
    mouseEvent.row = mouseEvent.y * TextScreen::rows / mode.height + 1;
    mouseEvent.buttons = buttonsHeld(SDL_GetMouseState(nullptr, nullptr));
    switch (event.type) {
        case SDL_MOUSEMOTION: mouseEvent.kind = MouseEvent::Kind::Move; break;
        case SDL_MOUSEBUTTONDOWN:
            mouseEvent.kind = MouseEvent::Kind::Down;
            mouseEvent.button = buttonBit(event.button.button);
            mouseEvent.doubleClick = event.button.clicks >= 2;
            break;
        case SDL_MOUSEBUTTONUP:
            mouseEvent.kind = MouseEvent::Kind::Up;
            mouseEvent.button = buttonBit(event.button.button);
            break;
        default:
            mouseEvent.kind = MouseEvent::Kind::Wheel;
            mouseEvent.wheelSteps =
                event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? event.wheel.y : -event.wheel.y;
            if (mouseEvent.wheelSteps == 0) return;
            break;
    }
    if (inside) {
        mouseCellMoved_ = mouseCellMoved_ || !pointer_ || pointer_->column != mouseEvent.column ||
                          pointer_->row != mouseEvent.row;
        pointer_ = mouseEvent;
    }
    inputs_.pushMouse(mouseEvent);
}

// In text mode the pointer is shown over a program that uses the mouse, and over one that does
// not, not at all; in graphics it is the system's arrow.
void SdlWindow::markMouseCell() {
    const bool text = !display_.inGraphics();
    SDL_ShowCursor(text ? SDL_DISABLE : SDL_ENABLE);
    if (!text || !inputs_.mouseWanted() || !pointer_) return;
    invertTextCell(rendered_, pointer_->row, pointer_->column);
}

void SdlWindow::handleText(const char* utf8) {
    for (const char code : utf8ToCp866(utf8, '\0')) {
        const auto cp866 = static_cast<std::uint8_t>(code);
        if (cp866 >= 32) inputs_.push(InputEvent::of(keyTyping(cp866)));
    }
}

void SdlWindow::throwIfClosed() const {
    if (closed_) throw ProgramExit{0};
}

bool SdlWindow::frameDue() const {
    return Clock::now() - lastShown_ >= std::chrono::milliseconds(frameMs);
}

// While the program waits it cannot draw: the picture changes only when the window asks to be
// drawn, the mouse's cell moves or text blinks. Drawing it only then keeps a waiting program at
// rest.
bool SdlWindow::showingIsStale() const {
    return exposed_ || mouseCellMoved_ ||
           (!display_.inGraphics() && blinkPhaseOn() != shownBlinkOn_);
}

int SdlWindow::restMs() const {
    if (display_.inGraphics()) return idleWaitMs;
    const auto since =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - opened_).count();
    return static_cast<int>(blinkHalfPeriodMs - since % blinkHalfPeriodMs);
}

void SdlWindow::pass(int milliseconds) {
    programRan();
    const auto start = Clock::now();
    if (milliseconds <= 0) {
        if (!frameDue()) return;
        present();
        pumpEvents(0);
        throwIfClosed();
        return;
    }
    const auto end = start + std::chrono::milliseconds(milliseconds);
    for (auto now = start; now < end; now = Clock::now()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now);
        pumpEvents(showWhatChanged(static_cast<int>(std::max<long long>(left.count(), 1))));
        throwIfClosed();
    }
}

void SdlWindow::programRan() { programRan_ = true; }

int SdlWindow::showWhatChanged(int waitMs) {
    const int rest = std::min(waitMs, restMs());
    if (programRan_) {
        present();
    } else if (showingIsStale()) {
        if (!frameDue()) return std::min(rest, frameMs);
        present();
    }
    return rest;
}

void SdlWindow::waitForInput(int milliseconds) {
    pumpEvents(showWhatChanged(milliseconds));
    throwIfClosed();
}

std::optional<InputEvent> SdlWindow::takeInput(bool keysOnly) { return inputs_.take(keysOnly); }

bool SdlWindow::hasInput(bool keysOnly) { return inputs_.has(keysOnly); }

}  // namespace platform
