// The lab actions of the studies of identification: least squares beside the area method, the
// Monte-Carlo study and the view of the model over the data.

#include <charconv>
#include <cmath>
#include <cstdio>

#include "firno/ident/least_squares.h"
#include "firno/ident/model_response.h"
#include "firno/ident/monte_carlo.h"
#include "firno/ident/settling.h"
#include "firno/report/least_squares_section.h"
#include "firno/report/monte_carlo_section.h"
#include "firno/shell/lab_actions.h"
#include "firno/shell/number_fields.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/number_format.h"

namespace firno {

using namespace platform::literals;

namespace {

// Compares the count, the interval and the source ordinates exactly, with no tolerance. Other
// fields, `ordinates` among them, are not looked at, so a difference there alone still counts as
// the same series.
bool sameSeries(const LabState& a, const LabState& b) {
    if (a.ordinateCount != b.ordinateCount || a.sampleInterval != b.sampleInterval) return false;
    for (int i = 0; i < a.ordinateCount; ++i) {
        if (a.sourceOrdinates[i] != b.sourceOrdinates[i]) return false;
    }
    return true;
}

// Gives the shortest form up to six significant digits, so 0.01 is preset in the variance field as
// "0.01" and not with trailing zeros.
std::string shortNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

std::string fixed(double value) { return platform::formatFixed(value, 1, 3); }

// The order decides how many areas are written: order 1 gives S1 alone and ignores s2 and s3, so
// callers may pass 0 for those that do not apply.
std::string areasText(int order, double s1, double s2, double s3) {
    std::string text = "S1=" + fixed(s1);
    if (order >= 2) text += " S2=" + fixed(s2);
    if (order >= 3) text += " S3=" + fixed(s3);
    return text;
}

// Writes the 5 % and 95 % bounds and then the mean in brackets. A band over no runs gives empty
// text, so it drops out of the line it is appended to.
std::string bandText(const std::string& name, const Band& band) {
    if (band.count == 0) return {};
    return "  " + name + " " + fixed(band.p5) + ".." + fixed(band.p95) + " (" + fixed(band.mean) +
           ")";
}

// Appends the areas up to the model's order, and tau only for a kind that searches the delay. The
// title stays even if all the bands are empty.
std::string bandsLine(const std::string& title, const MethodBands& bands, ModelKind kind) {
    const int order = modelOrder(kind);
    std::string line = title + bandText("S1", bands.S1);
    if (order >= 2) line += bandText("S2", bands.S2);
    if (order >= 3) line += bandText("S3", bands.S3);
    if (searchesDelay(kind)) line += bandText("tau", bands.tau);
    return line;
}

// The time constants are real only where all roots are: the runs they are taken over are told
// when they are fewer than the runs identified.
std::string timeConstantsLine(const std::string& title, const MethodBands& bands, int order) {
    std::string line = title;
    for (int i = 0; i < order; ++i) line += bandText("T" + std::to_string(i + 1), bands.T[i]);
    // The count of T1 stands for all the time constants here. With 200 runs identified and 180 of
    // them giving T1, the line ends in "(по 180 из 200)".
    if (bands.T[0].count < bands.identified) {
        line += "  (по "_cp866 + std::to_string(bands.T[0].count) + " из "_cp866 +
                std::to_string(bands.identified) + ")";
    }
    return line;
}

}  // namespace

// Gate of the three study actions: it passes only if the remembered approximation was made on the
// series now in state_. Otherwise the approximation, its fit and its study are dropped together,
// so results of another series cannot be shown later, and the student is warned.
bool LabActions::hasApproximation() {
    if (memory_.approximated && sameSeries(*memory_.approximated, state_)) return true;
    memory_.forgetApproximation();
    dialogs_.showWarning("  Сначала выполните аппроксимацию\r  этой кривой разгона"_cp866);
    return false;
}

// Fits the state saved with the approximation, not state_, and writes the section for each
// outcome, failed ones included. When closeSession returns false the method leaves early, and
// memory_.fit keeps what it held before.
void LabActions::leastSquares() {
    if (!hasApproximation()) return;
    const LabState before = state_;
    ProtocolSession protocol = openProtocolSession();
    const LeastSquaresFit fit = fitLeastSquares(*memory_.approximated, memory_.kind);
    writeLeastSquaresSection(protocol.out(), *memory_.approximated, memory_.kind, fit);
    if (!closeSession(protocol, before)) return;
    // Only a converged fit is remembered. The other outcomes clear an earlier fit as well, so the
    // view over the data then shows the area method alone.
    switch (fit.status) {
        case FitStatus::Converged:
            memory_.fit = fit;
            dialogs_.showWarning("          Расчет закончен    \r  F8 - модель и данные"_cp866);
            break;
        case FitStatus::NotConverged:
            memory_.fit.reset();
            dialogs_.showWarning(
                "  Метод наименьших квадратов не сошелся:\r"
                "  результат метода площадей не изменен"_cp866);
            break;
        case FitStatus::TooFewOrdinates:
            memory_.fit.reset();
            dialogs_.showWarning("  Для уточнения нужно не менее "_cp866 +
                                 std::to_string(leastSquaresMinimumOrdinates(memory_.kind)) +
                                 " ординат:\r  результат метода площадей не изменен"_cp866);
            break;
        case FitStatus::Refused:
            memory_.fit.reset();
            dialogs_.showWarning(
                "  Оценки метода площадей не дают\r  устойчивой модели: уточнение\r"
                "  невозможно"_cp866);
            break;
    }
}

// Asks for the settings until they are valid or the dialog is cancelled, reads the smoothing
// weights if needed, runs the study, writes its section and remembers it. The protocol session is
// opened first, so each way out after that has to pass through closeSession.
void LabActions::monteCarlo() {
    if (!hasApproximation()) return;
    const LabState before = state_;
    ProtocolSession protocol = openProtocolSession();
    MonteCarloRequest request;
    request.kind = memory_.kind;
    // The last noise run supplies the kind and the preset variance; without one, the defaults of
    // NoiseRequest do. The kind is only shown in the dialog's call, and the loop below changes the
    // variance alone.
    request.noise = memory_.noise.value_or(NoiseRequest{});
    std::string variance = shortNumber(request.noise.variance);
    std::string runs = "200", seed, leastSquares = "1";
    // The texts live outside the loop and are passed by reference, so after a refusal the dialog
    // opens again with what they hold then, not with the first presets.
    for (;;) {
        if (!dialogs_.askMonteCarlo(noiseKindText(request.noise.kind), variance, runs, seed,
                                    leastSquares)) {
            closeSession(protocol, before);
            return;
        }
        // Each later check runs only while `refusal` is empty, so one round shows one message, for
        // the first wrong field.
        std::string refusal = varianceRefusal(variance);
        const std::optional<double> count = fieldNumber(runs);
        unsigned long long seedValue = 0;
        // from_chars takes no leading space or sign and stops at the first foreign character.
        // "12a" therefore parses as 12, and the check of `end` below is what refuses it.
        const auto [end, error] =
            std::from_chars(seed.data(), seed.data() + seed.size(), seedValue);
        // The range is tested before the cast, because casting a double outside int's range is
        // undefined. The last comparison refuses fractions: 200.5 becomes 200 and no longer equals
        // itself.
        if (refusal.empty() && !(count && *count >= 1 && *count <= maxMonteCarloRuns &&
                                 *count == static_cast<int>(*count))) {
            refusal = "Число повторений должно быть целым от 1 до 1000"_cp866;
        }
        // An empty seed is allowed, though from_chars reports an error for it, hence the test for
        // empty first. The bound is the largest 32-bit unsigned value, so the later cast to
        // uint32_t loses nothing.
        if (refusal.empty() && !seed.empty() &&
            (error != std::errc() || end != seed.data() + seed.size() ||
             seedValue > 4294967295ULL)) {
            refusal = "Начальное число должно быть целым от 0 до 4294967295"_cp866;
        }
        if (refusal.empty() && leastSquares != "0" && leastSquares != "1") {
            refusal = "Введите 1 (и методом наименьших квадратов) или 0"_cp866;
        }
        if (refusal.empty()) {
            // Dereferencing here relies on varianceRefusal returning empty only for text that
            // fieldNumber can read.
            request.noise.variance = *fieldNumber(variance);
            request.runs = static_cast<int>(*count);
            // An empty field takes the seed from the machine's clock, so repeating such a study
            // exactly needs the seed that was used, not the empty field.
            request.seed =
                seed.empty() ? machine_.clockSeed() : static_cast<std::uint32_t>(seedValue);
            request.leastSquares = leastSquares == "1";
            break;
        }
        dialogs_.showError(refusal);
    }
    // A remembered smoothing becomes a step of the request with its weights already loaded. The
    // file is read before the runs start, so an unreadable one ends the action without a study,
    // and an earlier study stays in memory.
    if (memory_.smoothing) {
        const Smoothing& s = *memory_.smoothing;
        platform::Result<WeightFile> weights =
            readWeightFile(machine_.weightFolder, s.window, s.order);
        if (!weights.ok()) {
            dialogs_.showError(weights.message());
            closeSession(protocol, before);
            return;
        }
        request.smoothing = SmoothingStep{s.order, s.window, weights.value()};
    }
    // The callback hands the answer of showProgress back to the study after telling it how many
    // runs are done. The number done is therefore kept apart from the number asked for, and the
    // summary prints both.
    MonteCarloStudy study = runMonteCarlo(state_, request, [this, &request](int done) {
        return dialogs_.showProgress(done, request.runs);
    });
    writeMonteCarloSection(protocol.out(), state_, study);
    // On false the new study is dropped and memory_.study stays as it was.
    if (!closeSession(protocol, before)) return;
    std::string summary = "  Выполнено "_cp866 + std::to_string(study.done) + " из "_cp866 +
                          std::to_string(request.runs) + ", отказов "_cp866 +
                          std::to_string(study.area.refused.size());
    if (request.leastSquares) {
        summary += ", МНК "_cp866 + std::to_string(study.leastSquares.refused.size());
    }
    summary += "\r";
    summary += "  S1 " + fixed(study.area.S1.p5) + ".." + fixed(study.area.S1.p95);
    // The least-squares range is added only if at least one run gave an S1; percentiles over no
    // runs would mean nothing.
    if (request.leastSquares && study.leastSquares.S1.count > 0) {
        summary += ", МНК "_cp866 + fixed(study.leastSquares.S1.p5) + ".." +
                   fixed(study.leastSquares.S1.p95);
    }
    summary += "\r  Полосы - в протоколе и по F8"_cp866;
    // The move comes after the last reading of `study`, since its contents must not be relied on
    // afterwards.
    memory_.study = std::move(study);
    dialogs_.showWarning(summary);
}

// Warns through hasApproximation when there is nothing to show; modelOverDataOf makes the same
// comparison silently and leaves the memory untouched.
std::optional<ModelOverData> LabActions::modelOverData() {
    if (!hasApproximation()) return std::nullopt;
    return modelOverDataOf(memory_, state_);
}

// Gathers the curves and the lines of notes from the remembered approximation, then adds the fit
// and the study if they are there. `state` serves only to check that the series is the same; the
// figures come from the saved copy.
std::optional<ModelOverData> modelOverDataOf(const StudyMemory& memory, const LabState& state) {
    if (!memory.approximated || !sameSeries(*memory.approximated, state)) return std::nullopt;
    const LabState& s = *memory.approximated;
    const ModelKind kind = memory.kind;
    const int order = modelOrder(kind);
    ModelOverData view;
    view.sampleInterval = s.sampleInterval;
    view.record.assign(s.ordinates.begin(), s.ordinates.begin() + s.ordinateCount);
    view.areaModel = inDataUnits(s, s.computedOrdinates);
    // The figures in the data's units, as drawn: the gain and the errors of the standardised
    // record scaled by its rise (the protocol keeps them standardised).
    const double rise = s.ordinates[s.ordinateCount - 1] - s.ordinates[0];
    // The area method's K is the rise itself, while the fit below multiplies the rise by its own
    // gain: a rise of 50 and a gain of 1.02 give K=51.
    std::string areaLine = "Метод площадей: K="_cp866 + fixed(rise) + " " +
                           areasText(order, s.model.S1, s.model.S2, s.model.S3);
    if (searchesDelay(kind)) areaLine += " tau=" + fixed(s.model.tau);
    // The absolute value keeps the error positive on a falling curve: a rise of -40 and a
    // standardised error of 0.05 show 2.
    areaLine += "  макс. ошибка "_cp866 + fixed(std::abs(rise) * s.errors.maxAbsError);
    view.notes.push_back(areaLine);
    if (memory.fit) {
        const LeastSquaresFit& fit = *memory.fit;
        view.leastSquares = inDataUnits(s, fit.computedOrdinates);
        std::string line = "Наим. квадраты: K="_cp866 + fixed(rise * fit.model.gain) + " " +
                           areasText(order, fit.model.S1, fit.model.S2, fit.model.S3);
        if (searchesDelay(kind)) line += " tau=" + fixed(fit.model.tau);
        line += "  макс. ошибка "_cp866 + fixed(std::abs(rise) * fit.maxAbsError);
        view.notes.push_back(line);
    }
    // Three cases: an unusable check adds no note, an unsettled curve adds two, a settled one adds
    // one. lastChange is a fraction, so 0.034 is shown as 3.4 %.
    const SettlingCheck settling = checkSettling(s);
    if (settling.usable && !settling.settled) {
        view.notes.push_back(
            "Кривая не установилась: за последние 10 % записи изменилась на "_cp866 +
            platform::formatFixed(100 * settling.lastChange, 1, 2) + " %");
        // Order 2 is passed whatever the model's order, so these notes give S1 and S2 even for a
        // first-order or third-order model.
        view.notes.push_back("  Укороченная на 10 %: "_cp866 +
                             areasText(2, settling.cutBy10.S1, settling.cutBy10.S2, 0) +
                             "   на 20 %: "_cp866 +
                             areasText(2, settling.cutBy20.S1, settling.cutBy20.S2, 0));
    } else if (settling.usable) {
        view.notes.push_back(
            "Кривая установилась (за последние 10 % записи - не более 0.1 %)"_cp866);
    }
    if (memory.study) {
        const MonteCarloStudy& study = *memory.study;
        // The least-squares band is drawn only if it was asked for and has a curve; otherwise the
        // area method's band is. The bounds, the noise-free curve and the method named in the
        // header all follow this one choice and must stay together.
        const bool ls = study.request.leastSquares && !study.leastSquares.curveLow.empty();
        const MethodBands& drawn = ls ? study.leastSquares : study.area;
        view.bandLow = drawn.curveLow;
        view.bandHigh = drawn.curveHigh;
        view.noiseFree = ls ? study.noiseFreeLeastSquares : study.noiseFreeArea;
        std::string header = "Монте-Карло: реализаций "_cp866 + std::to_string(study.done) +
                             ", отказов "_cp866 + std::to_string(study.area.refused.size());
        if (study.request.leastSquares) {
            header += ", МНК "_cp866 + std::to_string(study.leastSquares.refused.size());
        }
        header += ";  5-95 % (среднее), полоса - "_cp866 +
                  (ls ? std::string("МНК"_cp866) : std::string("м. площадей"_cp866));
        view.notes.push_back(header);
        view.notes.push_back(bandsLine("  площади:"_cp866, study.area, kind));
        if (study.request.leastSquares) {
            view.notes.push_back(bandsLine("  МНК:    "_cp866, study.leastSquares, kind));
        }
        // Time constants come from the area method if any of its runs gave them, otherwise from
        // least squares, so at most one such line is added. A first-order model gets none.
        const MethodBands& withTimes = study.area.T[0].count > 0 ? study.area : study.leastSquares;
        if (order >= 2 && withTimes.T[0].count > 0) {
            // `withTimes` refers to one of the two members and is no copy, so comparing addresses
            // tells which method the title must name.
            const bool area = &withTimes == &study.area;
            view.notes.push_back(timeConstantsLine(
                area ? std::string("  площади:"_cp866) : std::string("  МНК:    "_cp866), withTimes,
                order));
        }
    }
    view.notes.push_back("Enter - выход"_cp866);
    return view;
}

}  // namespace firno
