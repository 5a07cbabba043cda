/*
 * Queues keys and checks on the scripted host and counts the input on its way through. A check
 * travels as a Shot step named by its index in checks_, and takeShot turns that name back into the
 * function and runs it. given_ grows when input is queued and taken_ when a wait returns, which is
 * what keysLeft relies on.
 */
#include "platform/testing/fake_backend.h"

#include "platform/host/key_script.h"

#include <gtest/gtest.h>

namespace platform::testing {

FakeBackend::FakeBackend(const Display& display) : ScriptHost({}, display, {}) {}

FakeBackend& FakeBackend::keys(std::string_view script) {
    const Result<std::vector<ScriptStep>> steps = parseKeyScript(script);
    // A script that does not parse fails the test without stopping it; nothing from it is queued
    // or counted.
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
    // The size before the push_back is the index the new check gets, so the name has to be taken
    // first.
    step.shotName = std::to_string(checks_.size());
    checks_.push_back(std::move(check));
    append({step});
    return *this;
}

KeyEvent FakeBackend::waitKey() {
    if (onWait) onWait();
    const KeyEvent key = ScriptHost::waitKey();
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

void FakeBackend::takeShot(const std::string& name) {
    // Moved into a local, so a check that adds further checks does not have its own function
    // relocated while it runs. The emptied slot stays, which keeps the later indices right.
    std::function<void()> check = std::move(checks_.at(std::stoul(name)));
    check();
}

std::vector<KeyEvent> typed(std::string_view text) {
    std::vector<KeyEvent> keys;
    for (char c : text) keys.push_back(charKey(c));
    return keys;
}

}  // namespace platform::testing
