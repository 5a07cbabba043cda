/*
 * Turns the keys, scripts and callbacks a test gives into script steps appended in call order,
 * which the base class plays as the program waits. A check travels among them as a shot step whose
 * name carries its index in checks_, and takeShot tells it from a real shot by the prefix. Inputs
 * are counted when given and again when taken, and the difference is what the program left unread.
 */
#include "platform/testing/fake_backend.h"

#include "platform/host/key_script.h"
#include "platform/host/shot.h"

#include <gtest/gtest.h>

namespace platform::testing {

namespace {

// A check is a shot step under a name no script gives a shot (it holds a '/').
const std::string checkMark = "/check ";

}  // namespace

FakeBackend::FakeBackend(const Display& display) : ScriptHost({}, display, {}), display_(display) {}

FakeBackend& FakeBackend::keys(std::string_view script) {
    // A script that does not parse fails the test but adds no step, so the count of given keys
    // stays right.
    const Result<std::vector<ScriptStep>> steps = parseKeyScript(script);
    if (!steps.ok()) {
        ADD_FAILURE() << steps.message();
        return *this;
    }
    countInputs(steps.value());
    append(steps.value());
    return *this;
}

void FakeBackend::countInputs(const std::vector<ScriptStep>& steps) {
    for (const ScriptStep& step : steps) given_ += step.isInput() ? 1 : 0;
}

FakeBackend& FakeBackend::keys(const std::vector<KeyEvent>& keys) {
    std::vector<ScriptStep> steps;
    for (const KeyEvent& key : keys) {
        ScriptStep step;
        step.key = key;
        steps.push_back(step);
    }
    countInputs(steps);
    append(steps);
    return *this;
}

FakeBackend& FakeBackend::check(std::function<void()> check) {
    ScriptStep step;
    step.kind = ScriptStep::Kind::Shot;
    // The name is made before the push, so the size is the new check's index: with two checks
    // stored the third becomes "/check 2", and takeShot reads the 2 back.
    step.shotName = checkMark + std::to_string(checks_.size());
    checks_.push_back(std::move(check));
    append({step});
    return *this;
}

KeyEvent FakeBackend::waitKey() {
    if (onWait) onWait();
    const KeyEvent key = ScriptHost::waitKey();
    // Counted after the base call returns: when that call ends the program with a ProgramExit, no
    // key was taken.
    ++taken_;
    return key;
}

InputEvent FakeBackend::waitEvent() {
    if (onWait) onWait();
    const InputEvent event = ScriptHost::waitEvent();
    ++taken_;
    return event;
}

void FakeBackend::delay(int milliseconds) {
    ScriptHost::delay(milliseconds);
    if (onDelay) onDelay();
}

void FakeBackend::beep(int frequencyHz, int durationMs) {
    sounds.emplace_back(frequencyHz, durationMs);
    ScriptHost::beep(frequencyHz, durationMs);
}

FakeBackend& FakeBackend::keepShotsIn(std::filesystem::path folder) {
    shotsFolder_ = std::move(folder);
    return *this;
}

void FakeBackend::takeShot(const std::string& name) {
    if (name.starts_with(checkMark)) {
        // Moved into a local before it runs, since a check may add another one and so reallocate
        // checks_. The emptied slot stays, which keeps the later indexes valid.
        std::function<void()> check =
            std::move(checks_.at(std::stoul(name.substr(checkMark.size()))));
        check();
        return;
    }
    if (shotsFolder_.empty()) {
        ADD_FAILURE() << "shot " << name << ": no folder for the shots (keepShotsIn)";
        return;
    }
    const Outcome written = writeShot(display_, shotsFolder_, name);
    if (!written.ok()) ADD_FAILURE() << "shot " << name << ": " << written.message();
}

std::vector<KeyEvent> typed(std::string_view text) {
    std::vector<KeyEvent> keys;
    // One key for each byte, so a letter of two bytes in UTF-8 would become two keys.
    for (char c : text) keys.push_back(charKey(c));
    return keys;
}

}  // namespace platform::testing
