#include "platform/host/web_page.h"

#include "platform/host/dom_keys.h"
#include "platform/host/mouse_cell.h"
#include "platform/host/shot.h"
#include "platform/keyboard/mouse.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// The page's script (web/page.js) keeps the canvas; these reach it.
EM_JS(void, controllab_program_ended, (int status), { Module.controllabEnded(status); });

EM_JS(void, controllab_show_picture,
      (const unsigned char* rgba, int width, int height, int textMode), {
          Module.controllabShow(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height,
                                textMode != 0);
      });

EM_JS(int, controllab_playing_script, (), { return Module.controllabScript ? 1 : 0; });

EM_JS(void, controllab_sound, (int frequencyHz, int durationMs),
      { Module.controllabSound(frequencyHz, durationMs); });

// The browser's turn without a timer's least delay, so a computing program loses little.
EM_ASYNC_JS(void, controllab_yield, (), {
    await new Promise(function(resolve) {
        var channel = new MessageChannel();
        channel.port1.onmessage = function() { resolve(); };
        channel.port2.postMessage(0);
    });
});

namespace platform {

namespace {

constexpr int frameMs = 16;             // at most 60 pictures a second
constexpr int blinkHalfPeriodMs = 267;  // characters blink at about 1.9 Hz

WebPage* shownPage = nullptr;

// The pictures shown so far and their time, for the benchmark (web/bench.py); kept after the
// program ends.
long long presentNanoseconds = 0;
long long presents = 0;

// Adds the time of one picture shown, for the benchmark (web/bench.py).
class PresentTimer {
public:
    PresentTimer(long long& nanoseconds, long long& count)
        : nanoseconds_(nanoseconds), start_(std::chrono::steady_clock::now()) {
        ++count;
    }
    ~PresentTimer() {
        nanoseconds_ += std::chrono::duration_cast<std::chrono::nanoseconds>(
                            std::chrono::steady_clock::now() - start_)
                            .count();
    }
    PresentTimer(const PresentTimer&) = delete;
    PresentTimer& operator=(const PresentTimer&) = delete;

private:
    long long& nanoseconds_;
    std::chrono::steady_clock::time_point start_;
};

std::uint8_t buttonBit(int domButton) {
    switch (domButton) {
        case 0: return mouse::Left;
        case 1: return mouse::Middle;
        case 2: return mouse::Right;
        default: return 0;
    }
}

std::uint8_t buttonsHeld(int domButtons) {
    std::uint8_t held = 0;
    if (domButtons & 1) held |= mouse::Left;
    if (domButtons & 2) held |= mouse::Right;
    if (domButtons & 4) held |= mouse::Middle;
    return held;
}

}  // namespace

double meanPresentMicroseconds() {
    return presents == 0 ? 0 : presentNanoseconds / 1000.0 / presents;
}

WebPage::WebPage(const Display& display)
    : display_(display), replay_(controllab_playing_script() != 0) {
    shownPage = this;
    present();
}

WebPage::~WebPage() {
    if (shownPage == this) shownPage = nullptr;
}

WebPage* WebPage::current() { return shownPage; }

bool WebPage::blinkPhaseOn() const {
    const auto since =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - opened_);
    return (since.count() / blinkHalfPeriodMs) % 2 == 0;
}

bool WebPage::frameDue() const {
    return Clock::now() - lastShown_ >= std::chrono::milliseconds(frameMs);
}

void WebPage::present() {
    lastShown_ = Clock::now();
    const PresentTimer timer(presentNanoseconds, presents);
    display_.render(rendered_, blinkPhaseOn());
    markMouseCell();
    // memcmp: the vectors' own comparison goes word by word in WebAssembly.
    const bool unchanged = rendered_.width == picture_.width &&
                           rendered_.height == picture_.height &&
                           rendered_.argb.size() == picture_.argb.size() &&
                           std::memcmp(rendered_.argb.data(), picture_.argb.data(),
                                       rendered_.argb.size() * sizeof(std::uint32_t)) == 0;
    if (unchanged) return;
    std::swap(picture_, rendered_);
    // The canvas takes the bytes red, green, blue, alpha: on this little-endian machine one
    // word 0xAABBGGRR.
    rgba_.resize(picture_.argb.size());
    for (std::size_t i = 0; i < rgba_.size(); ++i) {
        const std::uint32_t pixel = picture_.argb[i];
        rgba_[i] =
            0xFF000000u | ((pixel & 0xFFu) << 16) | (pixel & 0xFF00u) | ((pixel >> 16) & 0xFFu);
    }
    controllab_show_picture(reinterpret_cast<const unsigned char*>(rgba_.data()), picture_.width,
                            picture_.height, display_.inGraphics() ? 0 : 1);
}

// In text mode the pointer is shown over a program that uses the mouse.
void WebPage::markMouseCell() {
    if (display_.inGraphics() || !inputs_.mouseWanted() || !pointer_) return;
    invertTextCell(rendered_, pointer_->row, pointer_->column);
}

void WebPage::sound(int frequencyHz, int durationMs) {
    if (frequencyHz <= 0 || durationMs <= 0) return;
    controllab_sound(frequencyHz, durationMs);
}

void WebPage::pass(int milliseconds) {
    if (milliseconds <= 0 || replay_) {
        if (!frameDue()) return;
        present();
        controllab_yield();
        return;
    }
    const auto end = Clock::now() + std::chrono::milliseconds(milliseconds);
    for (auto now = Clock::now(); now < end; now = Clock::now()) {
        if (frameDue()) present();
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now);
        emscripten_sleep(static_cast<unsigned>(std::clamp<long long>(left.count(), 1, frameMs)));
    }
}

