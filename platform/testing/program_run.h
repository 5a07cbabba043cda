#pragma once
// For tests: a whole program on the fake PC, driven by a key script. The keys and checks are
// given first; then the program runs until it returns or the host ends it (the script used up,
// the window closed).

#include "platform/machine/pc.h"
#include "platform/testing/fake_backend.h"

#include <functional>
#include <string_view>

namespace platform::testing {

// How a run ended: the program's own status, or the host's when the host ended it.
struct ProgramEnd {
    int status = 0;
    bool byHost = false;
};

class ProgramRun {
public:
    // Keys in key-script syntax ("text", Enter, F10, wait MS, busy).
    ProgramRun& keys(std::string_view script) {
        pc.backend.keys(script);
        return *this;
    }
    // Runs when the program next waits after the keys given so far.
    ProgramRun& check(std::function<void()> check) {
        pc.backend.check(std::move(check));
        return *this;
    }
    ProgramEnd run(const std::function<int(Pc&)>& program);

    FakePc pc;
};

}  // namespace platform::testing
