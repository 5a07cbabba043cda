#include "firno/ident/monte_carlo.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>

#include "firno/ident/approximation_run.h"
#include "firno/ident/least_squares.h"
#include "firno/ident/lower_order_parameters.h"
#include "firno/ident/model_response.h"
#include "firno/ident/third_order_parameters.h"
#include "firno/lab/protocol.h"
#include "firno/prep/smoothing.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/number_format.h"
#include "platform/text/text_lines.h"

namespace firno {

using namespace platform::literals;

namespace {

// What one record gives one method.
struct Identified {
    bool ok = false;
    RunRefusal reason = RunRefusal::Unusable;
    double S1 = 0, S2 = 0, S3 = 0, tau = 0;
    std::vector<double> timeConstants;  // real ones, largest first; empty for complex roots
    std::vector<double> curve;          // data units
};

// The real time constants −1/root of the denominator, largest first; none when a root is complex.
std::vector<double> timeConstantsOf(double S1, double S2, double S3, int order) {
    if (order == 1) return {S1};
    ModelParameters m;
    m.S1 = S1;
    m.S2 = S2;
    m.S3 = S3;
    std::ostringstream ignored;
    if (order == 2) {
        computeSecondOrderParameters(m, ignored);
    } else {
        computeThirdOrderParameters(m, ignored);
    }
    if (m.OM != 0) return {};
    std::vector<double> t;
    for (int i = 0; i < order; ++i) {
        const double root = i == 0 ? m.rootA : (i == 1 ? m.rootB : m.rootC);
        if (!(root < 0)) return {};
        t.push_back(-1 / root);
    }
    std::sort(t.rbegin(), t.rend());
    for (double v : t) {
        if (!std::isfinite(v)) return {};
    }
    return t;
}

struct BothMethods {
    Identified area, leastSquares;
};

BothMethods identify(const LabState& record, ModelKind kind, bool leastSquares) {
    BothMethods result;
    const ApproximationRun run = identifyByAreas(record, kind);
    const int order = modelOrder(kind);
    if (run.outcome.status != ApproximationStatus::Done) {
        result.area.reason = run.outcome.status == ApproximationStatus::Inadmissible
                                 ? RunRefusal::Inadmissible
                                 : RunRefusal::Unusable;
        result.leastSquares.reason = result.area.reason;
        return result;
    }
    const ModelParameters& m = run.state.model;
    result.area = {true, RunRefusal::Unusable, m.S1, m.S2, m.S3, m.tau, {}, {}};
    result.area.timeConstants = timeConstantsOf(m.S1, m.S2, m.S3, order);
    result.area.curve = inDataUnits(run.state, run.state.computedOrdinates);
    if (!leastSquares) return result;
    const LeastSquaresFit fit = fitLeastSquares(run.state, kind);
    if (fit.status != FitStatus::Converged) {
        result.leastSquares.reason = fit.status == FitStatus::Refused ? RunRefusal::NoStableStart
                                     : fit.status == FitStatus::TooFewOrdinates
                                         ? RunRefusal::TooFewOrdinates
                                         : RunRefusal::NotConverged;
        return result;
    }
    const LagModel& f = fit.model;
    result.leastSquares = {true, RunRefusal::Unusable, f.S1, f.S2, f.S3, f.tau, {}, {}};
    result.leastSquares.timeConstants = timeConstantsOf(f.S1, f.S2, f.S3, order);
    result.leastSquares.curve = inDataUnits(run.state, fit.computedOrdinates);
    return result;
}

// The values of one method over the runs.
struct Collected {
    std::vector<double> S1, S2, S3, tau;
    std::array<std::vector<double>, 3> T;
    std::vector<std::vector<double>> curves;
    std::vector<RefusedRun> refused;

    void add(const Identified& r, int run) {
        if (!r.ok) {
            refused.push_back({run, r.reason});
            return;
        }
        S1.push_back(r.S1);
        S2.push_back(r.S2);
        S3.push_back(r.S3);
        tau.push_back(r.tau);
        for (std::size_t i = 0; i < r.timeConstants.size() && i < 3; ++i) {
            T[i].push_back(r.timeConstants[i]);
        }
        curves.push_back(r.curve);
    }

