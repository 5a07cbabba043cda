#include "firno/shell/approximate_command.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "firno/ident/approximation_run.h"
#include "firno/lab/data_file.h"
#include "firno/lab/file_names.h"
#include "firno/lab/protocol.h"
#include "firno/lab/series_files.h"
#include "firno/report/result_graphs.h"
#include "firno/shell/approximation_messages.h"
#include "firno/shell/approximation_protocol.h"
#include "firno/shell/study_options.h"
#include "platform/text/cp866.h"
#include "platform/text/file_lock.h"
#include "platform/text/file_set.h"
#include "platform/text/link_guard.h"
#include "platform/text/outcome.h"
#include "platform/text/quoted_word.h"
#include "platform/text/whole_file.h"

namespace firno {

namespace {

constexpr std::string_view usageText =
    "usage: firno --approximate KIND FILE.dat [--out DIR] [--values] [--least-squares]\n"
    "       [--monte-carlo M --noise KIND VARIANCE [--autoregression A] [--seed S]]";

struct Arguments {
    ModelKind kind;
    std::string dataFile;
    std::optional<std::filesystem::path> outputFolder;
    StudyOptions study;
};

std::optional<ModelKind> parseKind(std::string_view text) {
    for (const ModelKindRow& row : modelKinds) {
        if (text == std::to_string(static_cast<int>(row.kind))) return row.kind;
    }
    return std::nullopt;
}

// "1, 2, 3, 4 or 5"
std::string kindNumbers() {
    std::string list;
    for (std::size_t i = 0; i < modelKinds.size(); ++i) {
        if (i > 0) list += i + 1 == modelKinds.size() ? " or " : ", ";
        list += std::to_string(static_cast<int>(modelKinds[i].kind));
    }
    return list;
}

// The arguments, or what is wrong with them (for standard error).
platform::Result<Arguments> parseArguments(std::span<const std::string_view> args) {
    if (args.size() < 2) return platform::Outcome::failure(std::string(usageText));
    const std::optional<ModelKind> kind = parseKind(args[0]);
    if (!kind) {
        return platform::Outcome::failure("the model kind must be " + kindNumbers() + ", not " +
                                          platform::quotedWord(args[0]) + "\n" +
                                          std::string(usageText));
    }
    // An option where the file belongs would otherwise be read as the file's name and the file
    // as an unknown option; a file of that name is still reached as ./NAME.
    for (std::string_view option : {"--out", "--values", "--least-squares", "--monte-carlo",
                                    "--noise", "--autoregression", "--seed"}) {
        if (args[1] == option) {
            return platform::Outcome::failure(
                "the options go after the file name, not before: " + platform::quotedWord(args[1]) +
                "\n" + std::string(usageText));
        }
    }
    Arguments parsed{*kind, std::string(args[1]), std::nullopt, {}};
    std::vector<std::string_view> rest;
    for (std::size_t i = 2; i < args.size(); ++i) {
        if (args[i] == "--out" && !parsed.outputFolder && i + 1 < args.size()) {
            parsed.outputFolder = std::filesystem::path(args[++i]);
        } else {
            rest.push_back(args[i]);
        }
    }
    platform::Result<StudyOptions> study = parseStudyOptions(rest);
    if (!study.ok()) {
        return platform::Outcome::failure(study.message() + "\n" + std::string(usageText));
    }
    parsed.study = study.value();
    return parsed;
}

// The names as the protocol quotes them: bare in the current folder, else under DIR.
std::string outputName(const Arguments& arguments, std::string_view file) {
    const std::filesystem::path name =
        arguments.outputFolder ? *arguments.outputFolder / file : std::filesystem::path(file);
    return name.string();
}

// A message laid out for a box on the screen, as one line of words for standard error.
std::string asOneLine(const std::string& boxText) {
    std::istringstream words(boxText);
    std::string line;
    for (std::string word; words >> word;) line += (line.empty() ? "" : " ") + word;
    return line;
}

std::string withoutCarriageReturns(std::string text) {
    std::erase(text, '\r');
    return text;
}

}  // namespace

int runApproximateCommand(std::span<const std::string_view> args, std::ostream& out,
                          std::ostream& err) {
    const platform::Result<Arguments> parsed = parseArguments(args);
    if (!parsed.ok()) {
        err << parsed.message() << '\n';
        return 2;
    }
    const Arguments* arguments = &parsed.value();
    std::error_code unusable;  // a name too long for the system is no folder either
    if (arguments->outputFolder &&
        !std::filesystem::is_directory(*arguments->outputFolder, unusable)) {
        // The whole name, so that the student sees which folder was meant.
        err << "Нет такой папки: "
            << platform::quotedWord(arguments->outputFolder->string(),
                                    std::numeric_limits<std::size_t>::max())
            << "\n";
        return 2;
    }
    // A run killed part-way in the same folder is finished or removed before this one starts.
    platform::recoverInterruptedWrites(arguments->outputFolder.value_or("."));

    LabState state;
    const platform::Outcome loaded = readDataFile(state, arguments->dataFile);
    if (!loaded.ok()) {
        err << platform::cp866ToUtf8(loaded.message()) << "\n";
        return 2;
    }

    // The load's question whether to write the graph of the series is answered " Да " too. The
    // four files are written together, and only when the run is done: a refused run writes
    // nothing.
    state.experimentalGraphFileName = outputName(*arguments, "Model.grf");
    const ResultFileNames names{outputName(*arguments, "Results.grf"),
                                outputName(*arguments, "Mistakes.grf")};
    const ApproximationRun run = computeApproximation(state, arguments->kind, names);
    if (run.outcome.status != ApproximationStatus::Done) {
        err << platform::cp866ToUtf8(asOneLine(approximationMessage(run.outcome))) << "\n";
        return 1;
    }
    const StudyTexts study = runStudies(run, state, arguments->kind, arguments->study);
    const std::string protocol =
        newProtocolText(approximationSection(state, names, run) + study.sections);
    std::vector<platform::FileContent> files = resultGraphs(run);
    files.insert(files.begin(),
                 {pathOf(state.experimentalGraphFileName), experimentalGraphText(state)});
    const std::filesystem::path protocolFile = pathOf(outputName(*arguments, "Otchet.txt"));
    // Another program's lab keeping that protocol is left alone; one appending to it is waited
    // for.
    platform::Result<platform::UpdateLock> lock = platform::UpdateLock::acquire(protocolFile);
    if (!lock.ok()) {
        err << platform::cp866ToUtf8(lock.message()) << "\n";
        return 2;
    }
    if (protocolHeldElsewhere(outputName(*arguments, "Otchet.txt"))) {
        err << platform::cp866ToUtf8(protocolHeldMessage(outputName(*arguments, "Otchet.txt")))
            << "\n";
        return 2;
    }
    platform::Result<std::optional<platform::FileContent>> backup = protocolBackup(protocolFile);
    if (!backup.ok()) {
        err << platform::cp866ToUtf8(backup.message()) << "\n";
        return 2;
    }
    if (backup.value()) files.push_back(*backup.value());
    files.push_back({protocolFile, protocol});
    for (const platform::FileContent& file : files) {
        if (const platform::Outcome kept = platform::refuseLinkOutOfFolder(file.file); !kept.ok()) {
            err << platform::cp866ToUtf8(kept.message()) << "\n";
            return 2;
        }
    }
    if (const platform::Outcome written = platform::replaceFiles(files); !written.ok()) {
        err << platform::cp866ToUtf8(written.message()) << "\n";
        return 2;
    }
    if (backup.value()) {
        std::string kept =
            protocolBackupMessage(platform::utf8ToCp866(backup.value()->file.string()));
        std::replace(kept.begin(), kept.end(), '\r', ' ');
        err << platform::cp866ToUtf8(kept) << "\n";
    }
    if (arguments->study.values) {
        out << study.values;
    } else {
        out << withoutCarriageReturns(platform::cp866ToUtf8(protocol));
    }
    return 0;
}

}  // namespace firno
