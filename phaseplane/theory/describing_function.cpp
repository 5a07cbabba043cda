#include "phaseplane/theory/describing_function.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace phaseplane {
namespace {

constexpr long double pi = std::numbers::pi_v<long double>;
constexpr long double infinity = std::numeric_limits<long double>::infinity();

// One analytic piece of N(A) on amplitudes [low, high): its real part is that of a relay
// switching at one threshold d (ideal for d = 0) or, with two thresholds, on at one and off at
// the other; its imaginary part is sign * kappa / A^2 (0 for a single-valued relay).
struct Branch {
    long double d = 0, d2 = 0;  // thresholds; d2 < 0: one threshold only
    int sign = 0;               // -1 lag (hysteresis), +1 lead, 0 none
    long double kappa = 0;
    long double low = 0, high = infinity;

    bool holds(long double A) const { return A >= low && A < high && A > 0; }
    long double realPart(long double A) const {
        auto root = [A](long double t) { return std::sqrt(std::max(0.0L, 1 - (t / A) * (t / A))); };
        if (d2 < 0) return 4 / (pi * A) * root(d);
        return 2 / (pi * A) * (root(d) + root(d2));
    }
    Complex value(long double A) const { return {realPart(A), sign * kappa / (A * A)}; }
};

Branch singleThreshold(long double d, int sign, long double low, long double high) {
    return {d, -1, sign, sign == 0 ? 0 : 4 * d / pi, low, high};
}

std::vector<Branch> branchesOf(const RelayCharacteristic& relay) {
    const long double a = relay.a, b = relay.b;
    // A hysteresis of no width is the ideal relay.
    auto loop = [](long double width, int sign, long double low, long double high) {
        return singleThreshold(width, width > 0 ? sign : 0, low, high);
    };
    auto twoThresholds = [&](int sign) {
        if (b <= a) return singleThreshold(a, 0, a, infinity);
        return Branch{a, b, sign, 2 * (b - a) / pi, b, infinity};
    };
    switch (relay.kind) {
        case RelayKind::Ideal: return {singleThreshold(0, 0, 0, infinity)};
        case RelayKind::DeadZone: return {singleThreshold(a, 0, a, infinity)};
        case RelayKind::Hysteresis: return {loop(a, -1, a, infinity)};
        case RelayKind::NegativeHysteresis: return {loop(a, +1, a, infinity)};
        // On at b outwards, off at a inwards: below b it never comes on.
        case RelayKind::DeadZoneHysteresis: return {twoThresholds(-1)};
        // On at a outwards, off at b inwards; a swing that stays inside b goes off where it
        // comes back inside a, as a dead zone of a.
        case RelayKind::DeadZoneNegativeHysteresis:
            if (b <= a) return {twoThresholds(+1)};
            return {singleThreshold(a, 0, a, b), twoThresholds(+1)};
        case RelayKind::Lead: break;
    }
    return {};
}

// D at s = jw for D(s) = A s^2 + B s + C.
Complex denominator(const PlantModel& p, long double omega) {
    const Complex s(0, omega);
    return (long double)p.A * s * s + (long double)p.B * s + (long double)p.C;
}

// G(jw) of a plant with its coefficients.
Complex response(const PlantModel& plant, long double omega) {
    const Complex delay = std::polar(1.0L, -omega * (long double)plant.tau);
    return (long double)plant.K * delay / denominator(plant, omega);
}

// W(w) = -1/G(jw): the value N(A) must take.
Complex balanceValue(const PlantModel& p, long double omega) {
    const Complex delay = std::polar(1.0L, omega * (long double)p.tau);
    return -denominator(p, omega) * delay / (long double)p.K;
}

// The relay as a real linear element that acts as N at the cycle's frequency w0: the gain
// Re N and, for the phase its loop gives, Im N times s/w0. At s = jw: F(s) = D(s) + (Re N +
// Im N s/w0) K e^(-s tau), zero where 1 + N G(s) is.
struct Equivalent {
    Complex N;
    long double w0;
};

Complex characteristic(const PlantModel& p, const Equivalent& e, long double omega) {
    const Complex gain(e.N.real(), e.N.imag() * omega / e.w0);
    return denominator(p, omega) + gain * (long double)p.K * std::polar(1.0L, -omega * p.tau);
}

// The change of the argument of F between two frequencies, the step split until no piece
// turns it by more than half a radian.
long double turn(const PlantModel& p, const Equivalent& N, long double w0, long double w1,
                 Complex f0, Complex f1, int depth = 0) {
    const long double step = std::arg(f1 / f0);
    if (std::fabs(step) <= 0.5L || depth > 60) return step;
    const long double mid = (w0 + w1) / 2;
    const Complex fm = characteristic(p, N, mid);
    return turn(p, N, w0, mid, f0, fm, depth + 1) + turn(p, N, mid, w1, fm, f1, depth + 1);
}

// The roots of F in the right half-plane, by the argument principle: F is entire and, far
// out in the right half-plane, A s^2 outweighs the rest, so the roots are 1 - (the turn of
// F(jw) from w = -R to R) / 2 pi, rounded.
int rightHalfPlaneRoots(const PlantModel& p, const Equivalent& N) {
    // From |A| w^2 = 2 (b |w| + c) on, A s^2 outweighs the rest at least twice over; from
    // twice that w four times, so the tails beyond R turn F by less than 15 degrees each.
    const long double a = std::fabs((long double)p.A);
    const long double k = std::fabs((long double)p.K);
    const long double b = std::fabs((long double)p.B) + std::fabs(N.N.imag()) * k / N.w0;
    const long double c = std::fabs((long double)p.C) + std::fabs(N.N.real()) * k;
    const long double R = 2 * (b + std::sqrt(b * b + 2 * a * c)) / a + 1e-3L;
    const long double delayStep = p.tau > 0 ? 0.2L / (long double)p.tau : infinity;
    long double total = 0;
    long double w = -R;
    Complex f = characteristic(p, N, w);
    while (w < R) {
        const long double next =
            std::min({w + std::max(std::fabs(w), 1e-3L) * 0.02L, w + delayStep, R});
        const Complex fn = characteristic(p, N, next);
        total += turn(p, N, w, next, f, fn);
        w = next;
        f = fn;
    }
    return int(std::lround(1 - total / (2 * pi)));
}

// A cycle is stable when an amplitude a little larger gives a linear loop whose roots all
// lie in the left half-plane (the swing dies back) and one a little smaller does not (it
// grows back): the Nyquist test of the point -1/N(A) on either side of A.
bool stableAt(const PlantModel& p, const Branch& branch, long double A, long double omega) {
    const long double h = 1e-4L * A;
    const long double larger = A + h, smaller = A - h;
    if (!branch.holds(larger) || !branch.holds(smaller)) return false;
    return rightHalfPlaneRoots(p, {branch.value(larger), omega}) == 0 &&
           rightHalfPlaneRoots(p, {branch.value(smaller), omega}) > 0;
}

// The amplitudes at which the real part of the branch is w (the imaginary part aside).
std::vector<long double> amplitudesOf(const Branch& branch, long double w) {
    std::vector<long double> found;
    if (!(w > 0)) return found;
    if (branch.d == 0) {
        found.push_back(4 / (pi * w));
    } else {
        // With z = (d/A)^2: (4/(pi d)) sqrt(z (1 - z)) = w.
        const long double q = (pi * branch.d * w / 4) * (pi * branch.d * w / 4);
        if (4 * q > 1) return found;
        const long double r = std::sqrt(1 - 4 * q);
        for (long double z : {(1 - r) / 2, (1 + r) / 2}) {
            if (z > 0) found.push_back(branch.d / std::sqrt(z));
            if (r == 0) break;
        }
    }
    std::erase_if(found, [&](long double A) { return !branch.holds(A); });
    return found;
}

// A zero of f between lo and hi where f changes sign; f has no value where it returns none.
template <class F>
std::optional<long double> bisect(F f, long double lo, long double hi, long double flo) {
    for (int i = 0; i < 200 && hi - lo > 4 * std::numeric_limits<long double>::epsilon() * hi;
         ++i) {
        const long double mid = (lo + hi) / 2;
        const std::optional<long double> fm = f(mid);
        if (!fm) return std::nullopt;
        if (*fm == 0) return mid;
        if ((*fm < 0) == (flo < 0)) {
            lo = mid;
            flo = *fm;
        } else {
            hi = mid;
        }
    }
    return (lo + hi) / 2;
}

template <class F>
std::vector<long double> zerosOf(F f, const FrequencyRange& range, long double delay) {
    std::vector<long double> zeros;
    // Steps of 1 % in frequency, and with a delay at most 0.05 rad of its phase.
    const long double linear = delay > 0 ? 0.05L / delay : infinity;
    long double w = range.low;
    std::optional<long double> fw = f(w);
    while (w < range.high) {
        const long double next = std::min({w * 1.01L, w + linear, range.high});
        const std::optional<long double> fn = f(next);
        if (fw && fn && *fw != 0 && ((*fw < 0) != (*fn < 0))) {
            if (*fn == 0) {
                zeros.push_back(next);
            } else if (std::optional<long double> z = bisect(f, w, next, *fw)) {
                zeros.push_back(*z);
            }
        }
        w = next;
        fw = fn;
    }
    return zeros;
}

}  // namespace

