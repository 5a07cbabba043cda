#pragma once
// The host of a key script. Keys come as a patient typist gives them: the next key is there
// when the program waits for one: it blocks reading a key, or it asks whether a key is waiting,
// pauses with a delay and asks again. A program that only asks while it computes sees no key,
// except one the script marks busy; so does a computation whose first look at the keyboard
// follows some earlier pause (a menu's flash before a plot). Mouse events and PrtSc come by the
// same rule; a program that reads only keys never sees the mouse. Time is the virtual clock.
// Shots are taken when the program next waits.

#include "platform/host/key_script.h"
#include "platform/host/patient_typist.h"
#include "platform/host/presenter.h"
#include "platform/host/virtual_clock.h"
#include "platform/machine/backend.h"
#include "platform/video/display.h"

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

class ScriptHost : public Backend {
public:
    // presenter: where to play the script visibly (--window), or nullptr. programName starts
    // every message the host writes.
    ScriptHost(std::vector<ScriptStep> steps, const Display& display,
               std::filesystem::path shotsFolder, Presenter* presenter = nullptr,
               std::string programName = "program");

    KeyEvent waitKey() override { return takeInput(true).key; }
    bool keyWaiting() override { return inputWaiting(true); }
    InputEvent waitEvent() override { return takeInput(false); }
    bool eventWaiting() override { return inputWaiting(false); }
    void delay(int milliseconds) override;
    void beep(int frequencyHz, int durationMs) override;
    DateTime now() override { return clock_.now(); }
    long long elapsedMilliseconds() override { return clock_.elapsedMilliseconds(); }

    // More steps after the ones left, as a test adds them.
    void append(const std::vector<ScriptStep>& steps);
    // Whether the script ran out while the program waited: the host ended the run.
    bool usedUp() const { return usedUp_; }

protected:
    // A shot step, run when the program next waits: writes the picture. Tests look instead.
    virtual void takeShot(const std::string& name);

private:
    // keysOnly: the program reads keys only, so mouse events are passed over.
    InputEvent takeInput(bool keysOnly);
    bool inputWaiting(bool keysOnly);
    // Runs the shots and waits in front of the next input. Returns whether an input is next;
    // with letTimePass false it stops at a wait that has not run out yet.
    bool reachNextInput(bool letTimePass, bool keysOnly);
    ScriptStep popInput();
    MouseEvent mouseEventOf(const ScriptMouse& step);
    void printScreen();
    void passTime(long long milliseconds);
    [[noreturn]] void scriptUsedUp();
    bool nextInputIsBusy() const;

    std::deque<ScriptStep> steps_;
    const Display& display_;
    std::filesystem::path shotsFolder_;
    Presenter* presenter_;
    std::string programName_;
    VirtualClock clock_;
    long long previousStepDoneAt_ = 0;  // a wait counts from here
    PatientTypist typist_;
    bool nextInputTyped_ = false;
    ScriptMouse pointer_{MouseEvent::Kind::Move, 1, 1, false, 0};  // where the last click was
    std::uint8_t buttons_ = 0;
    bool usedUp_ = false;
};

}  // namespace platform
