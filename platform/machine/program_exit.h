#pragma once
// Ends the program through its normal exit: thrown from the blocking calls (reading a key,
// a delay) when the window is closed or the key script is used up, and caught by runProgram,
// so that destructors run and open files are closed.
//
// It deliberately does not derive from std::exception: a program's catch of std::exception
// must not swallow it. Code that catches everything (catch (...)) must rethrow it.

namespace platform {

struct ProgramExit {
    int status = 0;
};

}  // namespace platform
