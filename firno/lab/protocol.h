#pragma once
// The lab protocol file: started with its title line by the first action of a run of the program
// (or when the student asks to renew it), appended to by every later action.
//
// An action writes its section into the session first, and adds the other files it writes (the
// series files, the graph files); the protocol and those files are written together when the
// session is closed, all of them or none, so that an action that fails part-way, a full disk or
// a folder in a file's place leaves every file as it was. A cancelled action closes its session
// too: a new file then holds its title line and what was written before the cancel, as the old
// program left it.

#include <filesystem>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "firno/lab/lab_state.h"
#include "platform/text/outcome.h"
#include "platform/text/whole_file.h"

namespace firno {

inline constexpr int actionClosingWidth = 76;         // entry, modelling, noise, smoothing
inline constexpr int approximationClosingWidth = 75;  // approximation

// A new protocol file: the title line, then the sections.
std::string newProtocolText(std::string_view sections);

// The renewal question is asked only once a protocol was started in this run.
bool protocolAsksRenewal(const LabState& state);
// Whether the next action starts a new file (and so asks its name), given the answer to the
// renewal question (false when it was not asked).
bool protocolStartsNewFile(const LabState& state, bool renewalAnswer);
// programDirectory + "Otchet.txt", the preset of the name.
std::string defaultProtocolFileName();

// A new protocol never destroys an old one: before it replaces `file`, the old content is kept
// under the first free numbered name beside it ("Otchet01.txt", "Otchet02.txt", ...). The copy
// to write with the new protocol, none when the file is missing or empty; or why the old file
// cannot be read.
platform::Result<std::optional<platform::FileContent>> protocolBackup(
    const std::filesystem::path& file);
// While a program's lab writes to its protocol, the file is held for it: another program that
// would start a new protocol under that name is refused with protocolHeldMessage, and appends
// to one file by programs at once are taken one after the other.
bool protocolHeldElsewhere(std::string_view fileName);
// "Протокол ... ведет другая программа"
std::string protocolHeldMessage(std::string_view fileName);
// Keeps the hold on this program's protocol when another writer (the editor's save) replaces
// `file` by `temporary`: called after the temporary is written and before its rename. Any other
// file is left alone.
void protocolReplacing(const std::filesystem::path& file, const std::filesystem::path& temporary);

// "Прежний протокол сохранен в файле" and the name on a line of its own (a box's line break),
// what the student is told after it.
std::string protocolBackupMessage(std::string_view keptAs);

class ProtocolSession {
public:
    // The stream the action writes its section to.
    std::ostream& out() { return section_; }
    std::string text() const { return section_.str(); }
    // The protocol's file (CP866), as the action writes it.
    const std::string& fileName() const { return fileName_; }
    // The other files of the action, written with the protocol.
    std::vector<platform::FileContent>& files() { return files_; }

private:
    friend ProtocolSession openProtocol(const LabState&, bool, std::string_view);
    friend platform::Outcome closeProtocol(LabState&, const ProtocolSession&, std::string*);

    bool startsNewFile_ = false;
    std::string fileName_;
    std::ostringstream section_;
    std::vector<platform::FileContent> files_;
};

// Opens the protocol for an action: a new file named `newFileName` (the name dialog holds it to
// 79 characters) when
// protocolStartsNewFile(state, renewalAnswer), otherwise the file named earlier.
ProtocolSession openProtocol(const LabState& state, bool renewalAnswer,
                             std::string_view newFileName);

// Writes the session to its file (a new file gets the title line first) together with the
// action's other files, and records the started protocol in the state. When a file cannot be
// written, none is, the message names it, and the state is unchanged. A new file that replaces
// a protocol keeps the old one (protocolBackup); its name (CP866) goes to `previousKeptAs`.
platform::Outcome closeProtocol(LabState& state, const ProtocolSession& session,
                                std::string* previousKeptAs = nullptr);

// The line of `width` "═" that ends a section.
void writeClosingLine(std::ostream& out, int width);

}  // namespace firno
