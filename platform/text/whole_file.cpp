#include "platform/text/whole_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <set>
#include <vector>

#include "platform/text/file_failure.h"
#include "platform/text/file_set.h"

namespace platform {
namespace {

// Closes a descriptor on scope exit.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // The error number of closing, 0 when it closed cleanly.
    int close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// A process over its file size limit is killed by SIGXFSZ unless it ignores the signal; ignored,
// the write fails with EFBIG and the user is told which file did not fit.
void reportFileSizeLimitAsError() {
    static const bool ignored = ::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
    (void)ignored;
}

std::filesystem::path folderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// The file a name stands for: a symbolic link is followed, so the link stays a link.
std::filesystem::path targetOf(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, error))) return file;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(file, error);
    return error ? file : resolved;
}

// 0 when `file` can be replaced, otherwise the error number that says why not.
int replaceability(const std::filesystem::path& file) {
    struct stat folder {};
    if (::stat(folderOf(file).c_str(), &folder) != 0) return errno;
    if (!S_ISDIR(folder.st_mode)) return ENOTDIR;
    if (::access(folderOf(file).c_str(), W_OK | X_OK) != 0) return errno;
    struct stat existing {};
    if (::stat(file.c_str(), &existing) != 0) return errno == ENOENT ? 0 : errno;
    if (S_ISDIR(existing.st_mode)) return EISDIR;
    if (!S_ISREG(existing.st_mode)) return EINVAL;
    if (::access(file.c_str(), W_OK) != 0) return errno;
    return 0;
}

int writeAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// A complete copy of the new content beside the file it will replace.
struct Temporary {
    std::filesystem::path target;
    std::filesystem::path path;
    ContentMark content;
};

// A name in the target's folder that no file has yet; the descriptor is open for writing.
int createTemporary(const std::filesystem::path& target, std::filesystem::path& path) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Cut, so that a long name still leaves room for the suffix.
        const std::string name = target.filename().string().substr(0, 100);
        path = folderOf(target) / ("." + name + "." + std::to_string(::getpid()) + "." +
                                   std::to_string(++counter) + ".tmp");
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The replaced file keeps the permissions it had.
void keepPermissions(int fd, const std::filesystem::path& target) {
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) ::fchmod(fd, existing.st_mode & 07777);
}

Outcome writeTemporary(const std::filesystem::path& file, std::string_view content,
                       Temporary& temporary) {
    reportFileSizeLimitAsError();
    temporary.target = targetOf(file);
    temporary.content = contentMark(content);
    if (const int error = replaceability(temporary.target)) return writeFailure(file, error);
    Descriptor fd(createTemporary(temporary.target, temporary.path));
    if (fd.get() < 0) return writeFailure(file, errno);
    keepPermissions(fd.get(), temporary.target);
    int error = writeAll(fd.get(), content);
    if (!error && ::fsync(fd.get()) != 0) error = errno;
    const int closeError = fd.close();
    if (!error) error = closeError;
    if (error) {
        ::unlink(temporary.path.c_str());
        return writeFailure(file, error);
    }
    return Outcome::success();
}

// The rename is on disk once the folder is.
void syncFolder(const std::filesystem::path& target) {
    Descriptor folder(::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0) ::fsync(folder.get());
}

void discard(const std::vector<Temporary>& temporaries) {
    for (const Temporary& temporary : temporaries) ::unlink(temporary.path.c_str());
}

}  // namespace

Result<std::string> readWholeFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    // Non-blocking, so that a FIFO without a writer cannot hold the open; what is not a regular
    // file is refused before a byte is read.
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) return readFailure(file, errno);
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0) return readFailure(file, errno);
    if (S_ISDIR(status.st_mode)) return readFailure(file, EISDIR);
    if (!S_ISREG(status.st_mode)) return readFailure(file, EINVAL);
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) return sizeFailure(file, maxBytes);
    std::string content;
    char buffer[1 << 16];
    while (true) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return readFailure(file, errno);
        }
        if (got == 0) break;
        content.append(buffer, static_cast<std::size_t>(got));
        // A file that grows while it is read is held to the same limit.
        if (content.size() > maxBytes) return sizeFailure(file, maxBytes);
    }
    return content;
}

Outcome replaceFile(const std::filesystem::path& file, std::string_view content,
                    const BeforeCommit& beforeCommit) {
    const FileContent one{file, std::string(content)};
    return replaceFiles(std::span(&one, 1), beforeCommit);
}

Outcome replaceFiles(std::span<const FileContent> files, const BeforeCommit& beforeCommit) {
    // What a killed program left here is finished or removed first, so that it cannot later
    // come over what is written now.
    std::set<std::filesystem::path> folders;
    for (const FileContent& file : files) folders.insert(folderOf(targetOf(file.file)));
    for (const std::filesystem::path& folder : folders) recoverInterruptedWrites(folder);
    std::vector<Temporary> temporaries;
    for (const FileContent& file : files) {
        Temporary temporary;
        if (Outcome written = writeTemporary(file.file, file.content, temporary); !written.ok()) {
            discard(temporaries);
            return written;
        }
        temporaries.push_back(std::move(temporary));
    }
    if (beforeCommit) {
        std::vector<std::filesystem::path> paths;
        for (const Temporary& temporary : temporaries) paths.push_back(temporary.path);
        beforeCommit(paths);
    }
    if (temporaries.size() == 1) {  // one rename is one step already
        if (::rename(temporaries[0].path.c_str(), temporaries[0].target.c_str()) != 0) {
            const int error = errno;
            discard(temporaries);
            return writeFailure(files[0].file, error);
        }
        syncFolder(temporaries[0].target);
        return Outcome::success();
    }
    std::vector<PendingFile> pending;
    for (const Temporary& temporary : temporaries) {
        pending.push_back({temporary.path, temporary.target, temporary.content});
    }
    if (Outcome committed = commitFileSet(pending); !committed.ok()) {
        discard(temporaries);
        return committed;
    }
    return Outcome::success();
}

Result<std::string> appendedContent(const std::filesystem::path& file, std::string_view content) {
    Result<std::string> old = readWholeFile(file);
    std::string whole;
    if (!old.ok()) {
        std::error_code error;
        // A missing file is started; one that exists but cannot be read is left alone.
        if (std::filesystem::exists(file, error) || error) return old;
    } else {
        whole = std::move(old).value();
    }
    whole += content;
    return whole;
}

Outcome appendToFile(const std::filesystem::path& file, std::string_view content) {
    Result<std::string> whole = appendedContent(file, content);
    if (!whole.ok()) return whole.outcome();
    return replaceFile(file, whole.value());
}

}  // namespace platform
