#pragma once
// What the text-screen services ask of the machine beneath them: time passing and the speaker.

namespace platform {

class PauseAndSound {
public:
    virtual ~PauseAndSound() = default;
    // Lets the milliseconds pass (real time in a window, the virtual clock in a script).
    // May end the program (see ProgramExit).
    virtual void delay(int milliseconds) = 0;
    // A tone of the frequency for the duration; the program goes on when it has sounded.
    // Silently only the pause where there is no sound device.
    virtual void beep(int frequencyHz, int durationMs) = 0;
};

}  // namespace platform
