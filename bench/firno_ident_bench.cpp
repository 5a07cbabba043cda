// One approximation with its least-squares refinement, and Monte-Carlo studies of M = 1000
// records, on the step response of 1/((2p+1)(p+1)) with N = 100, Δt = 0.2. The goals: the
// approximation with least squares under 1 ms, the study of 1000 records under 1 s.
//   build/bench/firno_ident_bench
// The peer, scipy.optimize.least_squares on the same model, records and start values, runs beside
// it in bench/scipy_side_by_side.py.
#include <benchmark/benchmark.h>

#include <cmath>
#include <sstream>

#include "firno/ident/approximation_run.h"
#include "firno/ident/least_squares.h"
#include "firno/ident/monte_carlo.h"
#include "firno/report/approximation_steps.h"
#include "firno/report/result_graphs.h"

namespace {

using namespace firno;

// With `disturbance`, a fixed pseudo-random error of that size on every ordinate after the first
// (an exact record of the 2nd order drives a 3rd-order fit to the edge S3 -> 0, which least
// squares approaches only step by step).
LabState plantRecord(double delay = 0, double disturbance = 0) {
    LabState state;
    state.ordinateCount = 100;
    state.sampleInterval = 0.2;
    for (int i = 0; i < state.ordinateCount; ++i) {
        const double t = i * state.sampleInterval - delay;
        const double y = (t <= 0 ? 0 : 1 - 2 * std::exp(-t / 2) + std::exp(-t)) +
                         (i > 0 ? disturbance * std::sin(12.9898 * i + 78.233 * i * i) : 0);
        state.sourceOrdinates[i] = state.ordinates[i] = y;
    }
    state.dataReady = true;
    return state;
}

void approximationWithLeastSquares(benchmark::State& bench, ModelKind kind, double delay,
                                   double disturbance) {
    const LabState record = plantRecord(delay, disturbance);
    for (auto _ : bench) {
        const ApproximationRun run = identifyByAreas(record, kind);
        const LeastSquaresFit fit = fitLeastSquares(run.state, kind);
        benchmark::DoNotOptimize(fit.model.S1);
        if (fit.status != FitStatus::Converged)
            bench.SkipWithError("least squares did not converge");
    }
}
BENCHMARK_CAPTURE(approximationWithLeastSquares, secondOrder, ModelKind::SecondOrder, 0.0, 0.0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(approximationWithLeastSquares, secondOrderWithDelay,
                  ModelKind::SecondOrderWithDelay, 0.6, 0.0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(approximationWithLeastSquares, thirdOrderWithDelay,
                  ModelKind::ThirdOrderWithDelay, 0.6, 0.003)
    ->Unit(benchmark::kMicrosecond);

// The approximation as the program runs it: with its protocol section and graph files as text.
void approximationWithItsText(benchmark::State& bench) {
    const LabState record = plantRecord();
    for (auto _ : bench) {
        const ApproximationRun run =
            computeApproximation(record, ModelKind::SecondOrder, ResultFileNames{});
        std::ostringstream section;
        writeApproximationSteps(section, run);
        benchmark::DoNotOptimize(section.tellp());
        benchmark::DoNotOptimize(resultGraphs(run).size());
    }
}
BENCHMARK(approximationWithItsText)->Unit(benchmark::kMicrosecond);

void monteCarlo(benchmark::State& bench, bool leastSquares) {
    const LabState record = plantRecord();
    MonteCarloRequest request;
    request.kind = ModelKind::SecondOrder;
    request.runs = 1000;
    request.noise.variance = 1e-4;
    request.seed = 1;
    request.leastSquares = leastSquares;
    for (auto _ : bench) {
        const MonteCarloStudy study = runMonteCarlo(record, request);
        benchmark::DoNotOptimize(study.area.S1.p5);
    }
}
BENCHMARK_CAPTURE(monteCarlo, areaMethod, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(monteCarlo, withLeastSquares, true)->Unit(benchmark::kMillisecond);

}  // namespace
