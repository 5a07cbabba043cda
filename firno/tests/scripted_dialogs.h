/*
 * Runs a queue of prepared strings through the dialog interface, so that an action can be driven
 * and then judged by what it asked and said. Each question goes through `next`, which logs it and
 * takes the front answer; the override then turns that string into its own result or writes it
 * into the caller's strings through `fill`. Messages take no answer but enter the same log, which
 * therefore keeps the true order of questions and messages. Answers have to be queued before the
 * action asks for them.
 */
#pragma once
// Lab dialogs answered from a list, for running the lab actions without a screen. Each question
// takes the next answer (UTF-8; a file name as the system's bytes); "=" accepts what the dialog
// shows, a cancelling button's text cancels, and "a|b" fills a dialog of two or three fields. Every
// question and message is logged in UTF-8.

#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "firno/shell/lab_dialogs.h"
#include "platform/text/cp866.h"

namespace firno::testing {

class ScriptedDialogs : public LabDialogs {
public:
    explicit ScriptedDialogs(std::vector<std::string> answers = {})
        : answers_(answers.begin(), answers.end()) {}

    // Adds behind the answers not yet taken, so one object can serve several actions in a row.
    void answer(std::vector<std::string> answers) {
        answers_.insert(answers_.end(), answers.begin(), answers.end());
    }
    const std::vector<std::string>& log() const { return log_; }
    // A value above 0 after the action means that it asked fewer questions than were scripted.
    std::size_t answersLeft() const { return answers_.size(); }
    // The messages shown, in order, as "error: ...", "warning: ...", "information: ...".
    std::vector<std::string> messages() const {
        std::vector<std::string> shown;
        for (const std::string& entry : log_) {
            // Messages are told from questions by the prefix that `logMessage` writes, so a new
            // question text must not begin with one of these words.
            if (entry.starts_with("error:") || entry.starts_with("warning:") ||
                entry.starts_with("information:")) {
                shown.push_back(entry);
            }
        }
        return shown;
    }

    void showError(std::string_view message) override { logMessage("error", message); }
    void showWarning(std::string_view message) override { logMessage("warning", message); }
    void showInformation(std::string_view message) override { logMessage("information", message); }

