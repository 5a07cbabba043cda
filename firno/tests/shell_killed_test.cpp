// A run killed at any moment of its writes leaves the four files of the approximation all old or
// all new, and the next start leaves no temporary behind.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "firno/tests/test_support.h"
#include "platform/text/whole_file.h"

namespace firno {
namespace {

namespace fs = std::filesystem;

const fs::path program = fs::path(FIRNO_WEIGHT_FOLDER) / "firno";
const std::vector<std::string> setNames = {"Model.grf", "Results.grf", "Mistakes.grf",
                                           "Otchet.txt"};

class KilledRunTest : public testing::TempFolderTest {
protected:
    void SetUp() override {
        const std::string series =
            testing::contentOf(fs::path(FIRNO_SAMPLE_FOLDER) / "Delayed.dat");
        ASSERT_TRUE(platform::replaceFile(file("series.dat"), series).ok());
        ASSERT_TRUE(platform::replaceFile(file("start.keys"), "Alt-X\n").ok());
        // The new set, from a run that is not disturbed, and how long such a run takes.
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(testing::runProgram(approximation(), folder_), 0);
        runTime_ = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - started);
        for (const std::string& name : setNames) fresh_.push_back(read(name));
        old_ = {"old model", "old results", "old mistakes", ""};  // an empty protocol: no copy
    }
    std::vector<std::string> approximation() const {
        return {program.string(),   "--approximate", "4",
                name("series.dat"), "--out",         folder_.string()};
    }
    void putOldSet() const {
        for (std::size_t i = 0; i < setNames.size(); ++i) {
            ASSERT_TRUE(platform::replaceFile(file(setNames[i]), old_[i]).ok());
        }
    }
    std::vector<std::string> set() const {
        std::vector<std::string> now;
        for (const std::string& name : setNames) now.push_back(read(name));
        return now;
    }
    // The run started and killed after `delay`; its exit status, -1 when killed.
    int killedAfter(std::chrono::microseconds delay) const {
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(1);  // the protocol on standard output is not wanted
            const std::vector<std::string> args = approximation();
            std::vector<char*> argv;
            for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        std::this_thread::sleep_for(delay);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::chrono::microseconds runTime_{};
    std::vector<std::string> fresh_;
    std::vector<std::string> old_;
};

TEST_F(KilledRunTest, EverySetIsOldOrNewAndTheNextStartLeavesNoTemporary) {
    // Instants from the start to half as long again as a whole run.
    std::mt19937 random(20270101);
    std::uniform_int_distribution<long> instant(0, runTime_.count() * 3 / 2);
    int kept = 0, replaced = 0;
    for (int round = 0; round < 100; ++round) {
        putOldSet();
        killedAfter(std::chrono::microseconds(instant(random)));
        // The next start of the program in that folder.
        ASSERT_EQ(testing::runProgram({program.string(), "--keys", name("start.keys")}, folder_),
                  0);
        const std::vector<std::string> now = set();
        ASSERT_TRUE(now == old_ || now == fresh_) << "round " << round << ": a mixed set";
        (now == old_ ? kept : replaced) += 1;
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            names.push_back(entry.path().filename().string());
        }
        std::string all;
        for (const std::string& name : names) all += name + " ";
        ASSERT_EQ(names.size(), setNames.size() + 2) << "round " << round << ": " << all;
    }
    RecordProperty("kept", kept);
    RecordProperty("replaced", replaced);
}

}  // namespace
}  // namespace firno
