#pragma once
// Where the running program lies: the default file names are built on it.

#include <filesystem>
#include <string>

namespace platform {

// The folder of the running executable (from /proc/self/exe); the current folder when the
// system does not tell.
std::filesystem::path programDirectory();

// The running executable itself; when the system does not tell, `fallbackName` in
// programDirectory(). Files named after the program (its help file) follow a renamed copy.
std::filesystem::path programPath(const std::filesystem::path& fallbackName);

// The current folder; "." when the system cannot tell (the folder has been deleted), so that
// what is looked for there is simply not found.
std::filesystem::path currentFolder();

// The same folder as CP866 text ending in "/", ready for a file name to be appended (the presets
// of the file dialogs). Characters CP866 lacks become '?'.
std::string programDirectoryText();

}  // namespace platform
