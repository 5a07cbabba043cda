#pragma once
// Files read and written whole. A file is never left half-written: the new content goes to a
// temporary file in the same folder, which replaces the old file by a rename only once it is
// complete, so a full disk, a size limit or a folder in the file's place leaves the old file as
// it was and says which file failed and why.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/text/outcome.h"

namespace platform {

// Failures name the file and the reason (platform/text/file_failure.h) and keep the system's
// error number.

// What a reader takes at most unless its format says less: far more than any file the programs
// read, far less than a device of endless zeros.
inline constexpr std::uintmax_t defaultReadLimit = std::uintmax_t{16} << 20;

// The whole content of a regular file, or why it cannot be read: a folder, a FIFO or a device is
// refused without waiting for it, and a file of more than `maxBytes` bytes with a message that
// names the limit.
Result<std::string> readWholeFile(const std::filesystem::path& file,
                                  std::uintmax_t maxBytes = defaultReadLimit);

struct FileContent {
    std::filesystem::path file;
    std::string content;
};

// Told the temporaries (in the order of the files) once all are written, before any is made
// current: a lock taken on one of them then holds the file it becomes.
using BeforeCommit = std::function<void(std::span<const std::filesystem::path> temporaries)>;

// Replaces (or creates) `file` with `content`. A symbolic link keeps pointing at its file, and a
// replaced file keeps its permissions.
Outcome replaceFile(const std::filesystem::path& file, std::string_view content,
                    const BeforeCommit& beforeCommit = {});

// The files of one action, all or none: every file is checked and written to its temporary file
// before the first one is replaced, and the set is made current as one step, which a program
// killed part-way leaves to be finished or removed by the next (platform/text/file_set.h).
Outcome replaceFiles(std::span<const FileContent> files, const BeforeCommit& beforeCommit = {});

// The old content of `file` followed by `content` (just `content` when the file is missing), or
// why the old content cannot be read.
Result<std::string> appendedContent(const std::filesystem::path& file, std::string_view content);

// Appends `content` to `file` (created when missing) by writing the old content and the new one
// as a new whole file.
Outcome appendToFile(const std::filesystem::path& file, std::string_view content);

}  // namespace platform
