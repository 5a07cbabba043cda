#pragma once
// The lab's dialogs on the text-mode framework: each question of LabDialogs as the dialog of
// the program, with its texts, places, presets, filters, ranges and buttons.

#include <memory>

#include "firno/shell/lab_dialogs.h"
#include "platform/tui/application.h"
#include "platform/tui/dialog.h"

namespace firno {

class ScreenDialogs : public LabDialogs {
public:
    explicit ScreenDialogs(platform::tui::Application& application) : application_(application) {}

    void showError(std::string_view message) override;
    void showWarning(std::string_view message) override;
    void showInformation(std::string_view message) override;
    std::optional<std::string> chooseFile(const FileOpenRequest& request) override;
    bool askRenewProtocol() override;
    std::optional<std::string> askProtocolFileName(const std::string& preset) override;
    bool askSaveSeries() override;
    std::optional<SeriesFileNames> askSeriesFileNames(const SeriesFileNames& presets) override;
    bool askExperimentalGraph() override;
    std::optional<std::string> askExperimentalGraphName(const std::string& preset) override;
    bool askSeriesSize(std::string& sampleIntervalText, std::string& ordinateCountText) override;
    bool askOrdinate(int index, std::string& text) override;
    bool askTimeConstants(int order, std::array<std::string, 3>& texts) override;
    bool askGainAndAmplitude(std::string& gain, std::string& amplitude) override;
    bool askModelSeriesSize(int order, std::string& ordinateCountText,
                            std::string& sampleIntervalText) override;
    bool askNoise(NoiseKind kind, std::string& variance, std::string& autoregression) override;
    std::optional<ResultFileNames> askResultFileNames(const ResultFileNames& presets) override;
    std::optional<int> askGraphCount() override;
    std::optional<PrintSettings> askPrintSettings(const std::string& fileName) override;
    bool askPrintSheet(int sheet) override;
    bool askMonteCarlo(const std::string& noiseName, std::string& variance, std::string& runs,
                       std::string& seed, std::string& leastSquares) override;
    bool showProgress(int done, int total) override;

private:
    platform::tui::Application& application_;
    // The ordinate dialog of one keyboard entry: each ordinate's label and field lie over the
    // ones before, which stay in it hidden until the next entry.
    std::unique_ptr<platform::tui::Dialog> entryDialog_;
};

}  // namespace firno
