#pragma once
// The questions the lab actions ask the student, one per dialog of the program, each returning
// what its dialog returns. The application answers them with the text-mode dialogs; tests answer
// them from a list, so that every action can be run without a screen. All texts are CP866.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "firno/ident/approximation_run.h"
#include "firno/lab/series_files.h"
#include "firno/prep/noise.h"
#include "firno/report/print_sheets.h"

namespace firno {

// A standard file-open dialog: its wildcard ("*.dat") and its title.
struct FileOpenRequest {
    std::string wildcard;
    std::string title;
};

class LabDialogs {
public:
    virtual ~LabDialogs() = default;

    // Message boxes with an OK button, of the error, warning and information kinds.
    virtual void showError(std::string_view message) = 0;
    virtual void showWarning(std::string_view message) = 0;
    virtual void showInformation(std::string_view message) = 0;

    // The chosen file's name, none when cancelled.
    virtual std::optional<std::string> chooseFile(const FileOpenRequest& request) = 0;

    // "Желаете  обновить  протокол  ?": true for " Да ".
    virtual bool askRenewProtocol() = 0;
    // "Имя файла и путь": the edited name, none for "Выход" or Esc.
    virtual std::optional<std::string> askProtocolFileName(const std::string& preset) = 0;

    // "Желаете записать данные в файл ?": true for " Да ".
    virtual bool askSaveSeries() = 0;
    // "Запись в файл": the two names, none for "Отмена" or Esc.
    virtual std::optional<SeriesFileNames> askSeriesFileNames(const SeriesFileNames& presets) = 0;

    // After a load, "Желаете создать файл графика экспериментальной переходной характеристики ?".
    virtual bool askExperimentalGraph() = 0;
    // The input box "Запись в файл" for the graph's name; none when cancelled.
    virtual std::optional<std::string> askExperimentalGraphName(const std::string& preset) = 0;

    // Keyboard entry: the size dialog edits the texts of Δt and N, the ordinate dialog the text
    // of ordinate `index`; false when cancelled.
    virtual bool askSeriesSize(std::string& sampleIntervalText, std::string& ordinateCountText) = 0;
    virtual bool askOrdinate(int index, std::string& text) = 0;

    // Modelling of `order` 2 or 3: the time constants (two or three texts), the gain and the
    // amplitude, the texts of N and Δt; false when cancelled.
    virtual bool askTimeConstants(int order, std::array<std::string, 3>& texts) = 0;
    virtual bool askGainAndAmplitude(std::string& gain, std::string& amplitude) = 0;
    virtual bool askModelSeriesSize(int order, std::string& ordinateCountText,
                                    std::string& sampleIntervalText) = 0;

    // The noise dialog: the variance, and for the autoregressive kind its coefficient.
    virtual bool askNoise(NoiseKind kind, std::string& variance, std::string& autoregression) = 0;

    // "Имена файлов и путь" of an approximation: none for "Выход" or Esc.
    virtual std::optional<ResultFileNames> askResultFileNames(const ResultFileNames& presets) = 0;

    // "Количество графиков(от 1 до 5)": none when cancelled.
    virtual std::optional<int> askGraphCount() = 0;

    // "Печать отчета" for the file `fileName`: none for "Cancel" or Esc.
    virtual std::optional<PrintSettings> askPrintSettings(const std::string& fileName) = 0;
    // "Сообщение" before sheet `sheet`: true for "Печать".
    virtual bool askPrintSheet(int sheet) = 0;

    // The Monte-Carlo study: the noise's variance (its kind named by `noiseName`), the number of
    // runs, the seed (empty: from the clock) and "1" or "0" for least squares beside the area
    // method; false when cancelled.
    virtual bool askMonteCarlo(const std::string& noiseName, std::string& variance,
                               std::string& runs, std::string& seed, std::string& leastSquares) = 0;
    // The progress line of a long computation, `done` of `total`; false once the student has
    // pressed Esc.
    virtual bool showProgress(int done, int total) = 0;
};

}  // namespace firno
