/*
 * Runs real child processes through runChild and checks what comes back: output, exit status or
 * start error. Most cases are one-line scripts for /bin/sh built by shell, so they need a system
 * that has it. Large inputs are used where the order of writing and reading the pipes matters.
 */
#include "platform/host/child_process.h"

#include <cerrno>
#include <string>

#include <gtest/gtest.h>

namespace platform {
namespace {

// The script is the argument of -c, so arguments appended later by a test become $0, $1 and so on.
ChildRun shell(const std::string& script, std::string input = {}) {
    ChildRun run;
    run.arguments = {"/bin/sh", "-c", script};
    run.input = std::move(input);
    run.captureOutput = true;
    return run;
}

TEST(ChildProcess, FeedsTheInputAndCollectsTheOutputAndTheStatus) {
    const ChildResult result = runChild(shell("tr a-z A-Z; exit 4", "abc\r\n"));
    EXPECT_EQ(result.startError, 0);
    EXPECT_EQ(result.exitStatus, 4);
    EXPECT_EQ(result.output, "ABC\r\n");
}

TEST(ChildProcess, InputAndOutputLargerThanAPipeDoNotDeadlock) {
    // 1 MiB is far more than a pipe holds. cat stops reading once its own output is stuck, so a
    // caller that wrote all the input before reading would wait for ever.
    const std::string input(1 << 20, 'x');
    const ChildResult result = runChild(shell("cat", input));
    EXPECT_TRUE(result.succeeded());
    EXPECT_EQ(result.output.size(), input.size());
}

TEST(ChildProcess, AChildThatReadsNothingDoesNotEndTheCaller) {
    // The child exits with its input unread. Writing to a pipe without a reader raises SIGPIPE,
    // which by default ends the writing process, and here it must not even count as a failure.
    const ChildResult result = runChild(shell("exit 0", std::string(1 << 20, 'x')));
    EXPECT_TRUE(result.succeeded());
}

TEST(ChildProcess, AMissingProgramIsAStartError) {
    ChildRun run;
    run.arguments = {"/no/such/folder/program"};
    const ChildResult result = runChild(run);
    EXPECT_EQ(result.startError, ENOENT);
    EXPECT_FALSE(result.succeeded());
}

TEST(ChildProcess, ArgumentsReachTheProgramAsGivenWithoutAShell) {
    ChildRun run = shell("printf '%s|' \"$@\"");
    // The shell takes "name" as $0, which "$@" leaves out. The rest would be split or expanded if
    // a shell parsed them again.
    run.arguments.insert(run.arguments.end(), {"name", "a b", "$HOME;", "*"});
    EXPECT_EQ(runChild(run).output, "a b|$HOME;|*|");
}

TEST(ChildProcess, EnvironmentEntriesReplaceTheInheritedOnes) {
    ChildRun run = shell("echo \"$LC_ALL\"");
    // This entry has to win over any LC_ALL the test itself was started with.
    run.environment = {"LC_ALL=C"};
    EXPECT_EQ(runChild(run).output, "C\n");
}

}  // namespace
}  // namespace platform
