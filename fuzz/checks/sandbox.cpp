/*
 * Keeps one scratch folder per process, made when first asked for and deleted at normal exit; both
 * functions work through the same static object.
 */
#include "fuzz/checks/sandbox.h"

#include <unistd.h>

#include <string>

namespace fuzz {
namespace {

// The folder lives as long as the process and goes with it.
struct Folder {
    Folder() {
        std::error_code error;
        std::filesystem::path base = "/dev/shm";
        if (!std::filesystem::is_directory(base, error))
            base = std::filesystem::temp_directory_path();
        // The process id keeps parallel processes apart. Ids are reused, so a folder left by a
        // killed process is removed before the new one is made.
        path = base / ("controllab_fuzz_" + std::to_string(::getpid()));
        std::filesystem::remove_all(path, error);
        std::filesystem::create_directories(path);
    }
    ~Folder() {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
    std::filesystem::path path;
};

}  // namespace

const std::filesystem::path& sandbox() {
    static const Folder folder;
    return folder.path;
}

void clearSandbox() {
    for (const auto& entry : std::filesystem::directory_iterator(sandbox())) {
        std::filesystem::remove_all(entry.path());
    }
}

}  // namespace fuzz
