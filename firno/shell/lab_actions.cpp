/*
 * Runs the laboratory's actions as dialogues: each asks through dialogs_, works with the shared
 * state_ and reports refusals as messages. Keyboard entry, modelling, noise, smoothing and
 * approximation copy state_ first, open a protocol session, write their section to protocol.out()
 * and end in closeSession, which puts the copy back if nothing could be written. Their series
 * files and result graphs are gathered in protocol.files() and written with the protocol. memory_
 * carries the last noise, smoothing and approximation from one action to the next.
 */
#include "firno/shell/lab_actions.h"

#include <cmath>
#include <random>

#include "firno/lab/data_file.h"
#include "firno/lab/file_names.h"
#include "firno/lab/series_range.h"
#include "firno/prep/modelling.h"
#include "firno/prep/smoothing.h"
#include "firno/report/printer.h"
#include "firno/report/view_graph_file.h"
#include "firno/shell/approximation_messages.h"
#include "firno/shell/approximation_protocol.h"
#include "firno/shell/number_fields.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/number_reading.h"
#include "platform/text/text_lines.h"
#include "platform/text/whole_file.h"

namespace firno {

using namespace platform::literals;

namespace {

std::optional<double> numberOf(std::string_view text) { return fieldNumber(text); }

// Empty when the files of one action have names of their own, otherwise the message that names
// the one given twice.
std::string sharedNameRefusal(std::initializer_list<std::string_view> names) {
    for (auto a = names.begin(); a != names.end(); ++a) {
        for (auto b = std::next(a); b != names.end(); ++b) {
            if (sameFile(*a, *b)) {
                return "Два файла одного действия не могут иметь одно имя: "_cp866 + shownName(*a);
            }
        }
    }
    return {};
}

std::optional<int> wholeNumberIn(std::string_view text, int low, int high) {
    const std::optional<double> value = numberOf(text);
    // The checks come before the cast, so an out-of-range number cannot overflow int. With 1..100,
    // "100" gives 100 and "2.5" is refused because its floor is 2; NaN fails too, being unequal to
    // itself.
    if (!value || *value != std::floor(*value) || *value < low || *value > high) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

}  // namespace

ProtocolSession LabActions::openProtocolSession() {
    const bool renewal = protocolAsksRenewal(state_) && dialogs_.askRenewProtocol();
    std::string name = defaultProtocolFileName();
    if (protocolStartsNewFile(state_, renewal)) {
        // Asked again while the name is that of a protocol another program's lab is keeping.
        for (std::string preset = name;;) {
            // Cancelling does not leave this loop: it stands for the default name, which must pass
            // the same check. A refused name becomes the preset of the next question.
            name = dialogs_.askProtocolFileName(preset).value_or(defaultProtocolFileName());
            if (!protocolHeldElsewhere(name)) break;
            dialogs_.showError(protocolHeldMessage(name));
            preset = name;
        }
    }
    return openProtocol(state_, renewal, name);
}

bool LabActions::closeSession(const ProtocolSession& session, const LabState& before) {
    std::string keptAs;
    const platform::Outcome closed = closeProtocol(state_, session, &keptAs);
    if (closed.ok()) {
        if (!keptAs.empty()) dialogs_.showInformation(protocolBackupMessage(keptAs));
        return true;
    }
    // Neither the protocol nor the action's files were written: the lab is as before it.
    state_ = before;
    dialogs_.showError(closed.message());
    return false;
}

void LabActions::offerSaving(ProtocolSession& protocol, SeriesKind kind, std::string_view title) {
    if (!dialogs_.askSaveSeries()) return;
    if (!state_.dataReady) {
        dialogs_.showError(seriesNotReadyMessage());
        return;
    }
    std::optional<SeriesFileNames> names = defaultSeriesFileNames(kind);
    // Asked again until the two files and the protocol have names of their own.
    for (;;) {
        names = dialogs_.askSeriesFileNames(*names);
        if (!names) return;
        const std::string refusal =
            sharedNameRefusal({names->dataFileName, names->graphFileName, protocol.fileName()});
        if (refusal.empty()) break;
        dialogs_.showError(refusal);
    }
    // The files go into protocol.files() and share the fate of the protocol in closeSession. A
    // failure here is only shown: the action goes on and keeps its computed series.
    const platform::Outcome written =
        writeSeriesFiles(state_, protocol.out(), protocol.files(), *names, title);
    if (!written.ok()) dialogs_.showError(written.message());
}

// The size dialog until it is cancelled or gives a usable N and Δt.
bool LabActions::askSize(std::string& sampleIntervalText, std::string& ordinateCountText) {
    // The texts are edited in place, so a refused entry comes back as typed. Δt is judged first,
    // so one message is shown at a time. A count of 0 is accepted here, whereas modelling asks for
    // at least 1.
    for (;;) {
        if (!dialogs_.askSeriesSize(sampleIntervalText, ordinateCountText)) return false;
        if (const std::string refusal = sampleIntervalRefusal(sampleIntervalText);
            !refusal.empty()) {
            dialogs_.showError(refusal);
        } else if (!wholeNumberIn(ordinateCountText, 0, maxOrdinates)) {
            dialogs_.showError("Число ординат должно быть целым от 0 до 100"_cp866);
        } else {
            return true;
        }
    }
}

// The ordinates 0..count-1, each asked until it is a number in the series' range; false when
// cancelled.
bool LabActions::enterOrdinates(int count) {
    for (int i = 0; i < count; ++i) {
        std::string text = state_.ordinateTexts[i];
        for (;;) {
            if (!dialogs_.askOrdinate(i, text)) return false;
            if (const std::string refusal = ordinateRefusal(text, i); !refusal.empty()) {
                dialogs_.showError(refusal);
                continue;
            }
            state_.ordinateTexts[i] = text;
            // The dereference relies on ordinateRefusal having accepted the text. sourceOrdinates
            // and ordinates get the same number, which drops whatever an earlier action had left
            // there.
            state_.sourceOrdinates[i] = *numberOf(text);
            state_.ordinates[i] = state_.sourceOrdinates[i];
            break;
        }
    }
    return true;
}

void LabActions::keyboardEntry() {
    const LabState before = state_;
    // Copies are edited, so cancelling the size dialog leaves the stored texts alone. It still
    // marks the series as not ready, and as no session is open yet, nothing goes to the protocol.
    std::string sampleIntervalText = state_.sampleIntervalText;
    std::string ordinateCountText = state_.ordinateCountText;
    if (!askSize(sampleIntervalText, ordinateCountText)) {
        state_.dataReady = false;
        return;
    }
    state_.sampleIntervalText = sampleIntervalText;
    state_.ordinateCountText = ordinateCountText;
    state_.dataReady = true;

    ProtocolSession protocol = openProtocolSession();
    state_.ordinateCount = *wholeNumberIn(ordinateCountText, 0, maxOrdinates);
    state_.sampleInterval = *numberOf(sampleIntervalText);
    // After a cancel the ordinates accepted so far stay in state_, marked as not ready, and the
    // session is still closed. If the closing fails too, `before` brings back the old series
    // together with its dataReady.
    if (!enterOrdinates(state_.ordinateCount)) {
        state_.dataReady = false;
        closeSession(protocol, before);
        return;
    }
    state_.dataReady = true;
    platform::writeLine(protocol.out(), "   Исходные данные вводились с клавиатуры"_cp866);
    offerSaving(protocol, SeriesKind::Entry, "Экспериментальная переходная хар-ка"_cp866);
    writeClosingLine(protocol.out(), actionClosingWidth);
    closeSession(protocol, before);
}

void LabActions::readDataFile() {
    const std::optional<std::string> chosen =
        dialogs_.chooseFile({"*.dat", "Чтение из файла"_cp866});
    if (!chosen) return;
    // The qualifier is needed: inside the class the plain name would find this member, not the
    // function that loads a file.
    const platform::Outcome loaded = firno::readDataFile(state_, *chosen);
    if (!loaded.ok()) {
        dialogs_.showError(loaded.message());
        return;
    }
    if (!dialogs_.askExperimentalGraph()) return;
    const std::optional<std::string> name =
        dialogs_.askExperimentalGraphName(defaultExperimentalGraphName());
    if (!name) return;
    const platform::Outcome written = writeExperimentalGraph(state_, *name);
    if (!written.ok()) dialogs_.showError(written.message());
}

void LabActions::modelling(int order) {
    const LabState before = state_;
    ProtocolSession protocol = openProtocolSession();
    // Three texts are kept whatever the order; with order 2 only "2" and "4" are checked and used.
    std::array<std::string, 3> constants = {"2", "4", "6"};
    std::string gain = "1";
    std::string amplitude = "1";
    // Each dialog is asked again until its own values can be used.
    const auto constantsUsable = [&] {
        for (int i = 0; i < order; ++i) {
            if (!wholeNumberIn(constants[i], 1, 100)) {
                dialogs_.showError(timeConstantRefusal());
                return false;
            }
        }
        return true;
    };
    const auto wholeUpTo100 = [&](const std::string& text) {
        if (wholeNumberIn(text, 0, 100)) return true;
        dialogs_.showError("Введите целое число от 0 до 100."_cp866);
        return false;
    };
    const auto sizeUsable = [&] {
        if (!wholeNumberIn(state_.ordinateCountText, 1, maxOrdinates)) {
            dialogs_.showError("Число ординат должно быть целым от 1 до 100"_cp866);
            return false;
        }
        const std::string refusal = sampleIntervalRefusal(state_.sampleIntervalText);
        if (!refusal.empty()) dialogs_.showError(refusal);
        return refusal.empty();
    };
    // Each loop below ends in one of two ways: the dialog was cancelled and accepted is false, or
    // it was confirmed and the values passed. A time constant of "0" fails the 1..100 check, shows
    // the refusal and the dialog is asked again.
    bool accepted = false;
    while ((accepted = dialogs_.askTimeConstants(order, constants)) && !constantsUsable()) {
    }
    // A cancel in the previous dialog skips this one through the leading test. The gain is checked
    // before the amplitude, and the && stops at the first refusal, so one message appears per
    // attempt. Both may be 0.
    while (accepted && (accepted = dialogs_.askGainAndAmplitude(gain, amplitude)) &&
           !(wholeUpTo100(gain) && wholeUpTo100(amplitude))) {
    }
    if (accepted) {
        presetSeriesSizeTexts(state_);
        // This dialog edits the texts of state_ itself, which sizeUsable then reads; that is why
        // the presets are put there first.
        while ((accepted = dialogs_.askModelSeriesSize(order, state_.ordinateCountText,
                                                       state_.sampleIntervalText)) &&
               !sizeUsable()) {
        }
    }
    if (!accepted) {
        closeSession(protocol, before);
        return;
    }
    LagModelRequest request;
    request.order = order;
    for (int i = 0; i < order; ++i) {
        // The texts were already checked against 1..100, so the fallback 0 is not reached. Entries
        // past the order are left as LagModelRequest has them.
        request.timeConstants[i] = wholeNumberIn(constants[i], 0, 100).value_or(0);
    }
    request.gain = numberOf(gain).value_or(0);
    request.amplitude = numberOf(amplitude).value_or(0);
    request.ordinateCountText = state_.ordinateCountText;
    request.sampleIntervalText = state_.sampleIntervalText;
    const platform::Outcome modelled = modelStepResponse(state_, request, protocol.out());
    if (!modelled.ok()) {
        dialogs_.showError(modelled.message());
        closeSession(protocol, before);
        return;
    }
    offerSaving(protocol, SeriesKind::Entry, modelGraphTitle(request));
    writeClosingLine(protocol.out(), actionClosingWidth);
    closeSession(protocol, before);
}

void LabActions::noise(NoiseKind kind) {
    const LabState before = state_;
    ProtocolSession protocol = openProtocolSession();
    std::string variance = "0.01";
    std::string autoregression = "0.5";
    NoiseRequest request;
    request.kind = kind;
    for (;;) {
        if (!dialogs_.askNoise(kind, variance, autoregression)) {
            closeSession(protocol, before);
            return;
        }
        // The coefficient is checked only for the autoregressive kind, and only once the variance
        // has passed, so each round shows one message.
        std::string refusal = varianceRefusal(variance);
        if (refusal.empty() && kind == NoiseKind::Autoregressive) {
            refusal = autoregressionRefusal(autoregression);
        }
        if (refusal.empty()) {
            request.variance = *numberOf(variance);
            // For another kind the coefficient was not checked, so text that is no number becomes
            // 0 here instead of failing.
            request.autoregression = numberOf(autoregression).value_or(0);
            break;
        }
        dialogs_.showError(refusal);
    }
    // A fresh generator is seeded from the clock for each run, so the same request repeated draws
    // a different sequence unless the seeds coincide.
    std::mt19937 generator(machine_.clockSeed());
    const platform::Outcome noised = addNoise(state_, request, generator, protocol.out());
    if (!noised.ok()) {
        dialogs_.showError(noised.message());
        closeSession(protocol, before);
        return;
    }
    memory_.noise = request;
    memory_.smoothing.reset();
    offerSaving(protocol, SeriesKind::Noise, noisyGraphTitle());
    writeClosingLine(protocol.out(), actionClosingWidth);
    closeSession(protocol, before);
}

void LabActions::smoothing(Smoothing smoothing) {
    const LabState before = state_;
    ProtocolSession protocol = openProtocolSession();
    const platform::Outcome smoothed = smoothSeries(state_, smoothing.order, smoothing.window,
                                                    machine_.weightFolder, protocol.out());
    if (!smoothed.ok()) {
        dialogs_.showError(smoothed.message());
        closeSession(protocol, before);
        return;
    }
    memory_.smoothing = smoothing;
    offerSaving(protocol, SeriesKind::Smoothing, smoothedGraphTitle());
    writeClosingLine(protocol.out(), actionClosingWidth);
    closeSession(protocol, before);
}

void LabActions::approximation(ModelKind kind) {
    // Checked before the session opens, so a refusal leaves the protocol untouched.
    if (!state_.dataReady) {
        dialogs_.showWarning(noSourceDataMessage());
        return;
    }
    const LabState before = state_;
    ProtocolSession protocol = openProtocolSession();
    const ResultFileNames presets = defaultResultFileNames();
    ResultFileNames files = presets;
    for (;;) {
        // A cancel means the preset names, not the end of the action. They still have to differ
        // from each other and from the protocol, or the question returns.
        files = dialogs_.askResultFileNames(files).value_or(presets);
        const std::string refusal =
            sharedNameRefusal({files.computedGraph, files.errorGraph, protocol.fileName()});
        if (refusal.empty()) break;
        dialogs_.showError(refusal);
    }
    const ApproximationVerdict run =
        runApproximation(state_, kind, files, protocol.out(), protocol.files());
    // The old result is dropped whatever the outcome, even when the protocol cannot be closed, so
    // the memory holds no approximation older than the last attempt.
    memory_.forgetApproximation();
    // The closing comes before the result is remembered: on failure state_ is back to `before`,
    // and closeSession has already shown the reason.
    if (!closeSession(protocol, before)) return;
    if (run.status == ApproximationStatus::Done) {
        memory_.approximated = state_;
        memory_.kind = kind;
    }
    dialogs_.showWarning(approximationMessage(run));
}

void LabActions::printProtocol() {
    const std::optional<std::string> chosen = dialogs_.chooseFile({"*.txt", "Open a file"});
    if (!chosen) return;
    const std::string name = *chosen;
    const platform::Result<std::vector<std::string>> lines = platform::readTextLines(pathOf(name));
    if (!lines.ok()) {
        dialogs_.showError(lines.message());
        return;
    }
    const std::optional<PrintSettings> settings = dialogs_.askPrintSettings(name);
    if (!settings) return;
    const std::vector<std::string>& text = lines.value();
    // Opened only after the file was read and the settings accepted, so a cancel up to here leaves
    // the printer alone.
    PrinterDevice printer = PrinterDevice::open(pathOf(name));
    const int sheets = sheetCount(static_cast<int>(text.size()), settings->linesPerSheet);
    // Sheets count from 1, and each is confirmed first; declining one ends the printing, not just
    // that sheet.
    for (int sheet = 1; sheet <= sheets && dialogs_.askPrintSheet(sheet); ++sheet) {
        const platform::Outcome printed = printer.printSheet(sheetText(text, *settings, sheet));
        if (!printed.ok()) {
            dialogs_.showError(printed.message());
            break;
        }
        machine_.delay(1000);
    }
    // Reached after a full run, a declined sheet or a failed one, so the printer is closed in each
    // case. The message naming a file appears only if something was printed and it was not
    // spooled.
    const platform::Outcome closed = printer.close();
    if (!closed.ok()) {
        dialogs_.showError(closed.message());
    } else if (!printer.spooled() && printer.printedAny()) {
        dialogs_.showInformation("Принтер не настроен: листы записаны в файл "_cp866 +
                                 shownName(printer.fileName().string()));
    }
}

std::optional<GraphFile> LabActions::chooseGraphToShow() {
    const std::optional<std::string> chosen =
        dialogs_.chooseFile({"*.grf", "Открытие файла"_cp866});
    if (!chosen) return std::nullopt;
    platform::Result<GraphFile> graph = readViewGraph(*chosen);
    if (!graph.ok()) {
        dialogs_.showError(graph.message());
        return std::nullopt;
    }
    dialogs_.showWarning(" После просмотра графика нажмите\r               Enter"_cp866);
    return std::move(graph).value();
}

std::optional<std::vector<ComparedGraph>> LabActions::chooseGraphsToCompare() {
    const std::optional<int> count = dialogs_.askGraphCount();
    // A count outside 1..maxComparedGraphs ends the action without a message, like a cancel.
    if (!count || *count < 1 || *count > maxComparedGraphs) return std::nullopt;
    std::vector<std::string> names;
    // All names are chosen before a file is read. Cancelling the second of three choices therefore
    // gives up the whole comparison, and a file that cannot be shown is reported only after the
    // last choice.
    for (int m = 1; m <= *count; ++m) {
        const std::string title = "Открытие файла "_cp866 + std::to_string(m) + "-го графика"_cp866;
        const std::optional<std::string> chosen = dialogs_.chooseFile({"*.grf", title});
        if (!chosen) return std::nullopt;
        names.push_back(*chosen);
    }
    std::vector<ComparedGraph> graphs;
    for (const std::string& name : names) {
        platform::Result<GraphFile> graph = readViewGraph(name);
        if (!graph.ok()) {
            dialogs_.showError(graph.message());
            return std::nullopt;
        }
        graphs.push_back({graph.value(), comparisonLegend(graph.value(), name)});
    }
    dialogs_.showWarning(" После просмотра графика нажмите\r               Enter"_cp866);
    dialogs_.showInformation("После просмотра графика нажмите Enter"_cp866);
    return graphs;
}

std::optional<std::string> LabActions::chooseProtocolToView() {
    const std::optional<std::string> chosen = dialogs_.chooseFile({"*.txt", "Open file"});
    if (!chosen) return std::nullopt;
    return *chosen;
}

}  // namespace firno
