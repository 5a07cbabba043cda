/*
 * Repeats one model identification on many noisy copies of a record and condenses the results into
 * bands. Each run copies the source record, prepare adds the noise and any smoothing, and identify
 * makes the area fit and, on request, a least-squares fit on the state the areas left. One
 * Collected for each method gathers the values or the refusal, and its bands method turns them
 * into percentiles at the end. The runs share one random generator, so the noise of a run depends
 * on the runs before it.
 */
#include "firno/ident/monte_carlo.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "firno/ident/approximation_run.h"
#include "firno/ident/least_squares.h"
#include "firno/ident/lower_order_parameters.h"
#include "firno/ident/model_response.h"
#include "firno/ident/third_order_parameters.h"
#include "firno/prep/smoothing.h"

namespace firno {

namespace {

// What one record gives one method.
struct Identified {
    bool ok = false;
    // Has a meaning only while ok is false; a success carries Unusable here as a filler.
    RunRefusal reason = RunRefusal::Unusable;
    double S1 = 0, S2 = 0, S3 = 0, tau = 0;
    std::vector<double> timeConstants;  // real ones, largest first; empty for complex roots
    std::vector<double> curve;          // data units
};

// The real time constants −1/root of the denominator, largest first; none when a root is complex.
std::vector<double> timeConstantsOf(double S1, double S2, double S3, int order) {
    // The root of S1·p + 1 is −1/S1, so S1 is the time constant itself and nothing needs solving.
    if (order == 1) return {S1};
    ModelParameters m;
    m.S1 = S1;
    m.S2 = S2;
    m.S3 = S3;
    if (order == 2) {
        solveSecondOrder(m);
    } else {
        solveThirdOrder(m);
    }
    // A complex pair drops the real root of a third-order model as well, so a run can count as
    // identified and still add nothing to T.
    if (m.OM != 0) return {};
    std::vector<double> t;
    for (int i = 0; i < order; ++i) {
        const double root = i == 0 ? m.rootA : (i == 1 ? m.rootB : m.rootC);
        // Written as a negation so that NaN is refused too, along with zero and positive roots.
        if (!(root < 0)) return {};
        t.push_back(-1 / root);
    }
    // Sorting through reverse iterators puts the largest first: roots −0.5, −2 and −0.1 give 2,
    // 0.5 and 10, which become 10, 2, 0.5.
    std::sort(t.rbegin(), t.rend());
    for (double v : t) {
        // A root very near zero passes the sign test, yet its reciprocal can overflow: −1e-310
        // gives infinity.
        if (!std::isfinite(v)) return {};
    }
    return t;
}

struct BothMethods {
    Identified area, leastSquares;
};

// Least squares is tried only after the area method is done, because it takes that run's state;
// when the areas fail, both methods carry the same reason.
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
    // Filled by position, so the order of the fields in Identified must stay in step with this
    // list and the one for least squares.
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
    // These four and `curves` grow together, one entry for each identified run; the T vectors can
    // be shorter.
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
            // Reused for each sample time: it holds the value of every kept curve at time j, so
            // the band is taken point by point and its edges need not be the curve of any single
            // run. Each curve must have at least n values.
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
    // Starts again from the source, so noise or smoothing already present in `ordinates` is not
    // counted twice.
    record.ordinates = state.sourceOrdinates;
    record.dataReady = true;
    return record;
}

// A null generator leaves out the noise but not the smoothing, so the noise-free reference passes
// through the same processing as the runs. A record shorter than the smoothing window stays
// unsmoothed.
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
        // A fractional index into the sorted values: with 200 of them the 5 % point lies at 0.05 ·
        // 199 = 9.95, that is 95 % of the way from index 9 to index 10.
        const double position = p * (values.size() - 1);
        const std::size_t below = static_cast<std::size_t>(std::floor(position));
        // Keeps a single value in range: its position is 0 and index 1 does not exist, so both
        // percentiles equal that value.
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

MonteCarloStudy runMonteCarlo(const LabState& state, const MonteCarloRequest& request,
                              const std::function<bool(int)>& goOn) {
    MonteCarloStudy study;
    study.request = request;
    const LabState source = sourceRecord(state);
    const int n = state.ordinateCount;

    LabState clean = source;
    // Draws nothing from a generator, so the reference has no effect on the noise of the runs.
    prepare(clean, request, nullptr);
    const BothMethods noiseFree = identify(clean, request.kind, request.leastSquares);
    if (noiseFree.area.ok) study.noiseFreeArea = noiseFree.area.curve;
    if (noiseFree.leastSquares.ok) study.noiseFreeLeastSquares = noiseFree.leastSquares.curve;

    std::mt19937 generator(request.seed);
    Collected area, leastSquares;
    // A count of zero or less makes no runs and leaves bands with count 0, while study.request
    // keeps the number asked for.
    const int runs = std::clamp(request.runs, 0, maxMonteCarloRuns);
    for (int run = 1; run <= runs; ++run) {
        // A fresh copy each time; otherwise the noise would pile up from run to run.
        LabState record = source;
        prepare(record, request, &generator);
        const BothMethods result = identify(record, request.kind, request.leastSquares);
        area.add(result.area, run);
        if (request.leastSquares) leastSquares.add(result.leastSquares, run);
        study.done = run;
        // Not asked after the last run, so a study that made all its runs is never marked as
        // stopped.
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