    MethodBands bands(int n) const {
        MethodBands b;
        b.identified = static_cast<int>(S1.size());
        b.S1 = bandOf(S1);
        b.S2 = bandOf(S2);
        b.S3 = bandOf(S3);
        b.tau = bandOf(tau);
        for (int i = 0; i < 3; ++i) b.T[i] = bandOf(T[i]);
        b.refused = refused;
        if (!curves.empty()) {
            b.curveLow.resize(n);
            b.curveHigh.resize(n);
            std::vector<double> at(curves.size());
            for (int j = 0; j < n; ++j) {
                for (std::size_t r = 0; r < curves.size(); ++r) at[r] = curves[r][j];
                const Band band = bandOf(at);
                b.curveLow[j] = band.p5;
                b.curveHigh[j] = band.p95;
            }
        }
        return b;
    }
};

// The record a run starts from, before its noise: the source ordinates.
LabState sourceRecord(const LabState& state) {
    LabState record = state;
    record.ordinates = state.sourceOrdinates;
    record.dataReady = true;
    return record;
}

void prepare(LabState& record, const MonteCarloRequest& request, std::mt19937* generator) {
    if (generator) {
        applyNoise(record.ordinates, record.workOrdinates, record.ordinateCount, request.noise,
                   *generator);
    }
    if (request.smoothing && record.ordinateCount >= request.smoothing->window) {
        record.ordinates =
            smoothedOrdinates(record.ordinates, record.ordinateCount, request.smoothing->weights,
                              request.smoothing->order, request.smoothing->window);
    }
}

}  // namespace

Band bandOf(std::vector<double> values) {
    Band band;
    band.count = static_cast<int>(values.size());
    if (values.empty()) return band;
    std::sort(values.begin(), values.end());
    const auto at = [&values](double p) {
        const double position = p * (values.size() - 1);
        const std::size_t below = static_cast<std::size_t>(std::floor(position));
        const std::size_t above = std::min(below + 1, values.size() - 1);
        return values[below] + (position - below) * (values[above] - values[below]);
    };
    band.p5 = at(0.05);
    band.p95 = at(0.95);
    // Taken from the first value, so that equal values give exactly that value.
    double sum = 0;
    for (double v : values) sum += v - values.front();
    band.mean = values.front() + sum / values.size();
    return band;
}

std::string refusalText(RunRefusal reason) {
    switch (reason) {
        case RunRefusal::Unusable: return "кривую нельзя стандартизировать"_cp866;
        case RunRefusal::Inadmissible: return "площади не дают модели"_cp866;
        case RunRefusal::NoStableStart: return "нет устойчивого начального приближения"_cp866;
        case RunRefusal::NotConverged: return "итерации не сошлись"_cp866;
        case RunRefusal::TooFewOrdinates: return "мало ординат для уточнения"_cp866;
    }
    return {};
}

MonteCarloStudy runMonteCarlo(const LabState& state, const MonteCarloRequest& request,
                              const std::function<bool(int)>& goOn) {
    MonteCarloStudy study;
    study.request = request;
    const LabState source = sourceRecord(state);
    const int n = state.ordinateCount;

    LabState clean = source;
    prepare(clean, request, nullptr);
    const BothMethods noiseFree = identify(clean, request.kind, request.leastSquares);
    if (noiseFree.area.ok) study.noiseFreeArea = noiseFree.area.curve;
    if (noiseFree.leastSquares.ok) study.noiseFreeLeastSquares = noiseFree.leastSquares.curve;

    std::mt19937 generator(request.seed);
    Collected area, leastSquares;
    const int runs = std::clamp(request.runs, 0, maxMonteCarloRuns);
    for (int run = 1; run <= runs; ++run) {
        LabState record = source;
        prepare(record, request, &generator);
        const BothMethods result = identify(record, request.kind, request.leastSquares);
        area.add(result.area, run);
        if (request.leastSquares) leastSquares.add(result.leastSquares, run);
        study.done = run;
        if (goOn && run < runs && !goOn(run)) {
            study.stopped = true;
            break;
        }
    }
    study.area = area.bands(n);
    if (request.leastSquares) study.leastSquares = leastSquares.bands(n);
    return study;
}

}  // namespace firno

