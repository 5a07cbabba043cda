#include "platform/machine/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>

#include <array>
#include <cstring>
#include <string>

extern char** environ;

namespace platform {

namespace {

// Both ends of a pipe, closed when it goes. Neither end outlives an exec: a child gets only the
// end dup2 makes its standard input or output.
class Pipe {
public:
    // An unwanted pipe is never made.
    explicit Pipe(bool wanted = true) {
        if (wanted && ::pipe2(ends_.data(), O_CLOEXEC) != 0) ends_ = {-1, -1};
    }
    ~Pipe() {
        closeReading();
        closeWriting();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    bool ok() const { return ends_[0] >= 0; }
    int reading() const { return ends_[0]; }
    int writing() const { return ends_[1]; }
    void closeReading() { closeEnd(0); }
    void closeWriting() { closeEnd(1); }

private:
    void closeEnd(int which) {
        if (ends_[which] >= 0) ::close(ends_[which]);
        ends_[which] = -1;
    }
    std::array<int, 2> ends_{-1, -1};
};

// The child's SIGPIPE as the system's default, whatever the parent does with it.
class SpawnAttributes {
public:
    SpawnAttributes() {
        ::posix_spawnattr_init(&attributes_);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        ::posix_spawnattr_setsigdefault(&attributes_, &defaults);
        ::posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnAttributes() { ::posix_spawnattr_destroy(&attributes_); }
    const posix_spawnattr_t* get() const { return &attributes_; }

private:
    posix_spawnattr_t attributes_;
};

class FileActions {
public:
    FileActions() { ::posix_spawn_file_actions_init(&actions_); }
    ~FileActions() { ::posix_spawn_file_actions_destroy(&actions_); }
    void redirect(int from, int to) { ::posix_spawn_file_actions_adddup2(&actions_, from, to); }
    // Every descriptor from `first` on, whoever opened it and however (where the C library
    // can; elsewhere the pipes' O_CLOEXEC still keeps them from the child).
    void closeFrom([[maybe_unused]] int first) {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
        ::posix_spawn_file_actions_addclosefrom_np(&actions_, first);
#endif
    }
    const posix_spawn_file_actions_t* get() const { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

// A write into a pipe whose reader has gone fails with EPIPE instead of ending this program.
class IgnoredBrokenPipe {
public:
    IgnoredBrokenPipe() { previous_ = std::signal(SIGPIPE, SIG_IGN); }
    ~IgnoredBrokenPipe() { std::signal(SIGPIPE, previous_); }

private:
    void (*previous_)(int) = SIG_DFL;
};

// Feeds the input and collects the output at the same time, so that neither side waits for the
// other with a full pipe.
void exchange(Pipe& in, Pipe* out, const std::string& input, std::string& output) {
    IgnoredBrokenPipe ignored;
    // A write takes only what the pipe has room for, so the output is read in between.
    if (in.writing() >= 0) ::fcntl(in.writing(), F_SETFL, O_NONBLOCK);
    std::size_t written = 0;
    if (input.empty()) in.closeWriting();
    while (in.writing() >= 0 || (out && out->reading() >= 0)) {
        std::array<pollfd, 2> watched{};
        nfds_t count = 0;
        if (in.writing() >= 0) watched[count++] = {in.writing(), POLLOUT, 0};
        if (out && out->reading() >= 0) watched[count++] = {out->reading(), POLLIN, 0};
        if (::poll(watched.data(), count, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (nfds_t i = 0; i < count; ++i) {
            if (watched[i].revents == 0) continue;
            if (watched[i].fd == in.writing()) {
                const ssize_t n =
                    ::write(in.writing(), input.data() + written, input.size() - written);
                if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
                if (n <= 0 || (written += static_cast<std::size_t>(n)) == input.size()) {
                    in.closeWriting();
                }
            } else {
                std::array<char, 4096> buffer;
                const ssize_t n = ::read(out->reading(), buffer.data(), buffer.size());
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) {
                    out->closeReading();
                } else {
                    output.append(buffer.data(), static_cast<std::size_t>(n));
                }
            }
        }
    }
}

// The program's environment with the entries of `changes` added or replacing their names.
std::vector<std::string> environmentWith(const std::vector<std::string>& changes) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) entries.emplace_back(*entry);
    for (const std::string& change : changes) {
        const std::string name = change.substr(0, change.find('=') + 1);
        std::erase_if(entries, [&](const std::string& e) { return e.starts_with(name); });
        entries.push_back(change);
    }
    return entries;
}

std::vector<char*> pointersTo(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ChildExit runChild(const ChildRun& run) {
    ChildExit result;
    if (run.arguments.empty()) {
        result.startError = ENOENT;
        return result;
    }
    Pipe in;
    Pipe out(run.captureOutput);
    if (!in.ok() || (run.captureOutput && !out.ok())) {
        result.startError = errno;
        return result;
    }
    // The child gets its standard input, output and error, nothing more.
    FileActions actions;
    actions.redirect(in.reading(), STDIN_FILENO);
    if (run.captureOutput) actions.redirect(out.writing(), STDOUT_FILENO);
    actions.closeFrom(STDERR_FILENO + 1);
    std::vector<char*> argv = pointersTo(run.arguments);
    const std::vector<std::string> environment = environmentWith(run.environment);
    std::vector<char*> envp = pointersTo(environment);

    const SpawnAttributes attributes;
    pid_t child = 0;
    const int spawned =
        ::posix_spawnp(&child, argv[0], actions.get(), attributes.get(), argv.data(), envp.data());
    if (spawned != 0) {
        result.startError = spawned;
        return result;
    }
    in.closeReading();
    out.closeWriting();
    exchange(in, run.captureOutput ? &out : nullptr, run.input, result.output);

    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return result;
    }
    if (WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
    return result;
}

}  // namespace platform
