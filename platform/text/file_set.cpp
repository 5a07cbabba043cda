#include "platform/text/file_set.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text/file_failure.h"
#include "platform/text/whole_file.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view temporarySuffix = ".tmp";
constexpr std::string_view recordSuffix = ".record";
constexpr std::string_view recordPrefix = ".set.";

// A record: for each file "F", its temporary, its target and the size and hash of its new
// content; for each folder "R", the record's committed name there. Fields end with a NUL, which
// no file name holds.
struct Record {
    std::vector<PendingFile> files;
    std::vector<fs::path> copies;
};

constexpr std::uint64_t hashStart = 14695981039346656037ull;

std::uint64_t hashed(std::uint64_t hash, std::string_view bytes) {
    for (const char byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string recordText(const Record& record) {
    std::string text;
    const auto field = [&](const std::string& value) {
        text += value;
        text += '\0';
    };
    for (const PendingFile& file : record.files) {
        field("F");
        field(file.temporary.string());
        field(file.target.string());
        field(std::to_string(file.content.size));
        field(std::to_string(file.content.hash));
    }
    for (const fs::path& copy : record.copies) {
        field("R");
        field(copy.string());
    }
    return text;
}

template <typename Number>
std::optional<Number> number(std::string_view text) {
    Number value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<Record> parseRecord(std::string_view text) {
    std::vector<std::string> fields;
    while (!text.empty()) {
        const std::size_t end = text.find('\0');
        if (end == std::string_view::npos) return std::nullopt;  // cut short: not written whole
        fields.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    Record record;
    for (std::size_t i = 0; i < fields.size();) {
        if (fields[i] == "F" && i + 4 < fields.size()) {
            const auto size = number<std::uintmax_t>(fields[i + 3]);
            const auto hash = number<std::uint64_t>(fields[i + 4]);
            if (!size || !hash) return std::nullopt;
            record.files.push_back({fields[i + 1], fields[i + 2], {*size, *hash}});
            i += 5;
        } else if (fields[i] == "R" && i + 1 < fields.size()) {
            record.copies.emplace_back(fields[i + 1]);
            i += 2;
        } else {
            return std::nullopt;
        }
    }
    return record;
}

bool isThere(const fs::path& file) {
    std::error_code error;
    return fs::exists(fs::symlink_status(file, error));
}

fs::path pendingName(const fs::path& committed) {
    return fs::path(committed.string() + std::string(temporarySuffix));
}

void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A process that may still be writing: this one, or any the system still runs.
bool running(long pid) {
    if (pid <= 0) return false;
    if (pid == ::getpid()) return true;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// The process of a name written by this layer: ".NAME.PID.N.tmp" (a temporary), ".set.PID.K.record"
// and ".set.PID.K.record.tmp" (a record); none for any other name.
struct OwnedName {
    enum class Kind { Temporary, Record, PendingRecord } kind;
    long pid;
};

std::optional<OwnedName> ownedName(std::string_view name) {
    if (!name.starts_with('.')) return std::nullopt;
    std::optional<OwnedName::Kind> kind;
    std::string_view rest = name;
    if (rest.starts_with(recordPrefix) && rest.ends_with(std::string(recordSuffix) + ".tmp")) {
        kind = OwnedName::Kind::PendingRecord;
        rest.remove_suffix(recordSuffix.size() + temporarySuffix.size());
    } else if (rest.starts_with(recordPrefix) && rest.ends_with(recordSuffix)) {
        kind = OwnedName::Kind::Record;
        rest.remove_suffix(recordSuffix.size());
    } else if (rest.ends_with(temporarySuffix)) {
        kind = OwnedName::Kind::Temporary;
        rest.remove_suffix(temporarySuffix.size());
    } else {
        return std::nullopt;
    }
    // The last two fields: the process and its counter.
    const std::size_t counterDot = rest.rfind('.');
    if (counterDot == std::string_view::npos || counterDot == 0) return std::nullopt;
    const std::size_t pidDot = rest.rfind('.', counterDot - 1);
    if (pidDot == std::string_view::npos || pidDot == 0) return std::nullopt;
    const auto pid = number<long>(rest.substr(pidDot + 1, counterDot - pidDot - 1));
    if (!pid || !number<long>(rest.substr(counterDot + 1))) return std::nullopt;
    return OwnedName{*kind, *pid};
}

// A record written whole and synced, not yet in place.
int writeRecord(const fs::path& file, const std::string& text) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return errno;
    std::string_view rest = text;
    int error = 0;
    while (!rest.empty() && !error) {
        const ssize_t written = ::write(fd, rest.data(), rest.size());
        if (written < 0 && errno != EINTR) error = errno;
        if (written > 0) rest.remove_prefix(static_cast<std::size_t>(written));
    }
    if (!error && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && !error) error = errno;
    if (error) ::unlink(file.c_str());
    return error;
}

// Whether `file` is a regular file with the content the mark knows.
bool holds(const fs::path& file, const ContentMark& mark) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return false;
    struct stat status {};
    bool same = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                static_cast<std::uintmax_t>(status.st_size) == mark.size;
    std::uint64_t hash = hashStart;
    std::uintmax_t size = 0;
    char buffer[1 << 16];
    while (same) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            same = got == 0;
            break;
        }
        hash = hashed(hash, std::string_view(buffer, static_cast<std::size_t>(got)));
        size += static_cast<std::size_t>(got);
    }
    ::close(fd);
    return same && size == mark.size && hash == mark.hash;
}

// Whether a committed set can be finished: each file still pending or already its new content.
// A file that is neither lost its temporary's name in a crash before the step was on disk, when
// no target had been replaced yet.
bool whole(const Record& record) {
    for (const PendingFile& file : record.files) {
        if (!isThere(file.temporary) && !holds(file.target, file.content)) return false;
    }
    return true;
}

// The second half of a committed set: each temporary still there becomes its target, then the
// records go.
void finish(const Record& record) {
    std::set<fs::path> folders;
    for (const PendingFile& file : record.files) {
        if (isThere(file.temporary)) ::rename(file.temporary.c_str(), file.target.c_str());
        folders.insert(file.temporary.parent_path());
    }
    for (const fs::path& folder : folders) syncFolder(folder);
    // The renames are on disk now; the records' removal need not be: a record that comes back
    // after a crash names no temporary any more, and the next start removes it.
    for (const fs::path& copy : record.copies) {
        ::unlink(copy.c_str());
        ::unlink(pendingName(copy).c_str());
    }
}

// A set that was never committed: its temporaries and records go.
void rollBack(const Record& record) {
    for (const PendingFile& file : record.files) ::unlink(file.temporary.c_str());
    for (const fs::path& copy : record.copies) ::unlink(pendingName(copy).c_str());
}

// The folders of a set, each once however its path is spelt ("out", "./out", the absolute
// path a link beside the files resolves to): by device and inode where the system tells them.
class FolderSet {
public:
    bool insert(const fs::path& folder) {
        struct stat status {};
        if (::stat(folder.empty() ? "." : folder.c_str(), &status) == 0) {
            return known_.insert({status.st_dev, status.st_ino}).second;
        }
        return unknown_.insert(folder.lexically_normal()).second;
    }

private:
    std::set<std::pair<dev_t, ino_t>> known_;
    std::set<fs::path> unknown_;
};

}  // namespace

