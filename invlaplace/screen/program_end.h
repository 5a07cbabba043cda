#pragma once
// How the program ends from deep inside a screen: F10 or Ctrl+C anywhere, Esc on the title,
// or a run-time error. Caught by the program body, which then runs the exit routine.

namespace invlaplace {

struct ProgramEnd {};

// A fault that the run-time error box reports by its number (floating-point faults 200..207,
// file errors below 200).
struct RunTimeError {
    int number = 0;
};

}  // namespace invlaplace
