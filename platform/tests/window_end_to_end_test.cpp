// A program in a real X server: the window host under Xvfb, keys pressed with xdotool, the
// screen taken with ImageMagick's import, compared with what the scripted host shows for the
// same keys.

#include "png_reading.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <vector>

extern char** environ;

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

bool onPath(const std::string& tool) {
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// A child process that is stopped and reaped when the test ends.
class Child {
public:
    Child() = default;
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() { stop(); }

    bool start(std::vector<std::string> args, const std::vector<std::string>& extraEnvironment) {
        // A variable given here replaces the inherited one, not stands beside it: a shell in
        // between keeps only one of two copies, and not always the first.
        std::vector<std::string> environment(extraEnvironment);
        const auto givenHere = [&](std::string_view entry) {
            const std::string_view name = entry.substr(0, entry.find('='));
            for (const std::string& given : extraEnvironment)
                if (given.substr(0, given.find('=')) == name) return true;
            return false;
        };
        for (char** entry = environ; *entry; ++entry)
            if (!givenHere(*entry)) environment.emplace_back(*entry);
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (std::string& entry : environment) envp.push_back(entry.data());
        envp.push_back(nullptr);
        return posix_spawnp(&pid_, argv[0], nullptr, nullptr, argv.data(), envp.data()) == 0;
    }

    // The exit status, or nothing when it has not ended within the time.
    std::optional<int> waitForExit(std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (pid_ > 0 && std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = 0;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(20ms);
        }
        return std::nullopt;
    }

    void stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

private:
    pid_t pid_ = 0;
};

// Starts Xvfb on a free display number; returns the number, or nothing.
std::optional<int> startXvfb(Child& server) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return std::nullopt;
    const bool started = server.start({"Xvfb", "-displayfd", std::to_string(pipeEnds[1]), "-screen",
                                       "0", "640x480x24", "-nolisten", "tcp"},
                                      {});
    close(pipeEnds[1]);
    std::string number;
    pollfd readable{pipeEnds[0], POLLIN, 0};
    while (started && poll(&readable, 1, 10000) > 0) {
        char character = 0;
        if (read(pipeEnds[0], &character, 1) != 1 || character == '\n') break;
        number += character;
    }
    close(pipeEnds[0]);
    if (number.empty()) return std::nullopt;
    return std::stoi(number);
}

// Whether the screen shows the picture as the window stretches it to 4:3: every screen row is
// one of the picture's rows near the place it maps to.
bool showsStretched(const testing::ReadPicture& screen, const testing::ReadPicture& picture) {
    if (screen.width != picture.width || screen.height < picture.height) return false;
    for (int y = 0; y < screen.height; ++y) {
        const int mapped = y * picture.height / screen.height;
        bool found = false;
        for (int row = std::max(0, mapped - 1);
             !found && row <= std::min(picture.height - 1, mapped + 1); ++row)
            found = std::equal(screen.argb.begin() + y * screen.width,
                               screen.argb.begin() + (y + 1) * screen.width,
                               picture.argb.begin() + row * picture.width);
        if (!found) return false;
    }
    return true;
}

int runTool(int display, const std::string& command) {
    return std::system(("DISPLAY=:" + std::to_string(display) + " " + command).c_str());
}

class WindowEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"Xvfb", "xdotool"})
            if (!onPath(tool))
                GTEST_SKIP() << tool << " is not installed; the window test needs Xvfb and xdotool";
        if (!onPath("import")) GTEST_SKIP() << "import (imagemagick) is not installed";
        folder = fs::path(::testing::TempDir()) / ("host_window_test_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
};

