#pragma once
// Advisory locks for files that are replaced by renames (platform/text/whole_file.h), so that
// programs running at once never lose each other's changes:
// - an UpdateLock is held for one read-change-replace of a file; another program that wants to
//   change the same file waits for it;
// - a FileHold marks a file as kept by this program for as long as it runs (the protocol of its
//   lab), so that another program can see that and leave the file alone.
// Only programs that take them respect them; the system does not enforce them.

#include <filesystem>

#include "platform/text/outcome.h"
#include "platform/text/owned_descriptor.h"

namespace platform {

class UpdateLock {
public:
    // Waits until no other program changes `file`. A missing file is guarded through its folder
    // until it exists; a replaced one through the file that took its name.
    static Result<UpdateLock> acquire(const std::filesystem::path& file);

private:
    explicit UpdateLock(int fd) : fd_(fd) {}
    OwnedDescriptor fd_;
};

class FileHold {
public:
    FileHold() = default;
    // Holds the file `file` is, or will be once it is renamed over another (take it on the
    // temporary before the rename, so that the hold moves with the content). Fails with the
    // system's reason.
    static Result<FileHold> take(const std::filesystem::path& file);

    // Whether this hold is on the file now named `file`.
    bool holds(const std::filesystem::path& file) const;

private:
    explicit FileHold(int fd) : fd_(fd) {}
    OwnedDescriptor fd_;
};

// Whether a program other than the one holding `own` holds the file named `file`.
bool heldByAnotherProgram(const std::filesystem::path& file, const FileHold& own);

}  // namespace platform