namespace firno {

namespace {

void writeBandRow(std::ostream& out, std::string name, const Band& band, int identified) {
    if (band.count == 0) return;
    name.resize(8, ' ');
    std::string line = "    " + name + platform::formatFixed(band.p5, 12, 4) +
                       platform::formatFixed(band.mean, 12, 4) +
                       platform::formatFixed(band.p95, 12, 4);
    if (band.count != identified) {
        line += "  (по "_cp866 + std::to_string(band.count) + ")";
    }
    platform::writeLine(out, line);
}

void writeRefusals(std::ostream& out, const std::vector<RefusedRun>& refused) {
    platform::writeLine(out, "    Отказов: "_cp866 + std::to_string(refused.size()));
    // Each reason with the runs it refused, ten numbers a line.
    for (RunRefusal reason :
         {RunRefusal::Unusable, RunRefusal::Inadmissible, RunRefusal::NoStableStart,
          RunRefusal::NotConverged, RunRefusal::TooFewOrdinates}) {
        std::vector<int> runs;
        for (const RefusedRun& r : refused) {
            if (r.reason == reason) runs.push_back(r.run);
        }
        if (runs.empty()) continue;
        platform::writeLine(out, "    "_cp866 + refusalText(reason) + ": "_cp866 +
                                     std::to_string(runs.size()) + ", реализации:"_cp866);
        std::string line;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            line += " " + std::to_string(runs[i]);
            if (i % 10 == 9 || i + 1 == runs.size()) {
                platform::writeLine(out, "     " + line);
                line.clear();
            }
        }
    }
}

void writeMethod(std::ostream& out, std::string_view title, const MethodBands& bands,
                 const MonteCarloStudy& study) {
    const int order = modelOrder(study.request.kind);
    platform::writeLine(out, "  "_cp866 + std::string(title) + " (реализаций с моделью: "_cp866 +
                                 std::to_string(bands.identified) + " из "_cp866 +
                                 std::to_string(study.done) + "):");
    platform::writeLine(out, "    Величина       5 %       Среднее        95 %"_cp866);
    writeBandRow(out, "S1", bands.S1, bands.identified);
    if (order >= 2) writeBandRow(out, "S2", bands.S2, bands.identified);
    if (order >= 3) writeBandRow(out, "S3", bands.S3, bands.identified);
    for (int i = 0; i < order; ++i) {
        writeBandRow(out, "T" + std::to_string(i + 1), bands.T[i], bands.identified);
    }
    if (searchesDelay(study.request.kind)) writeBandRow(out, "tau", bands.tau, bands.identified);
    writeRefusals(out, bands.refused);
}

}  // namespace

void writeMonteCarloSection(std::ostream& out, const LabState& state,
                            const MonteCarloStudy& study) {
    const MonteCarloRequest& r = study.request;
    platform::writeLine(out);
    platform::writeLine(out, "  СТАТИСТИЧЕСКИЕ ИСПЫТАНИЯ (МЕТОД МОНТЕ-КАРЛО) :"_cp866);
    platform::writeLine(out);
    platform::writeLine(out, "  Исходные данные находятся в файле : "_cp866 + state.dataFileName);
    platform::writeLine(out, modelKindLine(r.kind));
    platform::writeLine(out, "  Характер шума - "_cp866 + noiseKindText(r.noise.kind));
    platform::writeLine(out, "  Дисперсия шума                    :"_cp866 +
                                 platform::formatFixed(r.noise.variance, 7, 4));
    if (r.noise.kind == NoiseKind::Autoregressive) {
        platform::writeLine(out, "  Коэффициент авторегрессии         :"_cp866 +
                                     platform::formatFixed(r.noise.autoregression, 7, 4));
    }
    if (r.smoothing) {
        platform::writeLine(out,
                            "  Сглаживание полиномом "_cp866 + std::to_string(r.smoothing->order) +
                                "-го порядка с N = "_cp866 + std::to_string(r.smoothing->window));
    }
    platform::writeLine(out,
                        "  Начальное число генератора        : "_cp866 + std::to_string(r.seed));
    std::string runs = "  Реализаций: задано "_cp866 + std::to_string(r.runs) +
                       ", выполнено "_cp866 + std::to_string(study.done);
    if (study.stopped) runs += " (прервано)"_cp866;
    platform::writeLine(out, runs);
    platform::writeLine(out);
    platform::writeLine(out, "  Полосы 5 % - 95 % и средние значения"_cp866);
    writeMethod(out, "Метод площадей"_cp866, study.area, study);
    if (r.leastSquares)
        writeMethod(out, "Метод наименьших квадратов"_cp866, study.leastSquares, study);
    if (study.noiseFreeArea.empty()) {
        platform::writeLine(out, "  Кривая без шума не дает модели"_cp866);
    }
    writeClosingLine(out, approximationClosingWidth);
}

}  // namespace firno
