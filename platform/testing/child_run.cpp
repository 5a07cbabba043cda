/*
 * Runs test code in forked copies of the test process and brings the results back over pipes and
 * exit statuses. One function reads the child's text to its end and then collects its status; the
 * class holds its child between two callbacks, blocked in a read until the test closes its end of
 * the pipe. The children leave through _exit, so exit handlers and stdio buffers copied from the
 * test do not run or flush twice.
 */
#include "platform/testing/child_run.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform::testing {

std::optional<std::string> underFileSizeLimit(unsigned long bytes,
                                              const std::function<std::string()>& body) {
    int channel[2];
    if (::pipe(channel) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(channel[0]);
        ::close(channel[1]);
        return std::nullopt;
    }
    if (child == 0) {
        ::close(channel[0]);
        // Set after the fork, so the test keeps its own limit. Growing a file past it raises
        // SIGXFSZ, which by default kills the child, and WIFEXITED is then false.
        const rlimit limit{bytes, bytes};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const std::string said = body();
        (void)!::write(channel[1], said.data(), said.size());
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string said;
    char buffer[512];
    // Read to the end before waitpid: a child with more text than the pipe holds blocks in write
    // and would never exit. The end is seen because the parent has closed its own write end.
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(got));
    ::close(channel[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return std::nullopt;
    return said;
}

OtherProgram::OtherProgram(const std::function<bool()>& start, const std::function<int()>& finish) {
    int ready[2], letGo[2];
    if (::pipe(ready) != 0) return;
    if (::pipe(letGo) != 0) {
        ::close(ready[0]);
        ::close(ready[1]);
        return;
    }
    pid_ = ::fork();
    if (pid_ == 0) {
        ::close(ready[0]);
        ::close(letGo[1]);
        const char went = start() ? 'y' : 'n';
        (void)!::write(ready[1], &went, 1);
        char any = 0;
        (void)!::read(letGo[0], &any, 1);
        ::_exit(finish ? finish() : 0);
    }
    ::close(ready[1]);
    ::close(letGo[0]);
    letGo_ = letGo[1];
    char went = 0;
    // A child that dies inside start closes the pipe without a byte; read then gives 0 and the
    // program counts as not started.
    started_ = pid_ > 0 && ::read(ready[0], &went, 1) == 1 && went == 'y';
    ::close(ready[0]);
}

int OtherProgram::end() {
    // The destructor calls this again after a test has; a second close could hit a descriptor
    // number reused meanwhile.
    if (ended_) return status_;
    ended_ = true;
    if (letGo_ >= 0) ::close(letGo_);  // the child's read returns
    int status = 0;
    if (pid_ > 0 && ::waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status)) {
        status_ = WEXITSTATUS(status);
    }
    return status_;
}

}  // namespace platform::testing
