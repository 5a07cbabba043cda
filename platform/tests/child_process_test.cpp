/*
 * Tests runChild against real programs, most of them one-line /bin/sh scripts whose output and
 * exit status show what the child received. The cases cover the data passed each way, a failed
 * start, and what the child inherits: arguments, environment and open descriptors.
 */
#include "platform/machine/child_process.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <string>

#include <gtest/gtest.h>

namespace platform {
namespace {

ChildRun shell(const std::string& script, std::string input = {}) {
    ChildRun run;
    run.arguments = {"/bin/sh", "-c", script};
    run.input = std::move(input);
    run.captureOutput = true;
    return run;
}

TEST(ChildProcess, FeedsTheInputAndCollectsTheOutputAndTheStatus) {
    const ChildExit result = runChild(shell("tr a-z A-Z; exit 4", "abc\r\n"));
    EXPECT_EQ(result.startError, 0);
    EXPECT_EQ(result.exitStatus, 4);
    EXPECT_EQ(result.output, "ABC\r\n");
}

TEST(ChildProcess, InputAndOutputLargerThanAPipeDoNotDeadlock) {
    // 1 MiB is more than a pipe normally holds, so cat stalls on its output unless the caller
    // reads while it is still feeding the input.
    const std::string input(1 << 20, 'x');
    const ChildExit result = runChild(shell("cat", input));
    EXPECT_TRUE(result.succeeded());
    EXPECT_EQ(result.output.size(), input.size());
}

TEST(ChildProcess, AChildThatReadsNothingDoesNotEndTheCaller) {
    // Writing to a pipe nobody reads raises SIGPIPE, which by default kills the writer; getting
    // past this call shows the caller outlived it.
    const ChildExit result = runChild(shell("exit 0", std::string(1 << 20, 'x')));
    EXPECT_TRUE(result.succeeded());
}

TEST(ChildProcess, AMissingProgramIsAStartError) {
    ChildRun run;
    run.arguments = {"/no/such/folder/program"};
    const ChildExit result = runChild(run);
    EXPECT_EQ(result.startError, ENOENT);
    EXPECT_FALSE(result.succeeded());
}

TEST(ChildProcess, ArgumentsReachTheProgramAsGivenWithoutAShell) {
    ChildRun run = shell("printf '%s|' \"$@\"");
    // With -c, sh takes the first argument after the script as $0, so "name" is not part of "$@"
    // and is not printed. The other three come out unchanged, where a second shell would have
    // split or expanded them.
    run.arguments.insert(run.arguments.end(), {"name", "a b", "$HOME;", "*"});
    EXPECT_EQ(runChild(run).output, "a b|$HOME;|*|");
}

TEST(ChildProcess, EnvironmentEntriesReplaceTheInheritedOnes) {
    ChildRun run = shell("echo \"$LC_ALL\"");
    run.environment = {"LC_ALL=C"};
    EXPECT_EQ(runChild(run).output, "C\n");
}

// The probe lists the descriptors 3..19 it finds open and ends with status 1 when there is one.
TEST(ChildProcess, TheChildGetsOnlyStandardInputOutputAndError) {
    const int stray = ::open("/dev/null", O_RDONLY);  // without O_CLOEXEC, as a library might
    ASSERT_GE(stray, 3);
    // Each open descriptor is added to the echoed line: with 5 open the output would be "in 5"
    // instead of "in", and the last test would fail.
    const std::string probe =
        "open=; for fd in 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19; do"
        " if [ -e /proc/$$/fd/$fd ]; then open=\"$open $fd\"; fi; done;"
        " read line; echo \"$line$open\"; [ -z \"$open\" ]";
    ChildRun run = shell(probe, "in\n");
    ChildExit result = runChild(run);
    EXPECT_EQ(result.output, "in\n");
    EXPECT_TRUE(result.succeeded());
    // The same probe with inherited output. The script sends its own output to /dev/null to keep
    // it out of the test's, so the exit status alone carries the answer.
    run.captureOutput = false;
    run.arguments.back() = "exec >/dev/null; " + probe;
    EXPECT_TRUE(runChild(run).succeeded());
    ::close(stray);
}

}  // namespace
}  // namespace platform
