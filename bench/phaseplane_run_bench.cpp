// A relay run and a time-optimal run over 100 s of process time on the program's default
// frames, and a time-optimal run of a fast unstable plant, without a screen: the time per run, and
// the evaluations of the closed form per pixel the pens moved (counters evalsPerPhasePixel,
// evalsPerPixel for both pens).
//   build/bench/phaseplane_run_bench
#include <benchmark/benchmark.h>

#include "phaseplane/sim/optimal_run.h"
#include "phaseplane/sim/pixel_pen.h"
#include "phaseplane/sim/relay_run.h"
#include "phaseplane/switching/switching_source.h"

namespace {

using namespace phaseplane;

PixelPenView defaultView() {
    return PixelPenView(frameGeometry(20, 10, 620, 319, -10, 10, -10, 10),
                        frameGeometry(20, 329, 620, 474, 0, 100, -10, 10));
}

class NoEscape final : public EscapeWatch {
public:
    bool escapePressed() override { return false; }
};

class Counter final : public RunListener {
public:
    void evaluated(long double, long double, long double) override { ++evaluations; }
    long long evaluations = 0;
};

template <class Run>
void measure(benchmark::State& state, Run run, PixelPenView (*makeView)() = defaultView) {
    Counter counter;
    long long phasePixels = 0, timePixels = 0;
    RunEnd end;
    for (auto _ : state) {
        PixelPenView view = makeView();
        NoEscape noEscape;
        counter = Counter();
        end = run(view, noEscape, counter);
        phasePixels = view.phaseFrame().pixelsMoved();
        timePixels = view.timeFrame().pixelsMoved();
    }
    state.counters["processTime"] = double(end.t);
    state.counters["evaluations"] = double(counter.evaluations);
    state.counters["evalsPerPhasePixel"] = double(counter.evaluations) / double(phasePixels);
    state.counters["evalsPerPixel"] =
        double(counter.evaluations) / double(phasePixels + timePixels);
}

// A hysteresis relay on an oscillating plant: a limit cycle that lasts the whole run.
void relayRun(benchmark::State& state) {
    PlantModel plant{PlantKind::SecondOrder};
    plant.T1 = 1;
    plant.T2 = 0.5;
    const RelayCharacteristic relay{RelayKind::Hysteresis, 0.5, 0};
    measure(state, [&](RunView& view, EscapeWatch& escape, RunListener& listener) {
        return runRelaySystem(plant, relay, 5, 0, view, escape, &listener);
    });
}
BENCHMARK(relayRun)->Unit(benchmark::kMillisecond);

// The double integrator with a delay of 0.2 under its optimal curve: the delay keeps it
// swinging round the origin for the whole run.
void optimalRun(benchmark::State& state) {
    PlantModel plant{PlantKind::DoubleIntegrator};
    plant.tau = 0.2;
    const SwitchingSource source = optimalCurveSwitching();
    measure(state, [&](RunView& view, EscapeWatch& escape, RunListener& listener) {
        long double x0 = 5, y0 = 0;
        return runOptimalSystem(plant, source, x0, y0, view, escape, &listener);
    });
}
BENCHMARK(optimalRun)->Unit(benchmark::kMillisecond);

// A gain of -1e5 on T1 p^2 - T2 p + 1 (T1 = 10, T2 = 33) in the ranges |x| < 0.1, |y| < 1:
// the origin within 6.3 ms of process time, on the curve from its first switching on.
void fastUnstableRun(benchmark::State& state) {
    PlantModel plant{PlantKind::NegativeDamping};
    plant.T1 = 10;
    plant.T2 = 33;
    plant.K = -1e5;
    const SwitchingSource source = optimalCurveSwitching();
    measure(
        state,
        [&](RunView& view, EscapeWatch& escape, RunListener& listener) {
            long double x0 = 0.0964316L, y0 = 0.814493L;
            return runOptimalSystem(plant, source, x0, y0, view, escape, &listener);
        },
        [] {
            return PixelPenView(frameGeometry(20, 10, 620, 319, -0.1, 0.1, -1, 1),
                                frameGeometry(20, 329, 620, 474, 0, 1000, -0.1, 0.1));
        });
}
BENCHMARK(fastUnstableRun)->Unit(benchmark::kMillisecond);

}  // namespace
