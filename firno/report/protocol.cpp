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
    auto protocol =
        session.startsNewFile_ ? newProtocolText(text) : platform::appendedContent(file, text);
    if (const auto* failure = std::get_if<platform::FileFailure>(&protocol)) {
        return platform::Outcome::failure(failure->message, session.fileName_);
    }
    std::vector<platform::FileContent> files = session.files_;
    files.push_back({file, std::move(std::get<std::string>(protocol))});
    if (const auto failure = platform::replaceFiles(files)) {
        return platform::Outcome::failure(failure->message,
                                          platform::utf8ToCp866(failure->file.string()));
    }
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
