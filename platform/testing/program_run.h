#pragma once
// For tests: a whole program on the fake PC, driven by a key script. The keys and checks are
// given first; then the program runs until it returns or the host ends it (the script used up,
// the window closed).

#include "platform/machine/pc.h"
#include "platform/testing/fake_backend.h"

#include <filesystem>
#include <functional>
#include <string_view>

namespace platform::testing {

// How a run ended: the program's own status (returned, or thrown as a ProgramExit), or the
// host's when the host ended it.
struct ProgramEnd {
    int status = 0;
    bool byHost = false;
    // Both in one number, for a test that expects one: the program's status, or 100 + the
    // host's.
    int code() const { return byHost ? 100 + status : status; }
};

class ProgramRun {
public:
    // Keys in key-script syntax ("text", Enter, F10, wait MS, busy; shot NAME with shots()).
    ProgramRun& keys(std::string_view script) {
        pc.backend.keys(script);
        return *this;
    }
    // Runs when the program next waits after the keys given so far.
    ProgramRun& check(std::function<void()> check) {
        pc.backend.check(std::move(check));
        return *this;
    }
    // The script's shots are written into `folder` as a program writes them (NAME.png, in text
    // mode NAME.txt too), for a test that reads the pictures.
    ProgramRun& shots(std::filesystem::path folder) {
        pc.backend.keepShotsIn(std::move(folder));
        return *this;
    }
    ProgramEnd run(const std::function<int(Pc&)>& program);

    FakePc pc;
};

}  // namespace platform::testing
