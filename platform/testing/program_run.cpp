#include "platform/testing/program_run.h"

#include "platform/machine/program_exit.h"

namespace platform::testing {

ProgramEnd ProgramRun::run(const std::function<int(Pc&)>& program) {
    try {
        return {program(pc.pc), false};
    } catch (const ProgramExit& exit) {
        // A program may end itself so too, from deep in its screens.
        return {exit.status, pc.backend.usedUp()};
    }
}

}  // namespace platform::testing
