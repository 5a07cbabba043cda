#pragma once
// The host of a key script. Keys come as a patient typist gives them: the next key is there
// when the program waits for one: it blocks reading a key, or it asks whether a key is waiting,
// pauses with a delay and asks again. A program that only asks while it computes sees no key,
// except one the script marks busy; so does a computation whose first look at the keyboard
// follows some earlier pause (a menu's flash before a plot). Time is the virtual clock. Shots
// are taken when the program next waits.

#include "platform/host/backend.h"
#include "platform/host/key_script.h"
#include "platform/host/patient_typist.h"
#include "platform/host/presenter.h"
#include "platform/host/virtual_clock.h"
#include "platform/video/display.h"

#include <deque>
#include <filesystem>
#include <vector>

namespace platform {

class ScriptHost : public Backend {
public:
    // presenter: where to play the script visibly (--window), or nullptr.
    ScriptHost(std::vector<ScriptStep> steps, const Display& display,
               std::filesystem::path shotsFolder, Presenter* presenter = nullptr);

    KeyEvent waitKey() override;
    bool keyWaiting() override;
    void delay(int milliseconds) override;
    void beep(int frequencyHz, int durationMs) override;
    DateTime now() override { return clock_.now(); }
    long long elapsedMilliseconds() override { return clock_.elapsedMilliseconds(); }

    // More steps after the ones left, as a test adds them.
    void append(const std::vector<ScriptStep>& steps);

protected:
    // A shot step, run when the program next waits: writes the picture. Tests look instead.
    virtual void takeShot(const std::string& name);

private:
    // Runs the shots and waits in front of the next key. Returns whether a key is next; with
    // letTimePass false it stops at a wait that has not run out yet.
    bool reachNextKey(bool letTimePass);
    void passTime(long long milliseconds);
    [[noreturn]] void scriptUsedUp();
    bool nextKeyIsBusy() const;

    std::deque<ScriptStep> steps_;
    const Display& display_;
    std::filesystem::path shotsFolder_;
    Presenter* presenter_;
    VirtualClock clock_;
    long long previousStepDoneAt_ = 0;  // a wait counts from here
    PatientTypist typist_;
    bool nextKeyTyped_ = false;
};

}  // namespace platform
