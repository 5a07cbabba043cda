#include "phaseplane/shell/program.h"
#include "platform/host/program.h"

int main(int argc, char** argv) {
    return platform::runProgram(argc, argv, [](platform::Pc& pc, const std::vector<std::string>&) {
        return phaseplane::runPhaseplane(pc);
    });
}
