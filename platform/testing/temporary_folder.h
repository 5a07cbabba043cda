#pragma once
// A fresh empty folder of a test's own, removed with everything in it when the test is done.

#include <filesystem>
#include <string>
#include <string_view>

namespace platform::testing {

class TemporaryFolder {
public:
    // Under the system's temporary folder; the name is the prefix and a few random characters,
    // short enough for programs that cut long names.
    explicit TemporaryFolder(std::string_view prefix = "test");
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// While it lives, `folder` is the current folder.
class CurrentFolder {
public:
    explicit CurrentFolder(const std::filesystem::path& folder);
    ~CurrentFolder();
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    std::filesystem::path previous_;
};

}  // namespace platform::testing
