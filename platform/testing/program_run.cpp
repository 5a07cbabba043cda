#include "platform/testing/program_run.h"

#include "platform/machine/program_exit.h"

namespace platform::testing {

ProgramEnd ProgramRun::run(const std::function<int(Pc&)>& program) {
    try {
        return {program(pc.pc), false};
    } catch (const ProgramExit& exit) {
        return {exit.status, true};
    }
}

}  // namespace platform::testing
