#pragma once
// A visible screen for a host: shows the display and takes the window's events.

namespace platform {

class Presenter {
public:
    virtual ~Presenter() = default;
    // Shows the display and takes events for about the milliseconds, or once for 0 (at most
    // every 1/60 s, so a program that polls often stays fast). Throws ProgramExit{0} when the
    // window has been closed.
    virtual void pass(int milliseconds) = 0;
    // Starts a tone; returns at once.
    virtual void sound(int frequencyHz, int durationMs) = 0;
};

}  // namespace platform
