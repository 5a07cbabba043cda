#pragma once
// Helpers shared by the firno tests.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "firno/lab/lab_state.h"
#include "platform/testing/temporary_folder.h"
#include "platform/text/text_lines.h"
#include "platform/text/whole_file.h"

namespace firno::testing {

// The whole file, "<missing>" when it cannot be read.
inline std::string contentOf(const std::filesystem::path& file) {
    const platform::Result<std::string> content = platform::readWholeFile(file);
    return content.ok() ? content.value() : "<missing>";
}

// A fresh folder per test, removed afterwards. Its name is short: the load dialog cuts names to
// 79 characters.
class TempFolderTest : public ::testing::Test {
protected:
    platform::testing::TemporaryFolder temporary_{"firno"};
    const std::filesystem::path folder_ = temporary_.path();

    std::filesystem::path file(const std::string& name) const { return folder_ / name; }
    std::string name(const std::string& fileName) const { return file(fileName).string(); }
    std::string read(const std::string& fileName) const { return contentOf(file(fileName)); }
};

// While it lives, programs written into `folder` stand in for the system's ones of the same name
// (first on PATH), and no printer destination is named by the environment. For lp and lpstat.
class StandInPrograms {
public:
    explicit StandInPrograms(std::filesystem::path folder)
        : folder_(std::move(folder)), path_(std::getenv("PATH")) {
        ::unsetenv("LPDEST");
        ::unsetenv("PRINTER");
        ::setenv("PATH", (folder_.string() + ":" + path_).c_str(), 1);
    }
    ~StandInPrograms() { ::setenv("PATH", path_.c_str(), 1); }
    StandInPrograms(const StandInPrograms&) = delete;
    StandInPrograms& operator=(const StandInPrograms&) = delete;

    // A shell script `name` with the lines of `script`.
    void add(const std::string& name, const std::string& script) const {
        const std::filesystem::path program = folder_ / name;
        EXPECT_TRUE(platform::replaceFile(program, "#!/bin/sh\n" + script + "\n").ok());
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }
    // lpstat telling that there is no default destination.
    void noDestination() const { add("lpstat", "echo 'no system default destination'"); }

private:
    std::filesystem::path folder_;
    std::string path_;
};

// Runs a program with `args` (the program first) in `folder`, its standard input and output
// /dev/null; its exit status, -1 when it did not end by itself.
inline int runProgram(const std::vector<std::string>& args, const std::filesystem::path& folder) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::chdir(folder.c_str()) != 0) ::_exit(127);
        const int nothing = ::open("/dev/null", O_RDWR);
        ::dup2(nothing, 0);
        ::dup2(nothing, 1);
        std::vector<char*> argv;
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A series ready for the approximation.
inline LabState seriesState(double sampleInterval, const std::vector<double>& ordinates) {
    LabState state;
    state.sampleInterval = sampleInterval;
    state.ordinateCount = static_cast<int>(ordinates.size());
    for (std::size_t i = 0; i < ordinates.size(); ++i) {
        state.sourceOrdinates[i] = ordinates[i];
        state.ordinates[i] = ordinates[i];
    }
    state.dataReady = true;
    return state;
}

inline LabState seriesState(double sampleInterval, std::initializer_list<double> ordinates) {
    return seriesState(sampleInterval, std::vector<double>(ordinates));
}

}  // namespace firno::testing
