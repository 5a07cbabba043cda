/*
 * Creates a randomly named folder under the system's temporary directory, makes it current for the
 * object's lifetime, then returns to the previous folder and deletes it with its contents.
 */
#pragma once
// A fresh folder that is the current folder while the test runs.

#include <filesystem>
#include <random>
#include <string>

namespace phaseplane::testing {

class TemporaryFolder {
public:
    TemporaryFolder() : previous_(std::filesystem::current_path()) {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                ("phaseplane-test-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(path_);
        std::filesystem::current_path(path_);
    }
    ~TemporaryFolder() {
        // Leaves the folder first, since some systems refuse to remove the current directory; the
        // error_code overload keeps a failed removal from throwing here.
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

}  // namespace phaseplane::testing
