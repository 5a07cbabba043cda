#pragma once
// What the window module (libcontrollab_window.so: SdlWindow and SDL2) gives: one
// function that opens the window. The module and the programs are built together, so the
// classes they share are the same on both sides.

#include "platform/host/host_window.h"

#include <string>

// The window, or nullptr and why not in *why.
using OpenWindowFunction = platform::HostWindow* (*)(const platform::Display& display,
                                                     const std::string& title, std::string* why);
inline constexpr const char* openWindowSymbol = "controllabOpenWindow";
inline constexpr const char* windowModuleName = "libcontrollab_window.so";
