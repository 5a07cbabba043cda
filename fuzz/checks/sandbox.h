#pragma once
// A folder of the fuzz process's own for the checks that go through files: in memory
// (/dev/shm) where the system has it, so that a million runs do not wear a disk.

#include <filesystem>

namespace fuzz {

// The folder, made on first use and emptied by clearSandbox.
const std::filesystem::path& sandbox();

// Removes everything in the sandbox.
void clearSandbox();

}  // namespace fuzz