TEST_F(WindowEndToEndTest, TheWindowShowsWhatTheScriptShowsForTheSameKeys) {
    std::ofstream(folder / "keys.txt")
        << "\"ab\" F1 Ctrl-A Alt-X Left \"Q\" Enter \"z\" shot expected Esc\n";
    Child scripted;
    ASSERT_TRUE(scripted.start(
        {HOST_ECHO_PROGRAM, "--keys", (folder / "keys.txt").string(), "--shots", folder.string()},
        {}));
    ASSERT_EQ(scripted.waitForExit(20s), 0);
    testing::ReadPicture expected;
    ASSERT_TRUE(testing::readPng(folder / "expected.png", expected));

    Child server;
    const auto display = startXvfb(server);
    ASSERT_TRUE(display) << "Xvfb did not start";
    Child program;
    ASSERT_TRUE(program.start(
        {HOST_ECHO_PROGRAM},
        {"DISPLAY=:" + std::to_string(*display), "SDL_AUDIODRIVER=dummy", "SDL_VIDEODRIVER=x11",
         // the X and D-Bus libraries keep a little memory to the end
         "ASAN_OPTIONS=detect_leaks=0"}));
    ASSERT_EQ(runTool(*display, "timeout 20 xdotool search --sync --name host_echo >/dev/null"), 0);
    std::this_thread::sleep_for(300ms);
    ASSERT_EQ(runTool(*display, "xdotool mousemove 320 240 type ab"), 0);
    ASSERT_EQ(runTool(*display, "xdotool key F1 ctrl+a alt+x Left"), 0);
    // Russian letters stay out: xdotool types them by remapping a key code for the moment, and
    // a program that looks the key up a little later finds the old mapping (the text path is
    // tested with SDL's own events).
    ASSERT_EQ(runTool(*display, "xdotool type Q"), 0);
    ASSERT_EQ(runTool(*display, "xdotool key Return z"), 0);

    const fs::path screenFile = folder / "screen.png";
    bool matched = false;
    testing::ReadPicture screen;
    for (auto end = std::chrono::steady_clock::now() + 15s;
         !matched && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(200ms);
        if (runTool(*display, "import -window root -depth 8 png24:" + screenFile.string()) != 0)
            continue;
        matched = testing::readPng(screenFile, screen) && showsStretched(screen, expected);
    }
    EXPECT_TRUE(matched) << "the window never showed the scripted picture; last screen "
                         << screen.width << "x" << screen.height;
    ASSERT_EQ(runTool(*display, "xdotool key Escape"), 0);
    EXPECT_EQ(program.waitForExit(10s), 0);
}

// The text-mode framework in a real window: a menu item and a button chosen by mouse clicks, a
// field selected by a double click, and PrtSc; the picture PrtSc writes is the one the scripted
// run shows after the same clicks.
TEST_F(WindowEndToEndTest, ClicksChooseAMenuItemAndPressAButton) {
    // Cells of the demo: the bar item "Диалоги" (18, 1), its item "Ряд..." (20, 4), the count
    // field (53, 10), the button " Да " (30, 15).
    std::ofstream(folder / "keys.txt")
        << "click 18 1 click 20 4 dblclick 53 10 \"7\" click 30 15 shot expected Enter Alt-X\n";
    Child scripted;
    ASSERT_TRUE(scripted.start(
        {TUI_DEMO_PROGRAM, "--keys", (folder / "keys.txt").string(), "--shots", folder.string()},
        {}));
    ASSERT_EQ(scripted.waitForExit(20s), 0);

    Child server;
    const auto display = startXvfb(server);
    ASSERT_TRUE(display) << "Xvfb did not start";
    Child program;
    const std::string inFolder =
        "cd '" + folder.string() + "' && exec '" + std::string(TUI_DEMO_PROGRAM) + "'";
    ASSERT_TRUE(program.start({"sh", "-c", inFolder},
                              {"DISPLAY=:" + std::to_string(*display), "SDL_AUDIODRIVER=dummy",
                               "SDL_VIDEODRIVER=x11", "ASAN_OPTIONS=detect_leaks=0"}));
    ASSERT_EQ(runTool(*display, "timeout 20 xdotool search --sync --name tui_demo >/dev/null"), 0);
    std::this_thread::sleep_for(300ms);
    // The 640x400 picture fills the 640x480 screen: a cell is 8 pixels wide and 19.2 high.
    const auto clickAt = [&](int column, int row, int times) {
        const int x = (column - 1) * 8 + 4;
        const int y = ((row - 1) * 16 + 8) * 480 / 400;
        return runTool(*display, "xdotool mousemove " + std::to_string(x) + " " +
                                     std::to_string(y) + " click --repeat " +
                                     std::to_string(times) + " --delay 80 1");
    };
    for (const auto& [column, row, times] :
         {std::tuple(18, 1, 1), std::tuple(20, 4, 1), std::tuple(53, 10, 2)}) {
        ASSERT_EQ(clickAt(column, row, times), 0);
        std::this_thread::sleep_for(200ms);
    }
    ASSERT_EQ(runTool(*display, "xdotool type 7"), 0);
    ASSERT_EQ(clickAt(30, 15, 1), 0);
    std::this_thread::sleep_for(300ms);
    ASSERT_EQ(runTool(*display, "xdotool key Print"), 0);
    const fs::path printed = folder / "screen01.png";
    for (auto end = std::chrono::steady_clock::now() + 10s;
         !fs::exists(printed) && std::chrono::steady_clock::now() < end;)
        std::this_thread::sleep_for(100ms);
    testing::ReadPicture shot, expected;
    ASSERT_TRUE(testing::readPng(printed, shot)) << "PrtSc wrote no picture";
    ASSERT_TRUE(testing::readPng(folder / "expected.png", expected));
    EXPECT_TRUE(shot.width == expected.width && shot.height == expected.height &&
                shot.argb == expected.argb)
        << "the window's PrtSc differs from the scripted run";
    ASSERT_EQ(runTool(*display, "xdotool key Return alt+x"), 0);
    EXPECT_EQ(program.waitForExit(10s), 0);
}

}  // namespace
}  // namespace platform
