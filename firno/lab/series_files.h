#pragma once
// Saving the current series (after entry, modelling, noise, smoothing) and the graph of a loaded
// series.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "firno/lab/lab_state.h"
#include "platform/text/outcome.h"
#include "platform/text/whole_file.h"

namespace firno {

// Which action saves: selects the default names.
enum class SeriesKind { Entry = 1, Noise = 2, Smoothing = 3 };

struct SeriesFileNames {
    std::string dataFileName;   // the system's bytes (file_names.h)
    std::string graphFileName;  // the system's bytes
};

// programDirectory + "Model.dat"/"Model.grf", "ZashMod...", "SglMod..." (the dialog's presets).
SeriesFileNames defaultSeriesFileNames(SeriesKind kind);

// "Данные для записи не подготовлены.", the refusal when no series is ready.
std::string seriesNotReadyMessage();

// Adds the data file and the graph file (`title` on its line 2) of `state.ordinates` to `files`,
// the files the action writes with its protocol (ProtocolSession::files), then remembers the
// names and appends their two lines to `protocol`. Refused with a message, and nothing added,
// when `dataReady` is false.
platform::Outcome writeSeriesFiles(LabState& state, std::ostream& protocol,
                                   std::vector<platform::FileContent>& files,
                                   const SeriesFileNames& names, std::string_view title);

// The text of the graph file of the loaded series (`sourceOrdinates`).
std::string experimentalGraphText(const LabState& state);

// The graph of the loaded series under `fileName`; remembers the name.
platform::Outcome writeExperimentalGraph(LabState& state, std::string_view fileName);

// programDirectory + "Model.grf", the preset of the name asked after a load.
std::string defaultExperimentalGraphName();

}  // namespace firno