    // The answer is returned byte for byte, without conversion to CP866. "=" has no special
    // meaning here and would be taken as a file name.
    std::optional<std::string> chooseFile(const FileOpenRequest& request) override {
        const std::string a = next("open " + request.wildcard + " " + utf8(request.title));
        if (a == "Cancel") return std::nullopt;
        return a;
    }
    // Only "Да" means yes; every other answer, "=" included, counts as no. The other yes-or-no
    // questions work alike, with "Печать" as the accepting word for a print sheet.
    bool askRenewProtocol() override { return next("renew protocol") == "Да"; }
    std::optional<std::string> askProtocolFileName(const std::string& preset) override {
        return edited(next("protocol name"), preset, "Выход");
    }
    bool askSaveSeries() override { return next("save series") == "Да"; }
    std::optional<SeriesFileNames> askSeriesFileNames(const SeriesFileNames& presets) override {
        const std::string a = next("series names");
        if (a == "Отмена") return std::nullopt;
        if (a == "=") return presets;
        const std::vector<std::string> f = fields(a);
        // The answer "a|b" yields {b, a}. Both fields are required, since `at` throws when the bar
        // is left out.
        return SeriesFileNames{f.at(1), f.at(0)};  // the graph's field first
    }
    bool askExperimentalGraph() override { return next("experimental graph") == "Да"; }
    std::optional<std::string> askExperimentalGraphName(const std::string& preset) override {
        return edited(next("experimental graph name"), preset, "Cancel");
    }
    // The order of the pointers fixes the order of the fields: "0.5|20" sets `dt` to 0.5 and `n`
    // to 20. `askModelSeriesSize` takes them the other way round, as "20|0.5".
    bool askSeriesSize(std::string& dt, std::string& n) override {
        return fill(next("series size"), {&dt, &n});
    }
    bool askOrdinate(int index, std::string& text) override {
        return fill(next("ordinate " + std::to_string(index)), {&text});
    }
    // The third text is a target only for order 3; for other orders it stays untouched and a third
    // field in the answer is ignored.
    bool askTimeConstants(int order, std::array<std::string, 3>& texts) override {
        std::vector<std::string*> targets = {&texts[0], &texts[1]};
        if (order == 3) targets.push_back(&texts[2]);
        return fill(next("time constants"), targets);
    }
    bool askGainAndAmplitude(std::string& gain, std::string& amplitude) override {
        return fill(next("gain and amplitude"), {&gain, &amplitude});
    }
    bool askModelSeriesSize(int, std::string& n, std::string& dt) override {
        return fill(next("model series size"), {&n, &dt});
    }
    // The autoregression text can be changed only for autoregressive noise, so a second field has
    // no effect for the other kinds.
    bool askNoise(NoiseKind kind, std::string& variance, std::string& autoregression) override {
        std::vector<std::string*> targets = {&variance};
        if (kind == NoiseKind::Autoregressive) targets.push_back(&autoregression);
        return fill(next("noise"), targets);
    }
    std::optional<ResultFileNames> askResultFileNames(const ResultFileNames& presets) override {
        const std::string a = next("result names");
        if (a == "Выход") return std::nullopt;
        if (a == "=") return presets;
        const std::vector<std::string> f = fields(a);
        return ResultFileNames{f.at(0), f.at(1)};
    }
    // Any answer but "Нет" must start with a number, because `std::stoi` throws otherwise; "=" is
    // not accepted here.
    std::optional<int> askGraphCount() override {
        const std::string a = next("graph count");
        if (a == "Нет") return std::nullopt;
        return std::stoi(a);
    }
    // "=" gives default settings, as the request carries no presets. Otherwise three whole numbers
    // are needed, as in "1|2|3".
    std::optional<PrintSettings> askPrintSettings(const std::string& fileName) override {
        const std::string a = next("print settings " + fileName);
        if (a == "Cancel") return std::nullopt;
        if (a == "=") return PrintSettings{};
        const std::vector<std::string> f = fields(a);
        return PrintSettings{std::stoi(f.at(0)), std::stoi(f.at(1)), std::stoi(f.at(2))};
    }
    bool askPrintSheet(int sheet) override {
        return next("print sheet " + std::to_string(sheet)) == "Печать";
    }
    bool askMonteCarlo(const std::string& noiseName, std::string& variance, std::string& runs,
                       std::string& seed, std::string& leastSquares) override {
        // The fields follow the order of the parameters. A shorter answer such as "0.01|50" sets
        // the variance and the runs and keeps the presets of the other two.
        return fill(next("monte carlo " + utf8(noiseName)),
                    {&variance, &runs, &seed, &leastSquares});
    }
    // Esc is pressed once `stopAfter` runs are done (0: never).
    bool showProgress(int done, int) override {
        ++progressLines_;
        // Returning false asks for a stop. With `stopAfter_` at 3, the calls with 1 and 2 runs
        // done return true and the one with 3 returns false.
        return stopAfter_ == 0 || done < stopAfter_;
    }
    void stopAfter(int runs) { stopAfter_ = runs; }
    int progressLines() const { return progressLines_; }

private:
    static std::string utf8(std::string_view cp866) { return platform::cp866ToUtf8(cp866); }
    static std::string cp866(std::string_view utf8) { return platform::utf8ToCp866(utf8); }
    // Cuts at each bar and keeps empty parts: "a||b" gives "a", "" and "b". The result has at
    // least one field, since the rest after the last bar is added even when empty.
    static std::vector<std::string> fields(const std::string& answer) {
        std::vector<std::string> parts;
        std::size_t start = 0;
        for (std::size_t bar; (bar = answer.find('|', start)) != std::string::npos;) {
            parts.push_back(answer.substr(start, bar - start));
            start = bar + 1;
        }
        parts.push_back(answer.substr(start));
        return parts;
    }

    // Each CR becomes a bar, so a message of several lines stays one readable log entry.
    void logMessage(const char* kind, std::string_view message) {
        std::string text = utf8(message);
        for (char& c : text) {
            if (c == '\r') c = '|';
        }
        log_.push_back(std::string(kind) + ": " + text);
    }
    // The question is logged before the queue is checked, so the log also shows the one that found
    // no answer. `ADD_FAILURE` marks the test as failed but lets it go on, so a value still has to
    // be returned.
    std::string next(const std::string& question) {
        log_.push_back(question);
        if (answers_.empty()) {
            ADD_FAILURE() << "no answer left for: " << question;
            return "Cancel";
        }
        std::string a = answers_.front();
        answers_.pop_front();
        return a;
    }
    // The cancelling word differs between dialogs, so the caller passes its own. Other text is
    // returned unconverted.
    std::optional<std::string> edited(const std::string& a, const std::string& preset,
                                      const std::string& cancel) {
        if (a == cancel) return std::nullopt;
        if (a == "=") return preset;
        return a;
    }
    // "Нет" and "Cancel" cancel; "=" keeps the presets.
    bool fill(const std::string& a, const std::vector<std::string*>& targets) {
        if (a == "Нет" || a == "Cancel") return false;
        if (a == "=") return true;
        const std::vector<std::string> f = fields(a);
        // Stops at the shorter of the two lists. "5" leaves a second target at its preset, while
        // "5|" sets it to an empty string. Values are converted to CP866, unlike the file names.
        for (std::size_t i = 0; i < targets.size() && i < f.size(); ++i) *targets[i] = cp866(f[i]);
        return true;
    }

    std::deque<std::string> answers_;
    std::vector<std::string> log_;
    int stopAfter_ = 0;
    int progressLines_ = 0;
};

}  // namespace firno::testing
