#include "platform/host/script_host.h"

#include "platform/host/program_exit.h"
#include "platform/host/shot.h"

#include <algorithm>
#include <iostream>

namespace platform {

ScriptHost::ScriptHost(std::vector<ScriptStep> steps, const Display& display,
                       std::filesystem::path shotsFolder, Presenter* presenter)
    : steps_(steps.begin(), steps.end()),
      display_(display),
      shotsFolder_(std::move(shotsFolder)),
      presenter_(presenter) {
    nextKeyTyped_ = nextKeyIsBusy();
}

KeyEvent ScriptHost::waitKey() {
    if (!reachNextKey(true)) scriptUsedUp();
    const KeyEvent key = steps_.front().key;
    steps_.pop_front();
    previousStepDoneAt_ = clock_.elapsedMilliseconds();
    typist_.keyTaken();
    nextKeyTyped_ = nextKeyIsBusy();
    if (presenter_) presenter_->pass(0);
    return key;
}

bool ScriptHost::keyWaiting() {
    if (presenter_) presenter_->pass(0);
    if (nextKeyTyped_) return true;
    if (!typist_.asks()) return false;
    if (reachNextKey(false)) {
        nextKeyTyped_ = true;
        return true;
    }
    if (steps_.empty()) scriptUsedUp();
    return false;
}

void ScriptHost::delay(int milliseconds) {
    if (milliseconds <= 0) return;
    passTime(milliseconds);
    typist_.paused();
}

void ScriptHost::beep(int frequencyHz, int durationMs) {
    if (presenter_ && frequencyHz > 0 && durationMs > 0) presenter_->sound(frequencyHz, durationMs);
    delay(durationMs);
}

void ScriptHost::append(const std::vector<ScriptStep>& steps) {
    steps_.insert(steps_.end(), steps.begin(), steps.end());
    nextKeyTyped_ = nextKeyTyped_ || nextKeyIsBusy();
}

bool ScriptHost::reachNextKey(bool letTimePass) {
    while (!steps_.empty()) {
        ScriptStep& step = steps_.front();
        switch (step.kind) {
            case ScriptStep::Kind::Key: return true;
            case ScriptStep::Kind::Shot: takeShot(step.shotName); break;
            case ScriptStep::Kind::Wait: {
                const long long endsAt = previousStepDoneAt_ + step.milliseconds;
                const long long left = endsAt - clock_.elapsedMilliseconds();
                if (left > 0 && !letTimePass) return false;
                passTime(left);
                previousStepDoneAt_ = std::max(endsAt, clock_.elapsedMilliseconds());
                break;
            }
        }
        steps_.pop_front();
    }
    return false;
}

void ScriptHost::takeShot(const std::string& name) {
    if (presenter_) presenter_->pass(0);
    std::string error;
    if (writeShot(display_, shotsFolder_, name, error)) return;
    std::cerr << "shot " << name << ": " << error << '\n';
    throw ProgramExit{2};
}

void ScriptHost::passTime(long long milliseconds) {
    if (milliseconds <= 0) return;
    clock_.advance(milliseconds);
    if (presenter_) presenter_->pass(static_cast<int>(std::min<long long>(milliseconds, 1 << 30)));
}

void ScriptHost::scriptUsedUp() {
    std::cerr << "The key script is used up while the program waits for a key.\n";
    throw ProgramExit{3};
}

bool ScriptHost::nextKeyIsBusy() const {
    const auto key = std::find_if(steps_.begin(), steps_.end(), [](const ScriptStep& step) {
        return step.kind == ScriptStep::Kind::Key;
    });
    return key != steps_.end() && key->busy;
}

}  // namespace platform
