#pragma once
// When a scripted key may reach a program that only asks whether a key is waiting: a patient
// typist types while the program waits, that is after it has asked, paused and asks again. A
// computation that only polls, or polls once after some earlier pause, gets no key.

namespace platform {

class PatientTypist {
public:
    // The program took a key: the next one needs a new ask, pause, ask.
    void keyTaken() {
        asked_ = false;
        paused_ = false;
    }
    void paused() { paused_ = true; }
    // The program asks; true when this ask may be answered with the next key.
    bool asks() {
        const bool waiting = asked_ && paused_;
        asked_ = true;
        paused_ = false;
        return waiting;
    }

private:
    bool asked_ = false;   // asked since the last key was taken
    bool paused_ = false;  // a delay has passed since then
};

}  // namespace platform
