/*
 * Carries one action's protocol section from opening to disk. openProtocol settles whether the
 * section starts a new file or continues the earlier one, the action fills the session, and
 * closeProtocol builds the whole content in memory before writing it together with the action's
 * other files. The state changes only after that write succeeds, and the next openProtocol reads
 * it from there.
 */
#include "firno/report/protocol.h"

#include "firno/lab/file_names.h"
#include "platform/text/cp866_literal.h"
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
    // A pending restart starts a new file whatever the answer; otherwise a yes counts only when a
    // protocol was already started.
    return state.protocolRestart || (state.protocolStarted && renewalAnswer);
}

std::string defaultProtocolFileName() { return platform::programDirectoryText() + "Otchet.txt"; }

ProtocolSession openProtocol(const LabState& state, bool renewalAnswer,
                             std::string_view newFileName) {
    ProtocolSession session;
    session.startsNewFile_ = protocolStartsNewFile(state, renewalAnswer);
    session.fileName_ = session.startsNewFile_ ? std::string(newFileName) : state.protocolFileName;
    return session;
}

platform::Outcome closeProtocol(LabState& state, const ProtocolSession& session) {
    const std::string text = session.section_.str();
    const std::filesystem::path file = pathOf(session.fileName_);
    platform::Result<std::string> protocol =
        session.startsNewFile_ ? newProtocolText(text) : platform::appendedContent(file, text);
    if (!protocol.ok()) return platform::Outcome::failure(protocol.message(), session.fileName_);
    // The session is const, so the protocol is added to a copy of its file list.
    std::vector<platform::FileContent> files = session.files_;
    files.push_back({file, std::move(protocol).value()});
    // The failure names the file that failed.
    if (platform::Outcome written = platform::replaceFiles(files); !written.ok()) return written;
    // Appending changes nothing here, as the state already names that file. For a new one the
    // restart request is cleared, or the next action would start yet another file.
    if (session.startsNewFile_) {
        state.protocolFileName = session.fileName_;
        state.protocolRestart = false;
        state.protocolStarted = true;
    }
    return platform::Outcome::success();
}

void writeClosingLine(std::ostream& out, int width) {
    platform::writeLine(out, std::string(static_cast<std::size_t>(width), doubleLine));
}

}  // namespace firno
