#pragma once
// Running another program of the system and waiting for it, as the PC ran the command
// interpreter. The program is started directly with its arguments, never through a shell, so
// no text given to it changes what is run.

#include <string>
#include <vector>

namespace platform {

struct ChildRun {
    // The program and its arguments; a program name without "/" is looked up along PATH.
    std::vector<std::string> arguments;
    std::string input;           // the child's whole standard input
    bool captureOutput = false;  // standard output into ChildExit::output, else inherited
    // "NAME=value" entries that add to or replace the program's own environment.
    std::vector<std::string> environment;
};

// How the child ended.
struct ChildExit {
    int startError = 0;   // errno when the program could not be started (then nothing ran)
    int exitStatus = -1;  // its exit status; -1 when it did not exit normally
    std::string output;   // with captureOutput

    bool succeeded() const { return startError == 0 && exitStatus == 0; }
};

ChildExit runChild(const ChildRun& run);

}  // namespace platform