ContentMark contentMark(std::string_view content) {
    return {content.size(), hashed(hashStart, content)};
}

Outcome commitFileSet(std::span<const PendingFile> files) {
    if (files.empty()) return Outcome::success();
    static unsigned counter = 0;
    const std::string name = std::string(recordPrefix) + std::to_string(::getpid()) + "." +
                             std::to_string(++counter) + std::string(recordSuffix);
    Record record;
    record.files.assign(files.begin(), files.end());
    FolderSet folders;
    for (const PendingFile& file : files) {
        const fs::path folder = file.temporary.parent_path();
        if (folders.insert(folder)) record.copies.push_back(folder / name);
    }
    const std::string text = recordText(record);
    // Every folder gets its copy before the step, so that a program that finds only the
    // temporaries of a folder also finds the record that says whether they count.
    for (std::size_t i = 0; i < record.copies.size(); ++i) {
        if (const int error = writeRecord(pendingName(record.copies[i]), text)) {
            rollBack(Record{
                {},
                {record.copies.begin(), record.copies.begin() + static_cast<std::ptrdiff_t>(i)}});
            return writeFailure(files.front().target, error);
        }
    }
    // The names made in the other folders are on disk before the step; those of the first go
    // with the step's own sync.
    for (std::size_t i = 1; i < record.copies.size(); ++i) {
        syncFolder(record.copies[i].parent_path());
    }
    // The step: the first copy in place commits the set. Its sync puts the step on disk before
    // any target is replaced.
    const fs::path& first = record.copies.front();
    if (::rename(pendingName(first).c_str(), first.c_str()) != 0) {
        const int error = errno;
        rollBack(Record{{}, record.copies});
        return writeFailure(files.front().target, error);
    }
    syncFolder(first.parent_path());
    for (std::size_t i = 1; i < record.copies.size(); ++i) {
        ::rename(pendingName(record.copies[i]).c_str(), record.copies[i].c_str());
    }
    finish(record);
    return Outcome::success();
}

void recoverInterruptedWrites(const fs::path& folder) {
    std::error_code error;
    std::vector<std::pair<fs::path, OwnedName>> found;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const fs::path path = entry->path();
        if (const std::optional<OwnedName> owned = ownedName(path.filename().string())) {
            if (!running(owned->pid)) found.emplace_back(path, *owned);
        }
    }
    // The records first: a temporary they name is finished or removed with its set.
    for (const auto& [path, owned] : found) {
        if (owned.kind == OwnedName::Kind::Temporary || !isThere(path)) continue;
        const Result<std::string> text = readWholeFile(path, 1 << 20);
        const std::optional<Record> record =
            text.ok() ? parseRecord(text.value()) : std::optional<Record>();
        if (!record) {
            ::unlink(path.c_str());  // a record cut short was never in place
            continue;
        }
        bool committed = owned.kind == OwnedName::Kind::Record;
        for (const fs::path& copy : record->copies) committed = committed || isThere(copy);
        if (committed && whole(*record)) {
            finish(*record);
        } else {
            rollBack(*record);
        }
        // Killed while it was written, a record may not yet name itself.
        ::unlink(path.c_str());
    }
    for (const auto& [path, owned] : found) {
        if (owned.kind == OwnedName::Kind::Temporary) ::unlink(path.c_str());
    }
}

}  // namespace platform
