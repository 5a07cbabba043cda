// computeTimeFunction for denominators of degree 5, 10 and 20, and a plot's worth (400 points)
// of evaluateTimeFunction and of the plot's grid evaluation. Side by side with numpy:
// bench/numpy_side_by_side.py times numpy.roots and numpy's vectorised sum on the same problems.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "invlaplace/calc/time_function_computation.h"
#include "invlaplace/calc/time_function_grid.h"

namespace {

using invlaplace::RationalFunction;

// Pairs −k/2 ± k·i (and one real pole −1 for odd n), numerator 1 + s + … + s^(n−1) halved.
RationalFunction problemOfDegree(int n) {
    std::vector<long double> b{1};
    auto multiply = [&b](std::vector<long double> factor) {
        std::vector<long double> product(b.size() + factor.size() - 1, 0);
        for (std::size_t i = 0; i < b.size(); ++i) {
            for (std::size_t j = 0; j < factor.size(); ++j) product[i + j] += b[i] * factor[j];
        }
        b = product;
    };
    for (int k = 1; k <= n / 2; ++k) multiply({1, static_cast<long double>(k), 1.25L * k * k});
    if (n % 2 == 1) multiply({1, 1});
    RationalFunction problem;
    problem.n = static_cast<std::int16_t>(n);
    problem.m = static_cast<std::int16_t>(n - 1);
    std::fill(problem.a.begin(), problem.a.begin() + n, 0.5L);
    std::copy(b.begin(), b.end(), problem.b.begin());
    return problem;
}

void computeTimeFunctionOfDegree(benchmark::State& state) {
    const RationalFunction problem = problemOfDegree(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(invlaplace::computeTimeFunction(problem));
}
BENCHMARK(computeTimeFunctionOfDegree)->Arg(5)->Arg(10)->Arg(20);

void evaluateFourHundredPoints(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const invlaplace::TimeFunction function =
        invlaplace::computeTimeFunction(problemOfDegree(n)).function;
    for (auto _ : state) {
        long double sum = 0;
        for (int i = 0; i < 400; ++i)
            sum += invlaplace::evaluateTimeFunction(function, n, i * 0.025L);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(evaluateFourHundredPoints)->Arg(5)->Arg(10)->Arg(20);

// The same 400 points as the plot takes them: one complex rotation per term and step.
void evaluateFourHundredGridPoints(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const invlaplace::TimeFunction function =
        invlaplace::computeTimeFunction(problemOfDegree(n)).function;
    for (auto _ : state) {
        invlaplace::TimeFunctionGrid grid(function, n, 0, 0.025L);
        long double sum = 0;
        for (int i = 0; i < 400; ++i) sum += grid.next().value;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(evaluateFourHundredGridPoints)->Arg(5)->Arg(10)->Arg(20);

// What a result the check flags costs when it is computed again in quadruple precision: crowds
// whose terms are 1e14 and more times f. Arg 0: poles −10.5..−29.5; 1: −50..−69; 2: pairs
// −k ± i, k = 10..19; 3: (s+1)^10·(s+2)^10.
RationalFunction crowd(int which) {
    RationalFunction problem;
    problem.n = 20;
    problem.a[0] = 1;
    problem.b[0] = 1;
    int degree = 0;
    auto multiply = [&](long double c1, long double c2) {  // by s² + c1·s + c2, or s + c1
        const int step = c2 < 0 ? 1 : 2;
        for (int i = degree + step; i > 0; --i) {
            problem.b[i] +=
                c1 * problem.b[i - 1] + (step == 2 && i >= 2 ? c2 * problem.b[i - 2] : 0);
        }
        degree += step;
    };
    for (int k = 0; k < 20 && which == 0; ++k) multiply(10.5L + k, -1);
    for (int k = 0; k < 20 && which == 1; ++k) multiply(50 + k, -1);
    for (int k = 10; k < 20 && which == 2; ++k) multiply(2.0L * k, k * k + 1.0L);
    for (int k = 0; k < 20 && which == 3; ++k) multiply(k < 10 ? 1 : 2, -1);
    return problem;
}

void computeTimeFunctionOfCrowd(benchmark::State& state) {
    const RationalFunction problem = crowd(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(invlaplace::computeTimeFunction(problem));
}
BENCHMARK(computeTimeFunctionOfCrowd)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// A plot's 400 points of such a result, over the window the graph opens with.
void evaluateFourHundredPrecisePoints(benchmark::State& state) {
    const invlaplace::InverseTransform result =
        invlaplace::computeTimeFunction(crowd(static_cast<int>(state.range(0))));
    if (!result.precise) {
        state.SkipWithError("not computed in quadruple precision");
        return;
    }
    long double rightmost = result.function.re[0];
    for (int j = 1; j < 20; ++j) rightmost = std::max(rightmost, result.function.re[j]);
    const long double step = -3 / rightmost / 400;
    for (auto _ : state) {
        long double sum = 0;
        for (int i = 0; i < 400; ++i)
            sum += invlaplace::evaluatePreciseTimeFunction(*result.precise, i * step, true).value;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(evaluateFourHundredPrecisePoints)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
