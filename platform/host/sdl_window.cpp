#include "platform/host/sdl_window.h"

#include "platform/host/key_names.h"
#include "platform/host/picture_area.h"
#include "platform/host/program_exit.h"
#include "platform/host/sdl_keys.h"
#include "platform/text/cp866.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace platform {

namespace {

constexpr int frameMs = 16;             // at most 60 pictures a second
constexpr int blinkHalfPeriodMs = 267;  // characters blink at about 1.9 Hz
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
void preferDriversThatCanShow() {
    if (std::getenv("SDL_VIDEODRIVER") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const Display& display, const std::string& title,
                                           std::string& error) {
    preferDriversThatCanShow();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = "no display found (" + std::string(SDL_GetError()) + ")";
        return nullptr;
    }
    if (showsNothing(SDL_GetCurrentVideoDriver())) {
        error = "no display found";
        SDL_Quit();
        return nullptr;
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
        error = SDL_GetError();
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, pictureWidth, pictureHeight);
    std::unique_ptr<SdlWindow> opened(new SdlWindow(display, window, renderer));
    SDL_StartTextInput();
    opened->present();
    return opened;
}

SdlWindow::SdlWindow(const Display& display, SDL_Window* window, SDL_Renderer* renderer)
    : display_(display), window_(window), renderer_(renderer) {}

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

bool SdlWindow::blinkPhaseOn() const {
    const auto since =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - opened_);
    return (since.count() / blinkHalfPeriodMs) % 2 == 0;
}

void SdlWindow::present() {
    lastShown_ = Clock::now();
    display_.render(rendered_, blinkPhaseOn());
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
        case SDL_TEXTINPUT:
            if (!textIsTheChords) handleText(event.text.text);
            break;
        default: break;
    }
}

void SdlWindow::handleKeyDown(const SDL_Keysym& key) {
    chordJustPressed_ = (key.mod & (KMOD_CTRL | KMOD_ALT)) != 0;
    if ((key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT)) {
        const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    if (const auto pcKey = pcKeyFor(key)) keys_.push_back(*pcKey);
}

void SdlWindow::handleText(const char* utf8) {
    for (const char code : utf8ToCp866(utf8, '\0')) {
        const auto cp866 = static_cast<std::uint8_t>(code);
        if (cp866 >= 32) keys_.push_back(keyTyping(cp866));
    }
}

void SdlWindow::throwIfClosed() const {
    if (closed_) throw ProgramExit{0};
}

bool SdlWindow::frameDue() const {
    return Clock::now() - lastShown_ >= std::chrono::milliseconds(frameMs);
}

void SdlWindow::pass(int milliseconds) {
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
        if (frameDue()) present();
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now);
        pumpEvents(static_cast<int>(std::clamp<long long>(left.count(), 1, frameMs)));
        throwIfClosed();
    }
}

void SdlWindow::waitForKey(int milliseconds) {
    if (frameDue()) present();
    pumpEvents(milliseconds);
    throwIfClosed();
}

std::optional<KeyEvent> SdlWindow::takeKey() {
    if (keys_.empty()) return std::nullopt;
    const KeyEvent key = keys_.front();
    keys_.pop_front();
    return key;
}

}  // namespace platform
