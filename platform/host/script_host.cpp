/*
 * Plays a key script as the program's keyboard and mouse. Steps wait in a queue: reachNextInput
 * works off the shots and waits at its front, and popInput removes the input itself. A program
 * that blocks in takeInput makes the script's waits pass, while one that polls inputWaiting must
 * let time pass itself and satisfy the patient typist, unless the next input is busy. Time is kept
 * by the host's own clock, and a presenter, if there is one, is shown the same passing time.
 */
#include "platform/host/script_host.h"

#include "platform/host/screen_print.h"
#include "platform/host/shot.h"
#include "platform/machine/program_exit.h"
#include "platform/text/program_directory.h"

#include <algorithm>
#include <iostream>

namespace platform {

ScriptHost::ScriptHost(std::vector<ScriptStep> steps, const Display& display,
                       std::filesystem::path shotsFolder, Presenter* presenter,
                       std::string programName)
    : steps_(steps.begin(), steps.end()),
      display_(display),
      shotsFolder_(std::move(shotsFolder)),
      presenter_(presenter),
      programName_(std::move(programName)) {
    nextInputTyped_ = nextInputIsBusy();
}

InputEvent ScriptHost::takeInput(bool keysOnly) {
    // PrtSc is handled here without returning, so the loop goes on to an input the program can
    // have.
    while (true) {
        if (!reachNextInput(true, keysOnly)) scriptUsedUp();
        const ScriptStep step = popInput();
        if (presenter_) presenter_->pass(0);
        switch (step.kind) {
            case ScriptStep::Kind::Mouse: return InputEvent::of(mouseEventOf(step.mouse));
            case ScriptStep::Kind::PrintScreen: printScreen(); break;
            default: return InputEvent::of(step.key);
        }
    }
}

bool ScriptHost::inputWaiting(bool keysOnly) {
    if (presenter_) presenter_->pass(0);
    // Once an input has been announced, later polls say so again with no new pause, until popInput
    // takes it.
    if (nextInputTyped_) {
        if (!reachNextInput(true, keysOnly)) return false;
        if (steps_.front().kind != ScriptStep::Kind::PrintScreen) return true;
    } else {
        if (!typist_.asks()) return false;
        // A poll does not make a wait pass. With "wait 500" and 300 ms gone the answer is no, and
        // the program must spend the other 200 itself.
        if (!reachNextInput(false, keysOnly)) {
            // With no steps left a polling program would ask forever, so the run ends here.
            if (steps_.empty()) scriptUsedUp();
            return false;
        }
        nextInputTyped_ = true;
        if (steps_.front().kind != ScriptStep::Kind::PrintScreen) return true;
    }
    // PrtSc is the host's own key: taken now, and the program sees nothing.
    popInput();
    printScreen();
    return false;
}

ScriptStep ScriptHost::popInput() {
    ScriptStep step = std::move(steps_.front());
    steps_.pop_front();
    // The next wait counts from this moment. The busy flag below is read after the pop, so it is
    // that of the following input.
    previousStepDoneAt_ = clock_.elapsedMilliseconds();
    typist_.keyTaken();
    nextInputTyped_ = nextInputIsBusy();
    return step;
}

void ScriptHost::delay(int milliseconds) {
    // A zero delay is no pause to the typist, so a loop of polls with delay(0) gets no key.
    if (milliseconds <= 0) return;
    passTime(milliseconds);
    typist_.paused();
}

void ScriptHost::beep(int frequencyHz, int durationMs) {
    if (presenter_ && frequencyHz > 0 && durationMs > 0) presenter_->sound(frequencyHz, durationMs);
    // The tone's length passes even with no presenter to sound it.
    delay(durationMs);
}

void ScriptHost::append(const std::vector<ScriptStep>& steps) {
    steps_.insert(steps_.end(), steps.begin(), steps.end());
    // An input already announced stays announced when steps are added.
    nextInputTyped_ = nextInputTyped_ || nextInputIsBusy();
}

// Works off steps until an input is at the front, and leaves it there. False means that the script
// is empty or, without letTimePass, that a wait is not over.
bool ScriptHost::reachNextInput(bool letTimePass, bool keysOnly) {
    while (!steps_.empty()) {
        ScriptStep& step = steps_.front();
        switch (step.kind) {
            case ScriptStep::Kind::Key:
            case ScriptStep::Kind::PrintScreen: return true;
            case ScriptStep::Kind::Mouse:
                if (!keysOnly) return true;
                // A passed-over mouse step still moves the pointer, so a later wheel turn happens
                // at the right place.
                if (step.mouse.kind != MouseEvent::Kind::Wheel) pointer_ = step.mouse;
                break;
            case ScriptStep::Kind::Shot: takeShot(step.shotName); break;
            case ScriptStep::Kind::Wait: {
                // A wait runs from the end of the step before, so time the program spent counts:
                // done at 1000, "wait 500", now 1200, and 300 ms are left.
                const long long endsAt = previousStepDoneAt_ + step.milliseconds;
                const long long left = endsAt - clock_.elapsedMilliseconds();
                if (left > 0 && !letTimePass) return false;
                passTime(left);
                // An overdue wait ends now, not in the past; otherwise the lateness would shorten
                // the next wait too.
                previousStepDoneAt_ = std::max(endsAt, clock_.elapsedMilliseconds());
                break;
            }
        }
        steps_.pop_front();
    }
    return false;
}

// The script's place is a cell in a text mode and a pixel in a graphics mode; the event has
// both.
MouseEvent ScriptHost::mouseEventOf(const ScriptMouse& step) {
    // A wheel step carries no place of its own and uses the last one.
    if (step.kind != MouseEvent::Kind::Wheel) pointer_ = step;
    MouseEvent event;
    event.kind = step.kind;
    const ModeGeometry size = geometryOf(display_.mode());
    if (display_.inGraphics()) {
        event.x = std::clamp(pointer_.a, 0, size.width - 1);
        event.y = std::clamp(pointer_.b, 0, size.height - 1);
        // With a width of 640 and 80 columns, x 100 gives 8000 / 640 + 1 = 13.
        event.column = event.x * TextScreen::columns / size.width + 1;
        event.row = event.y * TextScreen::rows / size.height + 1;
    } else {
        event.column = std::clamp(pointer_.a, 1, TextScreen::columns);
        event.row = std::clamp(pointer_.b, 1, TextScreen::rows);
        const int cellWidth = size.width / TextScreen::columns;
        const int cellHeight = size.height / TextScreen::rows;
        // The pixel is the middle of the cell: with cells 8 wide, column 3 gives 2 * 8 + 4 = 20.
        event.x = (event.column - 1) * cellWidth + cellWidth / 2;
        event.y = (event.row - 1) * cellHeight + cellHeight / 2;
    }
    if (step.kind == MouseEvent::Kind::Down) {
        event.button = mouse::Left;
        buttons_ |= mouse::Left;
        event.doubleClick = step.doubleClick;
    } else if (step.kind == MouseEvent::Kind::Up) {
        event.button = mouse::Left;
        buttons_ &= static_cast<std::uint8_t>(~mouse::Left);
    }
    // The held buttons are those after the event: a Down includes its button, an Up no longer
    // does.
    event.buttons = buttons_;
    event.wheelSteps = step.wheelSteps;
    return event;
}

void ScriptHost::takeShot(const std::string& name) {
    if (presenter_) presenter_->pass(0);
    const Outcome written = writeShot(display_, shotsFolder_, name);
    if (written.ok()) return;
    std::cerr << programName_ << ": shot " << name << ": " << written.message() << '\n';
    // A failed shot ends the run, while a failed PrtSc is only reported.
    throw ProgramExit{2};
}

void ScriptHost::printScreen() {
    const Result<std::filesystem::path> printed =
        platform::printScreen(display_, platform::currentFolder());
    if (!printed.ok()) std::cerr << programName_ << ": PrtSc: " << printed.message() << '\n';
    // The beep's time counts towards a wait that follows, since popInput has already set its
    // start.
    beep(screenPrintBeepHz, screenPrintBeepMs);
}

void ScriptHost::passTime(long long milliseconds) {
    if (milliseconds <= 0) return;
    clock_.advance(milliseconds);
    // The presenter takes an int, so a very long wait is capped for it; the clock moves by the
    // full amount.
    if (presenter_) presenter_->pass(static_cast<int>(std::min<long long>(milliseconds, 1 << 30)));
}

void ScriptHost::scriptUsedUp() {
    std::cerr << programName_ << ": the key script is used up while the program waits for a key.\n";
    usedUp_ = true;
    throw ProgramExit{3};
}

bool ScriptHost::nextInputIsBusy() const {
    // Waits and shots before the input are looked past, so "busy" holds for an input behind them
    // too.
    const auto input = std::find_if(steps_.begin(), steps_.end(),
                                    [](const ScriptStep& step) { return step.isInput(); });
    return input != steps_.end() && input->busy;
}

}  // namespace platform
