#pragma once
// The data file (".dat"): the texts of Δt and N as they were typed, then one ordinate a line in
// the fixed form of width 6 with 3 decimals.

#include <string>
#include <string_view>
#include <vector>

#include "firno/lab/lab_state.h"
#include "platform/text/outcome.h"

namespace firno {

// The file's text for the series 0..N-1 of `state.ordinates` (CR LF line ends).
std::string formatDataFile(const LabState& state);

// A series as a data file holds it.
struct DataFile {
    std::string sampleIntervalText;
    std::string ordinateCountText;
    double sampleInterval = 0;
    int ordinateCount = 0;
    std::vector<std::string> ordinateTexts;
    std::vector<double> ordinates;
};

// The series of a data file, or the CP866 message that says why it cannot be used: a number that
// does not read, N outside 1..100, Δt or an ordinate outside the range of a series, fewer
// ordinate lines than N.
platform::Result<DataFile> parseDataFile(std::string_view content);

// "Ввод из файла": reads the file named `fileName` (the dialog's choice, whole) into the series
// and sets `dataFileName` and `dataReady`. On failure the state is unchanged.
platform::Outcome readDataFile(LabState& state, std::string_view fileName);

}  // namespace firno
