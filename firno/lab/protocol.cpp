#include "firno/lab/protocol.h"

#include <cerrno>

#include "firno/lab/file_names.h"
#include "platform/text/cp866.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/file_failure.h"
#include "platform/text/file_lock.h"
#include "platform/text/program_directory.h"
#include "platform/text/text_lines.h"
#include "platform/text/whole_file.h"

namespace firno {

using namespace platform::literals;

namespace {

constexpr char doubleLine = "═"_cp866.view()[0];

}  // namespace

std::string newProtocolText(std::string_view sections) {
    std::ostringstream file;
    platform::writeLine(file, "            ПРОТОКОЛ ЛАБОРАТОРНОЙ РАБОТЫ "_cp866);
    file << sections;
    return file.str();
}

bool protocolAsksRenewal(const LabState& state) { return state.protocolStarted; }

bool protocolStartsNewFile(const LabState& state, bool renewalAnswer) {
    return state.protocolRestart || (state.protocolStarted && renewalAnswer);
}

std::string defaultProtocolFileName() { return programFolderName() + "Otchet.txt"; }

platform::Result<std::optional<platform::FileContent>> protocolBackup(
    const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    // A folder or a device in the protocol's place is refused by the write, which says so.
    if (!std::filesystem::is_regular_file(status)) return std::optional<platform::FileContent>();
    platform::Result<std::string> old = platform::readWholeFile(file);
    if (!old.ok()) return old.outcome();
    if (old.value().empty()) return std::optional<platform::FileContent>();
    const std::filesystem::path folder = file.parent_path();
    const std::string stem = file.stem().string();
    const std::string extension = file.extension().string();
    for (int number = 1; number < 100000; ++number) {
        const std::string digits = std::to_string(number);
        std::filesystem::path kept =
            folder / (stem + std::string(digits.size() < 2 ? 1 : 0, '0') + digits + extension);
        // A dangling link is a name taken too.
        if (!std::filesystem::exists(std::filesystem::symlink_status(kept, error))) {
            return std::optional<platform::FileContent>(
                platform::FileContent{std::move(kept), std::move(old).value()});
        }
    }
    return platform::writeFailure(file, EEXIST);
}

std::string protocolBackupMessage(std::string_view keptAs) {
    return "Прежний протокол сохранен в файле\r"_cp866 + std::string(keptAs);
}

ProtocolSession openProtocol(const LabState& state, bool renewalAnswer,
                             std::string_view newFileName) {
    ProtocolSession session;
    session.startsNewFile_ = protocolStartsNewFile(state, renewalAnswer);
    session.fileName_ = session.startsNewFile_ ? std::string(newFileName) : state.protocolFileName;
    return session;
}

namespace {

// The protocol this program keeps for its lab; another program's lab leaves it alone. An
// editor's save moves the hold to the new file before its rename and keeps the old one until the
// next action, so that the name is held throughout, even when the rename fails.
struct ProtocolHolds {
    platform::FileHold current;
    platform::FileHold previous;
};

ProtocolHolds& heldProtocol() {
    static ProtocolHolds holds;
    return holds;
}

}  // namespace

bool protocolHeldElsewhere(std::string_view fileName) {
    const std::filesystem::path file = pathOf(fileName);
    if (heldProtocol().previous.holds(file)) return false;
    return platform::heldByAnotherProgram(file, heldProtocol().current);
}

void protocolReplacing(const std::filesystem::path& file, const std::filesystem::path& temporary) {
    ProtocolHolds& holds = heldProtocol();
    const bool current = holds.current.holds(file);
    if (!current && !holds.previous.holds(file)) return;  // not this program's protocol
    platform::Result<platform::FileHold> taken = platform::FileHold::take(temporary);
    if (!taken.ok()) return;
    if (current) holds.previous = std::move(holds.current);
    holds.current = std::move(taken).value();
}

std::string protocolHeldMessage(std::string_view fileName) {
    return "Протокол "_cp866 + shownName(fileName) + " ведет другая программа"_cp866;
}

platform::Outcome closeProtocol(LabState& state, const ProtocolSession& session,
                                std::string* previousKeptAs) {
    const std::string text = session.section_.str();
    const std::filesystem::path file = pathOf(session.fileName_);
    // From the read of the old protocol to the rename of the new one, no other program changes
    // it, so that sections appended at once all stay.
    platform::Result<platform::UpdateLock> lock = platform::UpdateLock::acquire(file);
    if (!lock.ok()) return platform::Outcome::failure(lock.message(), shownName(session.fileName_));
    if (session.startsNewFile_ && protocolHeldElsewhere(session.fileName_)) {
        return platform::Outcome::failure(protocolHeldMessage(session.fileName_),
                                          shownName(session.fileName_));
    }
    platform::Result<std::string> protocol =
        session.startsNewFile_ ? newProtocolText(text) : platform::appendedContent(file, text);
    if (!protocol.ok()) {
        return platform::Outcome::failure(protocol.message(), shownName(session.fileName_));
    }
    std::vector<platform::FileContent> files = session.files_;
    std::string keptAs;
    if (session.startsNewFile_) {
        platform::Result<std::optional<platform::FileContent>> backup = protocolBackup(file);
        if (!backup.ok()) {
            return platform::Outcome::failure(backup.message(), shownName(session.fileName_));
        }
        if (backup.value()) {
            keptAs = shownName(backup.value()->file.string());
            files.push_back(std::move(*backup.value()));
        }
    }
    files.push_back({file, std::move(protocol).value()});
    // The hold moves to the new protocol with its content: taken on its temporary (the last of
    // the set) before the rename.
    platform::FileHold hold;
    const auto holdNewProtocol = [&](std::span<const std::filesystem::path> temporaries) {
        platform::Result<platform::FileHold> taken = platform::FileHold::take(temporaries.back());
        if (taken.ok()) hold = std::move(taken).value();
    };
    // The failure names the file that failed.
    if (platform::Outcome written = platform::replaceFiles(files, holdNewProtocol); !written.ok()) {
        return written;
    }
    heldProtocol().current = std::move(hold);
    heldProtocol().previous = platform::FileHold();
    if (session.startsNewFile_) {
        state.protocolFileName = session.fileName_;
        state.protocolRestart = false;
        state.protocolStarted = true;
    }
    if (previousKeptAs) *previousKeptAs = keptAs;
    return platform::Outcome::success();
}

void writeClosingLine(std::ostream& out, int width) {
    platform::writeLine(out, std::string(static_cast<std::size_t>(width), doubleLine));
}

}  // namespace firno
