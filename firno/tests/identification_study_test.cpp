// Least squares beside the area method, the record's settling check and the Monte-Carlo study,
// against references computed another way: the area formulas in 50 digits, and a least-squares
// solve by a simplex search over the closed-form response with the gain solved for exactly.

#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>
#include <vector>

#include <gtest/gtest.h>
#include <boost/multiprecision/cpp_dec_float.hpp>

#include "firno/ident/approximation_run.h"
#include "firno/ident/lag_model.h"
#include "firno/ident/least_squares.h"
#include "firno/ident/monte_carlo.h"
#include "firno/ident/settling.h"
#include "firno/tests/test_support.h"

namespace firno {
namespace {

using Precise = boost::multiprecision::cpp_dec_float_50;
using firno::testing::seriesState;

// The step response of 1/((2p+1)(p+1)) and of 1/((p+1)(2p+1)(3p+1)), with a delay.
double plant2(double t) { return t <= 0 ? 0 : 1 - 2 * std::exp(-t / 2) + std::exp(-t); }
// The coefficients 1 - 0.5 + 4 - 4.5 add up to 0, so the curve leaves zero without a jump. The
// zero for t <= 0 lets a caller make a pure delay by shifting the argument, as plant3(t - 1.5)
// does.
double plant3(double t) {
    return t <= 0 ? 0 : 1 - 0.5 * std::exp(-t) + 4 * std::exp(-t / 2) - 4.5 * std::exp(-t / 3);
}

// Samples the plant at i·dt from t = 0, so the last ordinate stands at (n - 1)·dt: 60 ordinates at
// 0.2 end at 11.8, not 12. The gain scales every ordinate alike, and the standardisation by first
// and last ordinate divides it out again.
LabState record(int n, double dt, const std::function<double(double)>& plant, double gain = 1) {
    std::vector<double> y(n);
    for (int i = 0; i < n; ++i) y[i] = gain * plant(i * dt);
    return seriesState(dt, y);
}

// The areas of the record by the method's formulas, every sum in 50 digits.
struct PreciseAreas {
    Precise S1, S2;
};
// Works the plant2 response out again in 50 digits instead of reading a record of doubles, so a
// difference from the tested areas is their own rounding. The step is converted from the same
// double the record uses, not from an exact decimal 0.2.
PreciseAreas preciseAreas(int n, double dt) {
    const Precise step(dt);
    std::vector<Precise> y(n);
    for (int i = 0; i < n; ++i) {
        const Precise t = step * i;
        y[i] = 1 - 2 * exp(-t / 2) + exp(-t);
    }
    Precise s1 = 0, s2 = 0;
    // The standardised deviation is 1 at the first ordinate and 0 at the last. The trapezoidal
    // rule halves both ends, which takes 0.5 off the plain sum, as the next step does.
    for (int i = 0; i < n; ++i) s1 += 1 - (y[i] - y[0]) / (y[n - 1] - y[0]);
    s1 = step * (s1 - Precise(0.5));
    // S2 weighs the deviation by S1 - t, so S1 has to be final before this loop. The first term is
    // 1·S1 and the last is 0, hence the half end term S1/2 taken off afterwards.
    for (int i = 0; i < n; ++i) s2 += (1 - (y[i] - y[0]) / (y[n - 1] - y[0])) * (s1 - step * i);
    s2 = step * (s2 - s1 / 2);
    return {s1, s2};
}

// The status is checked with EXPECT because ASSERT cannot be used in a function that returns a
// value. A run that is not Done therefore marks the test failed, but the caller still goes on with
// the returned state.
LabState approximated(const LabState& state, ModelKind kind) {
    ApproximationRun run = computeApproximation(state, kind, ResultFileNames{});
    EXPECT_EQ(run.outcome.status, ApproximationStatus::Done);
    return run.state;
}

TEST(SettlingCheck, TheCutRecordBiasesS2AndSaysSoWhileLongerRecordsSettle) {
    struct Case {
        int n;
        double dt;
        bool settled;
        double s2Tolerance;  // of the true 2
    };
    // N is at most 100, so the 30 s record has Δt = 0.3: the trapezoidal rule's own error is
    // then 0.4 % of S2 (0.2 % would need Δt = 0.2 and 151 ordinates).
    for (const Case& c :
         {Case{60, 0.2, false, 0.08}, Case{100, 0.2, true, 0.01}, Case{100, 0.3, true, 0.004}}) {
        SCOPED_TRACE(c.n * c.dt);
        const LabState state = approximated(record(c.n, c.dt, plant2), ModelKind::SecondOrder);
        const PreciseAreas reference = preciseAreas(c.n, c.dt);
        // The two tight comparisons check the arithmetic against the same formulas in 50 digits.
        // The looser one on S2 after them measures how far the method itself stands from the
        // plant.
        EXPECT_NEAR(state.model.S1, reference.S1.convert_to<double>(), 1e-12);
        EXPECT_NEAR(state.model.S2, reference.S2.convert_to<double>(), 1e-12);
        // The tolerance is a share of the true value 2: for 60 ordinates 0.08 allows 0.16, and the
        // S2 of 2.1468 is off by 0.1468.
        EXPECT_NEAR(state.model.S2, 2, 2 * c.s2Tolerance);
        const SettlingCheck check = checkSettling(state);
        EXPECT_EQ(check.settled, c.settled);
        EXPECT_TRUE(check.cutBy10.usable && check.cutBy20.usable);
        // The shares are rounded to whole ordinates: 60 leaves 54 and 48, 100 leaves 90 and 80.
        const int n10 = c.n - static_cast<int>(std::nearbyint(c.n / 10.0));
        const int n20 = c.n - static_cast<int>(std::nearbyint(c.n / 5.0));
        EXPECT_EQ(check.cutBy10.ordinateCount, n10);
        EXPECT_EQ(check.cutBy20.ordinateCount, n20);
        // A shortened record is standardised by its own last ordinate, not by that of the full
        // record. The reference does the same because it is computed anew for the smaller count.
        EXPECT_NEAR(check.cutBy10.S1, preciseAreas(n10, c.dt).S1.convert_to<double>(), 1e-12);
        EXPECT_NEAR(check.cutBy20.S2, preciseAreas(n20, c.dt).S2.convert_to<double>(), 1e-12);
    }
    const LabState cut = approximated(record(60, 0.2, plant2), ModelKind::SecondOrder);
    EXPECT_NEAR(cut.model.S1, 2.9406, 5e-5);
    EXPECT_NEAR(cut.model.S2, 2.1468, 5e-5);
    // From t = 10.6 to 11.8 the record still rises by 0.45 % of its rise.
    EXPECT_NEAR(checkSettling(cut).lastChange, 0.00451157, 1e-7);
}

// A record too short for its last 10 % to hold a step is judged by its last step: a ramp of two
// or three ordinates has not settled.
TEST(SettlingCheck, AShortRecordIsJudgedByItsLastStep) {
    // The index from which the last change is measured, that change as a share of the rise, and
    // the expected verdict.
    struct Case {
        std::vector<double> y;
        int from;
        double change;
        bool settled;
    };
    // In all four records the change is taken over one step, from the last index but one: with ten
    // ordinates from 8 to 9, which is 1 - 0.99 = 0.01. The records end at 1 and start at 0, so the
    // difference of ordinates is already the share of the rise. A change of 0.0005 counts as
    // settled, 0.01 does not.
    for (const Case& c :
         {Case{{0, 1}, 0, 1, false}, Case{{0, 0.5, 1}, 1, 0.5, false},
          Case{{0, 0.9, 0.99, 0.9995, 1}, 3, 0.0005, true},
          Case{{0, 0.9, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 1}, 8, 0.01, false}}) {
        SCOPED_TRACE(c.y.size());
        const SettlingCheck check = checkSettling(seriesState(0.1, c.y));
        ASSERT_TRUE(check.usable);
        EXPECT_EQ(check.fromIndex, c.from);
        EXPECT_NEAR(check.lastChange, c.change, 1e-12);
        EXPECT_EQ(check.settled, c.settled);
    }
}

// A record shorter than the parameters the fit moves, and one more, is not fitted, and the
// study names that reason for each run rather than a missing stable start.
TEST(LeastSquaresFit, ARecordTooShortForTheFitSaysSo) {
    struct Case {
        ModelKind kind;
        int needed;
    };
    // The fit moves the gain, one coefficient per order and the delay if the kind has one. Second
    // order with delay moves gain, S1, S2 and tau, which is 4, and one more ordinate makes 5.
    for (const Case& c : {Case{ModelKind::FirstOrderWithDelay, 4}, Case{ModelKind::SecondOrder, 4},
                          Case{ModelKind::SecondOrderWithDelay, 5}, Case{ModelKind::ThirdOrder, 5},
                          Case{ModelKind::ThirdOrderWithDelay, 6}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_EQ(leastSquaresMinimumOrdinates(c.kind), c.needed);
    }
    // Three ordinates are enough for the area method, so the approximation is Done and only the
    // fit, which needs 4 here, turns the record down.
    const LabState shortRecord = seriesState(0.5, {0, 0.5, 1});
    const LabState state = approximated(shortRecord, ModelKind::SecondOrder);
    EXPECT_EQ(fitLeastSquares(state, ModelKind::SecondOrder).status, FitStatus::TooFewOrdinates);
    // Four ordinates are exactly the minimum. How the fit ends on them is left open; only the
    // refusal for length must not appear.
    const LabState four = approximated(seriesState(0.5, {0, 0.5, 0.8, 1}), ModelKind::SecondOrder);
    EXPECT_NE(fitLeastSquares(four, ModelKind::SecondOrder).status, FitStatus::TooFewOrdinates);

    // Noise does not change the number of ordinates, so each of the 5 runs meets the same refusal
    // and the list of refused runs must hold all 5.
    MonteCarloRequest request;
    request.kind = ModelKind::SecondOrder;
    request.runs = 5;
    request.noise.variance = 1e-6;
    request.leastSquares = true;
    const MonteCarloStudy study = runMonteCarlo(shortRecord, request);
    ASSERT_EQ(study.leastSquares.refused.size(), 5u);
    for (const RefusedRun& r : study.leastSquares.refused)
        EXPECT_EQ(r.reason, RunRefusal::TooFewOrdinates);
}

TEST(SettlingCheck, ARecordWithoutRiseIsNotJudged) {
    // The first and last ordinates are equal, so the rise is 0 and there is nothing to express the
    // last change as a share of. A single ordinate is its own first and last.
    EXPECT_FALSE(checkSettling(seriesState(0.1, {1, 2, 1})).usable);
    EXPECT_FALSE(checkSettling(seriesState(0.1, {1})).usable);
}

// The closed-form step response of 1/(S2p² + S1p + 1) (order 2) or 1/(T p + 1), delayed, in
// long double: 1 + Σ e^(p t)/(p D'(p)) over the roots.
long double closedForm(int order, const std::vector<long double>& s, long double tau,
                       long double t) {
    if (t <= tau) return 0;
    const long double x = t - tau;
    if (order == 1) return 1 - std::exp(-x / s[0]);
    using C = std::complex<long double>;
    // The root is taken in complex numbers so that S1² < 4·S2, an oscillating response, needs no
    // case of its own. The two poles are then conjugate and the imaginary parts of their terms
    // cancel, so adding the real parts is enough.
    const C root = std::sqrt(C(s[0] * s[0] - 4 * s[1]));
    long double y = 1;
    // D'(p) is 2·S2·p + S1. With S1 = 3 and S2 = 2 the poles are -1/2 and -1, the products p·D'(p)
    // are -1/2 and 1, and the sum becomes 1 - 2e^(-t/2) + e^(-t), which is plant2.
    for (const C p : {(-s[0] + root) / (2 * s[1]), (-s[0] - root) / (2 * s[1])}) {
        y += (std::exp(p * x) / (p * (2 * s[1] * p + s[0]))).real();
    }
    return y;
}

// Nelder–Mead over the model's coefficients (and delay), the gain solved for exactly at each
// point: an independent least-squares solve.
struct Reference {
    // The layout is S1 (the time constant for first order), then S2 for second order, then the
    // delay if there is one. The delay must stay last because the cost reads it from the back.
    std::vector<long double> x;
    long double gain;
};
// The start point must have the layout of Reference::x, and its length sets the dimension of the
// search. The data are the standardised ordinates, so the state has to come from a finished
// approximation.
Reference simplexFit(const LabState& s, int order, bool delay, std::vector<long double> start) {
    const int n = s.ordinateCount;
    const auto fit = [&](const std::vector<long double>& x, long double& gain) {
        const long double tau = delay ? x.back() : 0;
        // A point outside the allowed region gets a huge cost, which keeps the simplex inside
        // without a constrained method. The gain is left untouched on this path. The L suffix is
        // needed: both returns of the lambda must have the same type.
        if (tau < 0 || x[0] <= 0 || (order == 2 && x[1] <= 0)) return 1e30L;
        std::vector<long double> g(n);
        long double gy = 0, gg = 0;
        for (int i = 0; i < n; ++i) {
            g[i] = closedForm(order, x, tau, i * s.sampleInterval);
            gy += g[i] * s.standardOrdinates[i];
            gg += g[i] * g[i];
        }
        // For a fixed shape g the sum of (y - gain·g)² is smallest at Σgy / Σg². Solving for it
        // here takes one dimension out of the simplex search.
        gain = gy / gg;
        long double cost = 0;
        for (int i = 0; i < n; ++i) {
            const long double e = s.standardOrdinates[i] - gain * g[i];
            cost += e * e;
        }
        return cost;
    };
    const std::size_t d = start.size();
    std::vector<std::vector<long double>> p(d + 1, start);
    // Each further vertex moves one coordinate by a tenth of its size plus 0.01: a start of 3
    // becomes 3.31. The constant part keeps the vertices distinct when a coordinate starts at 0.
    for (std::size_t i = 0; i < d; ++i) p[i + 1][i] += 0.1L * (std::abs(start[i]) + 0.1L);
    std::vector<long double> f(d + 1);
    long double gain = 0;
    for (std::size_t i = 0; i <= d; ++i) f[i] = fit(p[i], gain);
    for (int iteration = 0; iteration < 20000; ++iteration) {
        // Indices are sorted instead of the vertices, so p and f keep their pairing.
        std::vector<std::size_t> order_(d + 1);
        for (std::size_t i = 0; i <= d; ++i) order_[i] = i;
        std::sort(order_.begin(), order_.end(), [&](auto a, auto b) { return f[a] < f[b]; });
        const std::size_t best = order_[0], worst = order_[d], second = order_[d - 1];
        // The search ends when the worst and best costs agree almost completely relative to the
        // best. The small addend keeps the limit above zero when the best cost is 0.
        if (f[worst] - f[best] <= 1e-26L * (f[best] + 1e-30L)) break;
        std::vector<long double> centre(d, 0);
        for (std::size_t i = 0; i <= d; ++i) {
            if (i == worst) continue;
            for (std::size_t k = 0; k < d; ++k) centre[k] += p[i][k] / d;
        }
        // Points on the line through the centre of the other vertices and the worst one: 1 is the
        // worst vertex, 0 the centre, -1 its mirror image, -2 twice as far out, and 0.5 halfway
        // back towards the worst.
        const auto along = [&](long double a) {
            std::vector<long double> q(d);
            for (std::size_t k = 0; k < d; ++k) q[k] = centre[k] + a * (p[worst][k] - centre[k]);
            return q;
        };
        std::vector<long double> reflected = along(-1);
        const long double fr = fit(reflected, gain);
        // A reflection that beats the best vertex suggests going further the same way. The better
        // of the two points is kept, and its cost is the smaller of the two stored.
        if (fr < f[best]) {
            std::vector<long double> expanded = along(-2);
            const long double fe = fit(expanded, gain);
            p[worst] = fe < fr ? expanded : reflected;
            f[worst] = std::min(fe, fr);
        } else if (fr < f[second]) {
            p[worst] = reflected;
            f[worst] = fr;
        } else {
            // Reached when the reflected point would still be the worst or equal to the second
            // worst, which includes points beyond a bound with their cost of 1e30.
            std::vector<long double> contracted = along(0.5);
            const long double fc = fit(contracted, gain);
            if (fc < f[worst]) {
                p[worst] = contracted;
                f[worst] = fc;
            } else {
                // When contraction fails too, every vertex but the best moves halfway to the best.
                // The best one stays put, so the lowest cost found is not lost.
                for (std::size_t i = 0; i <= d; ++i) {
                    if (i == best) continue;
                    for (std::size_t k = 0; k < d; ++k) p[i][k] = (p[i][k] + p[best][k]) / 2;
                    f[i] = fit(p[i], gain);
                }
            }
        }
    }
    const std::size_t best = std::min_element(f.begin(), f.end()) - f.begin();
    // Every trial overwrites the gain, so after the loop it may belong to a rejected point. This
    // evaluation is for its side effect: it sets the gain that goes with the returned vertex.
    fit(p[best], gain);
    return {p[best], gain};
}

// A fixed, reproducible disturbance of the record.
LabState disturbed(LabState state, double size) {
    // The first ordinate is left alone, but the last is disturbed like the others. That shifts the
    // level the record is standardised by, and the free gain of both solvers has to absorb it.
    for (int i = 1; i < state.ordinateCount; ++i) {
        // The sine of a quadratic phase scatters from sample to sample, yet stays within ±size and
        // needs no random generator.
        state.ordinates[i] += size * std::sin(12.9898 * i + 78.233 * i * i);
        state.sourceOrdinates[i] = state.ordinates[i];
    }
    return state;
}

TEST(LeastSquares, TheCutRecordGivesTheTruePlantWithTheGainFree) {
    const LabState state = approximated(record(60, 0.2, plant2), ModelKind::SecondOrder);
    const LeastSquaresFit fit = fitLeastSquares(state, ModelKind::SecondOrder);
    ASSERT_EQ(fit.status, FitStatus::Converged);
    // The standardisation divided by y(11.8) = 0.99455: the gain that makes up for it.
    EXPECT_NEAR(fit.model.gain, 1 / plant2(11.8), 1e-8);
    EXPECT_NEAR(fit.model.S1, 3, 1e-7);
    EXPECT_NEAR(fit.model.S2, 2, 1e-7);
    EXPECT_LT(fit.rms, 1e-9);
    // The same record leaves the area model with an S2 of about 2.147 and a visible residual,
    // while the fit goes down to rounding level.
    EXPECT_GT(areaRms(state), 1e-3);
}

TEST(LeastSquares, EveryKindFindsTheModelThatMadeTheRecord) {
    struct Case {
        ModelKind kind;
        std::function<double(double)> plant;
        int n;
        double dt;
        std::vector<double> expected;  // S1.., tau
    };
    // The denominator of plant3 multiplies out to 6p³ + 11p² + 6p + 1, hence 6, 11, 6. The delays
    // fall between samples, for example 1.3 / 0.25 = 5.2, so the fit cannot reach them by whole
    // steps.
    const std::vector<Case> cases = {
        {ModelKind::FirstOrderWithDelay,
         [](double t) { return t <= 1.3 ? 0 : 1 - std::exp(-(t - 1.3) / 2.5); },
         60,
         0.25,
         {2.5, 1.3}},
        {ModelKind::SecondOrderWithDelay,
         [](double t) { return plant2(t - 0.7); },
         80,
         0.2,
         {3, 2, 0.7}},
        {ModelKind::SecondOrderWithDelay, plant2, 80, 0.2, {3, 2, 0}},
        {ModelKind::ThirdOrder, plant3, 100, 0.4, {6, 11, 6}},
        {ModelKind::ThirdOrderWithDelay,
         [](double t) { return plant3(t - 1.5); },
         100,
         0.45,
         {6, 11, 6, 1.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // The plant gain of 2.5 is missing from the expected values because standardising the
        // record removes it.
        const LabState state = approximated(record(c.n, c.dt, c.plant, 2.5), c.kind);
        const LeastSquaresFit fit = fitLeastSquares(state, c.kind);
        ASSERT_EQ(fit.status, FitStatus::Converged);
        const std::vector<double> got = {fit.model.S1, fit.model.S2, fit.model.S3};
        const int order = modelOrder(c.kind);
        for (int i = 0; i < order; ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-5 * c.expected[i]);
        // The delay has an absolute tolerance: one case expects 0, where a relative one would
        // shrink to nothing.
        if (searchesDelay(c.kind)) {
            EXPECT_NEAR(fit.model.tau, c.expected.back(), 1e-5);
        }
        EXPECT_LT(fit.maxAbsError, 1e-6);
    }
}

TEST(LeastSquares, ANoisyRecordGivesTheMinimumAnIndependentSolveFinds) {
    struct Case {
        ModelKind kind;
        std::function<double(double)> plant;
    };
    for (const Case& c :
         {Case{ModelKind::SecondOrder, plant2},
          Case{ModelKind::SecondOrderWithDelay, [](double t) { return plant2(t - 0.5); }},
          Case{ModelKind::FirstOrderWithDelay, plant2},
          // No delay in the record: the minimum lies on the bound tau = 0.
          Case{ModelKind::SecondOrderWithDelay, plant2}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const LabState state = approximated(disturbed(record(70, 0.2, c.plant), 0.01), c.kind);
        const LeastSquaresFit fit = fitLeastSquares(state, c.kind);
        ASSERT_EQ(fit.status, FitStatus::Converged);
        const int order = modelOrder(c.kind);
        std::vector<long double> start = {state.model.S1};
        if (order == 2) start.push_back(state.model.S2);
        // The added 0.05 starts the reference search away from the bound tau = 0 even if the area
        // model has no delay, and away from the point where the tested fit begins.
        if (searchesDelay(c.kind)) start.push_back(state.model.tau + 0.05);
        const Reference reference = simplexFit(state, order, searchesDelay(c.kind), start);
        EXPECT_NEAR(fit.model.gain, static_cast<double>(reference.gain), 1e-6);
        EXPECT_NEAR(fit.model.S1, static_cast<double>(reference.x[0]), 1e-5);
        if (order == 2) {
            EXPECT_NEAR(fit.model.S2, static_cast<double>(reference.x[1]), 1e-5);
        }
        if (searchesDelay(c.kind)) {
            EXPECT_NEAR(fit.model.tau, static_cast<double>(reference.x.back()), 1e-5);
        }
    }
}

TEST(LeastSquares, AnUnstableStartIsRefusedAndNothingElseMoves) {
    // A valid third-order run comes first, so that the coefficients overwritten below are the only
    // thing wrong with the state.
    LabState state = approximated(record(60, 0.2, plant3), ModelKind::ThirdOrder);
    state.model.S1 = 1;
    state.model.S2 = 1;
    state.model.S3 = 2;  // S1·S2 < S3: the area model grows without bound
    const LeastSquaresFit fit = fitLeastSquares(state, ModelKind::ThirdOrder);
    EXPECT_EQ(fit.status, FitStatus::Refused);
    EXPECT_EQ(fit.model.S3, 2);
}

TEST(LagModel, TheExactDiscretisationAgreesWithTheClosedForms) {
    const double dt = 0.3;
    std::vector<double> y(50);
    // The values are order, gain, S1, S2, S3 and tau. The delay of 0.45 is one and a half steps of
    // 0.3, so the sampling has to handle a fraction of a step.
    ASSERT_TRUE(sampleLagModel({3, 1, 6, 11, 6, 0.45}, dt, 50, y.data()));
    for (int i = 0; i < 50; ++i) EXPECT_NEAR(y[i], plant3(i * dt - 0.45), 1e-12) << i;
    // A triple root -1: 1/(p+1)³, where the root formulas divide by zero.
    ASSERT_TRUE(sampleLagModel({3, 2, 3, 3, 1, 0}, dt, 50, y.data()));
    for (int i = 0; i < 50; ++i) {
        const double t = i * dt;
        EXPECT_NEAR(y[i], 2 * (1 - (1 + t + t * t / 2) * std::exp(-t)), 1e-12) << i;
    }
    // S1·S2 = 1 is below S3 = 2 in the first model, and S2 is negative in the second. Both have a
    // pole in the right half-plane and are refused by the return value.
    EXPECT_FALSE(sampleLagModel({3, 1, 1, 1, 2, 0}, dt, 50, y.data()));
    EXPECT_FALSE(sampleLagModel({2, 1, 1, -1, 0, 0}, dt, 50, y.data()));
}

// The seed is fixed, so the bands expected by the tests are the same on each run. The noise is
// given as a variance: a deviation of 0.01 is passed as 1e-4.
MonteCarloRequest whiteNoise(double variance, ModelKind kind = ModelKind::SecondOrder,
                             int runs = 200, bool leastSquares = true) {
    MonteCarloRequest request;
    request.kind = kind;
    request.runs = runs;
    request.noise.kind = NoiseKind::AdditiveWhite;
    request.noise.variance = variance;
    request.seed = 20270101;
    request.leastSquares = leastSquares;
    return request;
}

double width(const Band& band) { return band.p95 - band.p5; }

// With variance 0 all 20 runs see the same record, so the band edges and the mean can be compared
// for exact equality. Only the least-squares value against the true 3 needs a tolerance.
TEST(MonteCarlo, WithoutNoiseEveryBandHasZeroWidthAroundTheNoiseFreeModel) {
    const LabState state = record(60, 0.2, plant2);
    const MonteCarloStudy study = runMonteCarlo(state, whiteNoise(0, ModelKind::SecondOrder, 20));
    const LabState clean = approximated(state, ModelKind::SecondOrder);
    for (const MethodBands* bands : {&study.area, &study.leastSquares}) {
        EXPECT_EQ(bands->identified, 20);
        for (const Band* band : {&bands->S1, &bands->S2, &bands->T[0], &bands->T[1]}) {
            EXPECT_EQ(band->p5, band->p95);
            EXPECT_EQ(band->mean, band->p5);
        }
        EXPECT_EQ(bands->curveLow, bands->curveHigh);
    }
    EXPECT_EQ(study.area.S1.mean, clean.model.S1);
    EXPECT_EQ(study.area.S2.mean, clean.model.S2);
    EXPECT_EQ(study.area.curveLow, study.noiseFreeArea);
    EXPECT_NEAR(study.leastSquares.S1.mean, 3, 1e-7);
}

TEST(MonteCarlo, BandsGrowAsTheNoisesDeviationAndTheSeedReproducesThem) {
    const LabState state = record(60, 0.2, plant2);
    std::vector<double> areaWidths, lsWidths;
    // Each deviation is twice the one before, and for small noise the band width follows it in
    // proportion, hence the expected ratio of 2. The margin of 0.5 leaves room for the scatter of
    // 200 runs.
    for (double sigma : {0.005, 0.01, 0.02}) {
        const MonteCarloStudy study = runMonteCarlo(state, whiteNoise(sigma * sigma));
        areaWidths.push_back(width(study.area.S1));
        lsWidths.push_back(width(study.leastSquares.S1));
    }
    for (std::size_t i = 0; i + 1 < areaWidths.size(); ++i) {
        EXPECT_NEAR(areaWidths[i + 1] / areaWidths[i], 2, 0.5);
        EXPECT_NEAR(lsWidths[i + 1] / lsWidths[i], 2, 0.5);
    }
    // The figures of the plant's lab task: variance 1e-4, 500 records.
    const MonteCarloStudy study =
        runMonteCarlo(state, whiteNoise(1e-4, ModelKind::SecondOrder, 500));
    // The area band lies around 2.94, the biased S1 of the cut record, and is about 0.31 wide. The
    // least-squares band lies around the true 3 and is about 0.09 wide.
    EXPECT_NEAR(study.area.S1.p5, 2.78, 0.05);
    EXPECT_NEAR(study.area.S1.p95, 3.09, 0.05);
    EXPECT_NEAR(study.leastSquares.S1.p5, 2.96, 0.03);
    EXPECT_NEAR(study.leastSquares.S1.p95, 3.05, 0.03);

    // The same seed must give bit-for-bit the same study, so these comparisons carry no tolerance.
    // The next seed must change the result, which shows that the seed is really used.
    const MonteCarloStudy again =
        runMonteCarlo(state, whiteNoise(1e-4, ModelKind::SecondOrder, 500));
    EXPECT_EQ(again.area.S1.p5, study.area.S1.p5);
    EXPECT_EQ(again.area.S2.mean, study.area.S2.mean);
    EXPECT_EQ(again.leastSquares.S2.p95, study.leastSquares.S2.p95);
    EXPECT_EQ(again.area.curveHigh, study.area.curveHigh);
    MonteCarloRequest otherSeed = whiteNoise(1e-4, ModelKind::SecondOrder, 500);
    otherSeed.seed += 1;
    EXPECT_NE(runMonteCarlo(state, otherSeed).area.S1.p5, study.area.S1.p5);
}

TEST(MonteCarlo, RefusedRunsAreCountedAndNamedAndAStopKeepsWhatWasDone) {
    // The third order on a second-order plant: S3 is about -0.04, and the noise puts it on
    // either side of 0.
    const LabState state = record(100, 0.2, plant2);
    const MonteCarloStudy study =
        runMonteCarlo(state, whiteNoise(1e-4, ModelKind::ThirdOrder, 100));
    EXPECT_GT(study.area.refused.size(), 5u);
    EXPECT_GT(study.area.identified, 5);
    for (const RefusedRun& r : study.area.refused) EXPECT_EQ(r.reason, RunRefusal::Inadmissible);
    // A run is either identified or refused, so the two counts make up all 100.
    EXPECT_EQ(study.area.identified + static_cast<int>(study.area.refused.size()), 100);
    for (const RefusedRun& r : study.area.refused) {
        EXPECT_GE(r.run, 1);
        EXPECT_LE(r.run, 100);
    }
    EXPECT_EQ(study.area.S1.count, study.area.identified);

    int asked = 0;
    // The callback is asked after each run with the number done, and false ends the study. It
    // first returns false at 7, so it is called 7 times and the seventh run still counts.
    const MonteCarloStudy stopped =
        runMonteCarlo(state, whiteNoise(1e-4, ModelKind::SecondOrder, 100), [&asked](int done) {
            ++asked;
            return done < 7;
        });
    EXPECT_TRUE(stopped.stopped);
    EXPECT_EQ(stopped.done, 7);
    EXPECT_EQ(asked, 7);
    EXPECT_EQ(stopped.area.identified, 7);
}

// A record without delay puts the least-squares delay on its bound 0 for about half the noisy
// records: each of them must converge there, not stall against the bound.
TEST(MonteCarlo, LeastSquaresConvergesWhereTheDelayStandsOnItsBound) {
    const MonteCarloStudy study = runMonteCarlo(
        record(60, 0.2, plant2), whiteNoise(1e-4, ModelKind::SecondOrderWithDelay, 60));
    EXPECT_EQ(study.leastSquares.refused.size(), 0u);
    // The lower edge is exactly 0, not merely small, because the fit ends on the bound itself. The
    // positive upper edge shows that other records pull the delay off it.
    EXPECT_EQ(study.leastSquares.tau.p5, 0);
    EXPECT_GT(study.leastSquares.tau.p95, 0);
}

TEST(MonteCarlo, BandOfSortedValuesInterpolatesBetweenOrderStatistics) {
    std::vector<double> values;
    // The values go in descending, so the result is right only if bandOf sorts them. For 0 to 100
    // the 5 % point falls at position 0.05·100 = 5; for {1, 2} it is 1 + 0.05·1 = 1.05.
    for (int i = 100; i >= 0; --i) values.push_back(i);
    const Band band = bandOf(values);
    EXPECT_EQ(band.p5, 5);
    EXPECT_EQ(band.p95, 95);
    EXPECT_EQ(band.mean, 50);
    EXPECT_EQ(bandOf({}).count, 0);
    const Band two = bandOf({1, 2});
    EXPECT_DOUBLE_EQ(two.p5, 1.05);
    EXPECT_DOUBLE_EQ(two.p95, 1.95);
}

}  // namespace
}  // namespace firno