// A relay on the lead line switches on x + T*y, not on a sine of x alone.
bool hasDescribingFunction(RelayKind kind) { return !switchesOnLeadLine(kind); }

Complex describingFunction(const RelayCharacteristic& relay, long double A) {
    for (const Branch& branch : branchesOf(relay)) {
        if (branch.holds(A)) return branch.value(A);
    }
    return 0;
}

Complex plantResponse(PlantModel plant, long double omega) {
    plant.computeCoefficients();
    return response(plant, omega);
}

long double PredictedCycle::period() const { return 2 * pi / omega; }

FrequencyRange searchRange(const PlantModel& plant) {
    FrequencyRange range{1e-4L, 1e4L};
    if (plant.tau > 0) range.high = std::min(range.high, 20 * pi / (long double)plant.tau);
    return range;
}

std::vector<PredictedCycle> predictCycles(PlantModel plant, const RelayCharacteristic& relay) {
    std::vector<PredictedCycle> cycles;
    plant.computeCoefficients();
    if (!hasDescribingFunction(relay.kind) || plant.K == 0) return cycles;
    const FrequencyRange range = searchRange(plant);
    for (const Branch& branch : branchesOf(relay)) {
        if (branch.sign == 0) {
            // N is real: the balance needs W real, and then the amplitude gives its value.
            if (plant.B == 0 && plant.tau == 0) continue;  // W real at every frequency
            auto imaginary = [&](long double w) -> std::optional<long double> {
                return balanceValue(plant, w).imag();
            };
            for (long double w : zerosOf(imaginary, range, plant.tau)) {
                for (long double A : amplitudesOf(branch, balanceValue(plant, w).real())) {
                    cycles.push_back({A, w, stableAt(plant, branch, A, w)});
                }
            }
            continue;
        }
        // The imaginary part of W fixes the amplitude; the real parts must then agree.
        auto amplitude = [&](long double w) -> std::optional<long double> {
            const long double im = balanceValue(plant, w).imag();
            if (!(im * branch.sign > 0)) return std::nullopt;
            const long double A = std::sqrt(branch.kappa / std::fabs(im));
            if (!branch.holds(A)) return std::nullopt;
            return A;
        };
        auto mismatch = [&](long double w) -> std::optional<long double> {
            const std::optional<long double> A = amplitude(w);
            if (!A) return std::nullopt;
            return balanceValue(plant, w).real() - branch.realPart(*A);
        };
        for (long double w : zerosOf(mismatch, range, plant.tau)) {
            const long double A = *amplitude(w);
            cycles.push_back({A, w, stableAt(plant, branch, A, w)});
        }
    }
    std::sort(cycles.begin(), cycles.end(),
              [](const PredictedCycle& p, const PredictedCycle& q) { return p.omega < q.omega; });
    return cycles;
}

const PredictedCycle* settledCycle(const std::vector<PredictedCycle>& cycles, long double A) {
    const PredictedCycle* best = nullptr;
    for (const PredictedCycle& c : cycles) {
        if (!c.stable) continue;
        if (!best) {
            best = &c;
        } else if (A > 0 && std::fabs(c.A - A) < std::fabs(best->A - A)) {
            best = &c;
        }
    }
    return best;
}

}  // namespace phaseplane
