#include "platform/text/file_set.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <map>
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

// A regular file of this user's, not a link: what this layer itself wrote.
bool isOwnFile(const fs::path& file) {
    struct stat status {};
    return ::lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           status.st_uid == ::geteuid();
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
    std::string stem;  // NAME, or "set"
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
    return OwnedName{*kind, *pid, std::string(rest.substr(1, pidDot - 1))};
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

// Whether two names stand for one folder.
bool sameFolder(const fs::path& a, const fs::path& b) {
    struct stat first {
    }, second{};
    return ::stat(a.empty() ? "." : a.c_str(), &first) == 0 &&
           ::stat(b.empty() ? "." : b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

// A set of one folder, its record found in `folder`: named as `folder` now is, for the folder
// may have been moved or renamed since the program was killed.
void placeIn(Record& record, const fs::path& folder) {
    if (record.copies.size() != 1 || sameFolder(record.copies[0].parent_path(), folder)) return;
    const auto here = [&](const fs::path& file) { return folder / file.filename(); };
    for (PendingFile& file : record.files) {
        file.temporary = here(file.temporary);
        file.target = here(file.target);
    }
    record.copies[0] = here(record.copies[0]);
}

// What of a record found in a folder this program may act on. A record is a file like any other
// in the folder and may have been put there by anyone: its names count only as this layer writes
// them (each temporary named after its target, beside it, by the record's process; each copy
// under the record's own name), and a file is renamed or removed only in a folder that holds a
// copy of the same record. Elsewhere a target is only read, to see whether it is new.
struct Settlement {
    std::set<fs::path> folders;  // where the set's files may be renamed and removed
    bool acts(const fs::path& file) const { return folders.contains(file.parent_path()); }
};

bool confined(const Record& record, const std::string& name, long pid) {
    if (record.copies.empty()) return false;
    std::set<fs::path> folders;
    for (const fs::path& copy : record.copies) {
        if (copy.filename() != name) return false;
        folders.insert(copy.parent_path());
    }
    for (const PendingFile& file : record.files) {
        const std::optional<OwnedName> owned = ownedName(file.temporary.filename().string());
        const std::string target = file.target.filename().string();
        if (!owned || owned->kind != OwnedName::Kind::Temporary || owned->pid != pid ||
            target.empty() || target == "." || target == ".." ||
            target.substr(0, 100) != owned->stem ||
            file.target.parent_path() != file.temporary.parent_path() ||
            !folders.contains(file.temporary.parent_path())) {
            return false;
        }
    }
    return true;
}

bool holdsText(const fs::path& file, const std::string& text) {
    if (!isOwnFile(file)) return false;
    const Result<std::string> found = readWholeFile(file, text.size());
    return found.ok() && found.value() == text;
}

Settlement settlementOf(const Record& record, const std::string& text) {
    Settlement settlement;
    for (const fs::path& copy : record.copies) {
        if (holdsText(copy, text) || holdsText(pendingName(copy), text)) {
            settlement.folders.insert(copy.parent_path());
        }
    }
    return settlement;
}

// Whether a committed set can be finished: each file still pending or already its new content.
// A file that is neither lost its temporary's name in a crash before the step was on disk, when
// no target had been replaced yet.
bool whole(const Record& record, const Settlement& settlement) {
    for (const PendingFile& file : record.files) {
        const bool pending = settlement.acts(file.temporary) && isOwnFile(file.temporary);
        if (!pending && !holds(file.target, file.content)) return false;
    }
    return true;
}

// The second half of a committed set: each temporary still there becomes its target, then the
// records go.
void finish(const Record& record, const Settlement& settlement) {
    std::set<fs::path> folders;
    for (const PendingFile& file : record.files) {
        if (!settlement.acts(file.temporary)) continue;
        if (isOwnFile(file.temporary)) ::rename(file.temporary.c_str(), file.target.c_str());
        folders.insert(file.temporary.parent_path());
    }
    for (const fs::path& folder : folders) syncFolder(folder);
    // The renames are on disk now; the records' removal need not be: a record that comes back
    // after a crash names no temporary any more, and the next start removes it.
    for (const fs::path& copy : record.copies) {
        if (!settlement.acts(copy)) continue;
        ::unlink(copy.c_str());
        ::unlink(pendingName(copy).c_str());
    }
}

// A set that was never committed: its temporaries and records go.
void rollBack(const Record& record, const Settlement& settlement) {
    for (const PendingFile& file : record.files) {
        if (settlement.acts(file.temporary)) ::unlink(file.temporary.c_str());
    }
    for (const fs::path& copy : record.copies) {
        if (settlement.acts(copy)) ::unlink(pendingName(copy).c_str());
    }
}

// The folders of a set, each once however its path is spelt ("out", "./out", the absolute
// path a link beside the files resolves to): by device and inode where the system tells them.
// Each is named as it was first met, in full, so that a later program started elsewhere finds
// the files the record names.
class FolderSet {
public:
    // The folder's name in the set, and whether it is new to it.
    std::pair<fs::path, bool> insert(const fs::path& folder) {
        std::error_code error;
        fs::path named = fs::absolute(folder.empty() ? fs::path(".") : folder, error);
        if (error) named = folder;
        struct stat status {};
        if (::stat(named.c_str(), &status) == 0) {
            const auto [place, added] = known_.try_emplace({status.st_dev, status.st_ino}, named);
            return {place->second, added};
        }
        const auto [place, added] = unknown_.insert(named.lexically_normal());
        return {*place, added};
    }

private:
    std::map<std::pair<dev_t, ino_t>, fs::path> known_;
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
    FolderSet folders;
    Settlement all;
    for (const PendingFile& file : files) {
        const auto [folder, added] = folders.insert(file.temporary.parent_path());
        if (added) record.copies.push_back(folder / name);
        all.folders.insert(folder);
        record.files.push_back(
            {folder / file.temporary.filename(), folder / file.target.filename(), file.content});
    }
    const std::string text = recordText(record);
    // Every folder gets its copy before the step, so that a program that finds only the
    // temporaries of a folder also finds the record that says whether they count.
    for (std::size_t i = 0; i < record.copies.size(); ++i) {
        if (const int error = writeRecord(pendingName(record.copies[i]), text)) {
            const Record written{
                {},
                {record.copies.begin(), record.copies.begin() + static_cast<std::ptrdiff_t>(i)}};
            rollBack(written, all);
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
        rollBack(Record{{}, record.copies}, all);
        return writeFailure(files.front().target, error);
    }
    syncFolder(first.parent_path());
    for (std::size_t i = 1; i < record.copies.size(); ++i) {
        ::rename(pendingName(record.copies[i]).c_str(), record.copies[i].c_str());
    }
    finish(record, all);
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
        std::string name = path.filename().string();
        if (owned.kind == OwnedName::Kind::PendingRecord) name.resize(name.size() - 4);
        std::optional<Record> record =
            text.ok() ? parseRecord(text.value()) : std::optional<Record>();
        if (record) placeIn(*record, folder);
        // A record cut short was never in place; one that names other files was not written
        // here, and nothing it names is touched.
        if (!record || !confined(*record, name, owned.pid)) {
            ::unlink(path.c_str());
            continue;
        }
        const Settlement settlement = settlementOf(*record, text.value());
        bool committed = owned.kind == OwnedName::Kind::Record;
        for (const fs::path& copy : record->copies) {
            committed = committed || holdsText(copy, text.value());
        }
        if (committed && whole(*record, settlement)) {
            finish(*record, settlement);
        } else {
            rollBack(*record, settlement);
        }
        // Killed while it was written, a record may not yet name itself.
        ::unlink(path.c_str());
    }
    for (const auto& [path, owned] : found) {
        if (owned.kind == OwnedName::Kind::Temporary) ::unlink(path.c_str());
    }
}

}  // namespace platform
