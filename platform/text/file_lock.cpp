#include "platform/text/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/text/file_failure.h"

namespace platform {
namespace {

bool sameFile(int fd, const std::filesystem::path& file) {
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && ::stat(file.c_str(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

int lockWhole(int fd) {
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

// A hold is a lock on the first byte, taken on the open file itself (not the process), so that
// it lives with its descriptor; it does not meet the update lock, which is a lock of another
// kind.
struct flock firstByte(short type) {
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = 0;
    range.l_len = 1;
    return range;
}

}  // namespace

Result<UpdateLock> UpdateLock::acquire(const std::filesystem::path& file) {
    const std::filesystem::path folder =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    for (;;) {
        // Non-blocking, so that a FIFO in the file's place cannot hold the open.
        int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        const bool missing = fd < 0 && errno == ENOENT;
        if (fd < 0 && !missing) return readFailure(file, errno);
        if (missing) fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return writeFailure(file, errno);
        if (const int error = lockWhole(fd)) {
            ::close(fd);
            return writeFailure(file, error);
        }
        // The name may have changed hands while this program waited: the file was replaced,
        // or a missing one was started.
        struct stat now {};
        const bool stillMissing = ::stat(file.c_str(), &now) != 0 && errno == ENOENT;
        if (missing ? stillMissing : sameFile(fd, file)) return UpdateLock(fd);
        ::close(fd);
    }
}

Result<FileHold> FileHold::take(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return writeFailure(file, errno);
    struct flock range = firstByte(F_WRLCK);
    if (::fcntl(fd, F_OFD_SETLK, &range) != 0) {
        const int error = errno;
        ::close(fd);
        return writeFailure(file, error);
    }
    return FileHold(fd);
}

bool FileHold::holds(const std::filesystem::path& file) const {
    return fd_.get() >= 0 && sameFile(fd_.get(), file);
}

bool heldByAnotherProgram(const std::filesystem::path& file, const FileHold& own) {
    if (own.holds(file)) return false;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return false;
    struct flock range = firstByte(F_WRLCK);
    const bool held = ::fcntl(fd, F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

}  // namespace platform
