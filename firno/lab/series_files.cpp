/*
 * Turns the series in the lab state into data and graph file contents, along two paths. Saving
 * after an action only queues the contents in the caller's list, to be written when the protocol
 * session is closed, while the graph of a loaded series is written at once. Both paths build their
 * graph through one helper, the first from `ordinates` and the second from `sourceOrdinates`, and
 * both leave the graph's name in the state.
 */
#include "firno/lab/series_files.h"

#include "firno/lab/data_file.h"
#include "firno/lab/file_names.h"
#include "firno/lab/graph_file.h"
#include "platform/text/cp866.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/program_directory.h"
#include "platform/text/text_lines.h"
#include "platform/text/whole_file.h"

namespace firno {

using namespace platform::literals;

namespace {

// Count and interval come from the state although the values are passed in, so `values` must be an
// array of that same series.
GraphFile experimentalGraph(const LabState& state, std::string title, const Ordinates& values) {
    return sampledGraph(std::move(title), "ВРЕМЯ"_cp866, "Y ЭКСП"_cp866, state.sampleInterval,
                        values.data(), state.ordinateCount);
}

}  // namespace

SeriesFileNames defaultSeriesFileNames(SeriesKind kind) {
    const std::string folder = programFolderName();
    switch (kind) {
        case SeriesKind::Entry: return {folder + "Model.dat", folder + "Model.grf"};
        case SeriesKind::Noise: return {folder + "ZashMod.dat", folder + "ZashMod.grf"};
        case SeriesKind::Smoothing: return {folder + "SglMod.dat", folder + "SglMod.grf"};
    }
    // Reached only by a value outside the enumerators, such as a cast 0; both names are then
    // empty.
    return {};
}

std::string seriesNotReadyMessage() { return "Данные для записи не подготовлены."_cp866; }

platform::Outcome writeSeriesFiles(LabState& state, std::ostream& protocol,
                                   std::vector<platform::FileContent>& files,
                                   const SeriesFileNames& names, std::string_view title) {
    // Tested before the first push_back, so a refusal leaves the list, the remembered names and
    // the protocol untouched.
    if (!state.dataReady) return platform::Outcome::failure(seriesNotReadyMessage());
    const std::string graph =
        formatGraphFile(experimentalGraph(state, std::string(title), state.ordinates),
                        NumberForm::ShortExponent, NumberForm::Fixed6_3);
    // The contents are formatted now, so changes made to the state before the session closes do
    // not reach these files.
    files.push_back({pathOf(names.dataFileName), formatDataFile(state)});
    files.push_back({pathOf(names.graphFileName), graph});
    state.dataFileName = names.dataFileName;
    state.experimentalGraphFileName = names.graphFileName;
    platform::writeLine(
        protocol, "   Файл данных                       : "_cp866 + quotedName(names.dataFileName));
    platform::writeLine(protocol, "   Файл с графиком                   : "_cp866 +
                                      quotedName(names.graphFileName));
    return platform::Outcome::success();
}

std::string experimentalGraphText(const LabState& state) {
    // LongExponent here, ShortExponent in writeSeriesFiles: the forms stay with the callers
    // because the two graphs do not share them.
    return formatGraphFile(
        experimentalGraph(state, "ЭКСПЕРИМЕНТАЛЬНАЯ ПЕРЕХОДНАЯ ХАРАКТЕРИСТИКА"_cp866,
                          state.sourceOrdinates),
        NumberForm::LongExponent, NumberForm::Fixed6_3);
}

platform::Outcome writeExperimentalGraph(LabState& state, std::string_view fileName) {
    const std::string name(fileName);
    const platform::Outcome written =
        platform::replaceFile(pathOf(name), experimentalGraphText(state));
    if (!written.ok()) return platform::Outcome::failure(written.message(), shownName(name));
    // Reached only after the write succeeded, so a failed write keeps the earlier name.
    state.experimentalGraphFileName = name;
    return platform::Outcome::success();
}

std::string defaultExperimentalGraphName() { return programFolderName() + "Model.grf"; }

}  // namespace firno