void WebPage::waitForInput(int milliseconds) {
    if (frameDue()) present();
    if (!inputs_.empty()) return;
    // In short steps, so that a key comes through at once and blinking goes on.
    waiting_ = true;
    emscripten_sleep(static_cast<unsigned>(std::clamp(milliseconds, 1, frameMs)));
    waiting_ = false;
}

double WebPage::renderMicroseconds(int times) const {
    Display::Picture picture;
    const auto start = Clock::now();
    for (int i = 0; i < times; ++i) display_.render(picture, true);
    const auto spent = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start);
    return times <= 0 ? 0 : spent.count() / 1000.0 / times;
}

std::string WebPage::screenText() const { return textScreenDump(display_.text()); }

std::optional<InputEvent> WebPage::takeInput(bool keysOnly) {
    std::optional<InputEvent> input = inputs_.take(keysOnly);
    if (input) ++inputsTaken_;
    return input;
}

bool WebPage::hasInput(bool keysOnly) { return inputs_.has(keysOnly); }

void WebPage::keyDown(std::string_view key, std::string_view code, int held) {
    if (const auto pcKey = pcKeyForDom(key, code, static_cast<std::uint8_t>(held)))
        inputs_.push(InputEvent::of(*pcKey));
}

void WebPage::mouse(int kind, int x, int y, int button, int buttons, int clicks, int wheelSteps) {
    constexpr int whole = 65536;
    const bool inside = x >= 0 && y >= 0 && x < whole && y < whole;
    const bool letGo = kind == 1;
    if (!inside && !letGo) {
        if (kind == 2) pointer_.reset();
        return;
    }
    const ModeGeometry mode = geometryOf(display_.mode());
    MouseEvent event;
    event.x = std::clamp(static_cast<int>(static_cast<long long>(x) * mode.width / whole), 0,
                         mode.width - 1);
    event.y = std::clamp(static_cast<int>(static_cast<long long>(y) * mode.height / whole), 0,
                         mode.height - 1);
    event.column = event.x * TextScreen::columns / mode.width + 1;
    event.row = event.y * TextScreen::rows / mode.height + 1;
    event.buttons = buttonsHeld(buttons);
    switch (kind) {
        case 0:
            event.kind = MouseEvent::Kind::Down;
            event.button = buttonBit(button);
            event.doubleClick = clicks >= 2;
            break;
        case 1:
            event.kind = MouseEvent::Kind::Up;
            event.button = buttonBit(button);
            break;
        case 2: event.kind = MouseEvent::Kind::Move; break;
        default:
            event.kind = MouseEvent::Kind::Wheel;
            event.wheelSteps = wheelSteps;
            if (wheelSteps == 0) return;
            break;
    }
    if (inside) pointer_ = event;
    inputs_.pushMouse(event);
}

}  // namespace platform

// The page's script sends its events here. The strings come in a buffer of the module's own.
extern "C" {

EMSCRIPTEN_KEEPALIVE char* controllab_text_buffer() {
    static char buffer[128];
    return buffer;
}

// key at the buffer's start, code at its 64th byte, both ended by a zero.
EMSCRIPTEN_KEEPALIVE void controllab_key_down(int held) {
    platform::WebPage* page = platform::WebPage::current();
    if (!page) return;
    const char* buffer = controllab_text_buffer();
    page->keyDown(std::string_view(buffer), std::string_view(buffer + 64), held);
}

// For the browser tests: whether the program waits for an input now, and the text screen as
// a shot writes it.
EMSCRIPTEN_KEEPALIVE int controllab_waiting() {
    const platform::WebPage* page = platform::WebPage::current();
    return page && page->waiting() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int controllab_inputs_pending() {
    const platform::WebPage* page = platform::WebPage::current();
    return page ? page->inputsPending() : 0;
}

EMSCRIPTEN_KEEPALIVE int controllab_inputs_taken() {
    const platform::WebPage* page = platform::WebPage::current();
    return page ? page->inputsTaken() : 0;
}

// For the benchmark: the mean cost of a picture shown so far (render, colours, canvas), in µs.
EMSCRIPTEN_KEEPALIVE double controllab_present_microseconds() {
    return platform::meanPresentMicroseconds();
}

// For the benchmark: the mean time of rendering the display as it is now, over `times`, in µs.
EMSCRIPTEN_KEEPALIVE double controllab_render_microseconds(int times) {
    const platform::WebPage* page = platform::WebPage::current();
    return page ? page->renderMicroseconds(times) : 0;
}

EMSCRIPTEN_KEEPALIVE const char* controllab_screen_text() {
    static std::string text;
    const platform::WebPage* page = platform::WebPage::current();
    text = page ? page->screenText() : std::string();
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE void controllab_mouse(int kind, int x, int y, int button, int buttons,
                                           int clicks, int wheelSteps) {
    if (platform::WebPage* page = platform::WebPage::current())
        page->mouse(kind, x, y, button, buttons, clicks, wheelSteps);
}
}

namespace platform {

Result<std::unique_ptr<HostWindow>> openHostWindow(const Display& display, const std::string&) {
    return std::unique_ptr<HostWindow>(std::make_unique<WebPage>(display));
}

void tellProgramEnded(int status) { controllab_program_ended(status); }

}  // namespace platform
