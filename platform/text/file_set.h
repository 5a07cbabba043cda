#pragma once
// The files of one action made current as one step. Each new content is written and synced to a
// temporary file beside its target first; then a small record of the set, written and synced in
// every folder of the set, is renamed into place: that rename is the step that commits the set.
// Only then are the temporaries renamed over their targets and the records removed. A program
// killed before the step leaves the old files; after it, the new ones once the set is finished.
// A power cut may keep the step on disk but lose a temporary's name made just before it (the
// system keeps a folder's changes in no set order until the folder is synced); the record knows
// each new content by its size and hash, so a set whose every file is found new or still
// pending is finished, and one missing a new content had replaced no target yet (that waits for
// the step's sync), so it is removed.
// The next program that writes there, or starts there, finishes a committed set it finds and
// removes what a killed program left of one that was not, and any temporary of its own kind that
// no live process owns, from whichever folder it runs in (a set of one folder also where its
// folder has been moved since). It obeys a record only as far as this layer writes one: the
// set's own temporaries, beside their targets, in folders that hold a copy of the record.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "platform/text/outcome.h"

namespace platform {

// A content known by its size and a hash of its bytes (FNV-1a): enough to tell a file that
// became the new content from one that kept the old.
struct ContentMark {
    std::uintmax_t size = 0;
    std::uint64_t hash = 0;
    bool operator==(const ContentMark&) const = default;
};

ContentMark contentMark(std::string_view content);

struct PendingFile {
    std::filesystem::path temporary;  // written and synced, in the target's folder
    std::filesystem::path target;
    ContentMark content;  // of the temporary
};

// Makes every temporary its target, as one step. A failure before the step (the record cannot
// be written) names the first target and leaves every target as it was; the caller removes the
// temporaries.
Outcome commitFileSet(std::span<const PendingFile> files);

// Finishes or removes, in `folder`, the sets and temporaries of programs that are no longer
// running. Errors are passed over: what cannot be finished now is left for a later start.
void recoverInterruptedWrites(const std::filesystem::path& folder);

}  // namespace platform
