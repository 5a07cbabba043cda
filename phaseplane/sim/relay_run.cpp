#include "phaseplane/sim/relay_run.h"

#include "phaseplane/sim/machine_epsilon.h"
#include "phaseplane/sim/relay_lines.h"
#include "phaseplane/sim/relay_rules.h"
#include "phaseplane/sim/traced_motion.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <optional>

namespace phaseplane {
namespace {

// Beyond this the trajectory is far outside any frame: the run stops.
constexpr long double runaway = 1e5;

// Bounds of the searches for a switching instant.
constexpr int newtonSteps = 60;
constexpr int bracketSteps = 400;

int signOf(long double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

struct PendingSwitch {
    long double time;  // process time at which it reaches the plant
    int u;
    SwitchEvent found;
};

class RelayRun {
public:
    RelayRun(const PlantModel& plant, const RelayCharacteristic& relay, RunView& view,
             EscapeWatch& escape, RunListener* listener);
    RunEnd run(long double x0, long double y0);

private:
    RunEnd loop();
    // After a reported switching at the current point (local time hi), the previous point
    // at lo: its instant, with the motion evaluated there.
    long double locate(long double lo, long double hi);
    long double newton(long double lo, long double hi);
    long double bracket(long double lo, long double hi);
    // The value whose zero is the switching line just crossed.
    long double lineValue() const;
    // The switching just located, as found, and the line it crossed.
    SwitchEvent found() const;
    CrossedLine crossedLine() const;
    void point(long double tau);
    // The run ends where the motion crosses the bound, whatever step passed it: between the
    // local times `in` (within) and `out` (beyond), found by halving.
    void divergedBetween(long double in, long double out);
    // The step from the local time tau while the pen is outside the frame.
    long double outsideStep(long double tau) const;
    bool keepsToOneSide(const FreeMotion& probe) const;
    void draw();
    void apply(int u, const SwitchEvent& found);
    long double leadRate(int u) const;
    long double equivalentOutput() const;
    bool holdsOnLine() const;
    std::optional<RunEndReason> slide();
    std::optional<RunEndReason> standstill();
    bool atOrigin() const { return std::fabs(m_.x) < hx_ && std::fabs(m_.y) < hy_; }
    // Within half a pixel of the origin, and the origin is where the relay lets the point
    // rest: with no output, on the line x + T*y = 0, or on a line x = 0 whose switchings
    // come faster than a pixel of the time axis. A cycle smaller than a pixel (with a wide
    // frame) is not the origin.
    // since: the time from the switching before.
    bool reachedOrigin(int u, const CrossedLine& line, long double since) const {
        if (!atOrigin()) return false;
        if (u == 0 || line.kind == CrossedLine::Kind::Lead) return true;
        return line.c == 0 && since < timePixel_;
    }
    bool runAway() const { return !(std::fabs(m_.x) <= runaway && std::fabs(m_.y) <= runaway); }
    RunEnd end(RunEndReason reason) const;

    PlantModel plant_;
    RelayCharacteristic relay_;
    RelayRules rules_;
    RunView& view_;
    RunFrame& phase_;
    RunFrame& time_;
    EscapeWatch& escape_;
    TracedMotion m_;
    long double eps_ = machineEpsilon();
    long double K_, tend_, hmax_, h_, hx_, hy_;
    RelayState state_;
    int applied_ = 0;  // the relay output the plant is driven by
    long double pointTime_ = 0;
    long double outsideStep_ = 0;  // the largest step while the pen is outside the frame
    long double lastSwitch_ = 0;   // when the last switching reached the plant
    long double timePixel_ = 0;    // a pixel of the time axis
    bool sliding_ = false;         // the point is held on a line
    long long switchings_ = 0;     // that reached the plant
};

RelayRun::RelayRun(const PlantModel& plant, const RelayCharacteristic& relay, RunView& view,
                   EscapeWatch& escape, RunListener* listener)
    : plant_(plant),
      relay_(relay),
      rules_(relay),
      view_(view),
      phase_(view.phaseFrame()),
      time_(view.timeFrame()),
      escape_(escape),
      m_(listener) {
    plant_.computeCoefficients();
    K_ = plant_.K;
    tend_ = time_.geometry().xMax;
    const long double smallest = plant_.T2 == 0 ? plant_.T1 : std::min(plant_.T1, plant_.T2);
    // The step follows the speed the gain gives; no gain leaves the plant free at the
    // speed of K = 1, and a negative one is as fast as its magnitude.
    const long double gain = K_ == 0 ? 1 : std::fabs(K_);
    hmax_ = smallest / 10 / gain;
    h_ = hmax_ / 10;
    const FrameGeometry g = phase_.geometry();
    hx_ = 0.5L / g.xScale;
    hy_ = 0.5L / g.yScale;
    m_.classify(plant_.A, plant_.B, plant_.C);
    const long double w = std::max(std::sqrt(std::fabs(m_.a2())), std::fabs(m_.a1()));
    outsideStep_ = w > 0 ? 0.1L / w : hmax_;
    timePixel_ = 1 / (long double)time_.geometry().xScale;
}

RunEnd RelayRun::run(long double x0, long double y0) {
    view_.clearScreen(0);
    phase_.drawFrame();
    time_.drawFrame();
    drawRelayLines(phase_, relay_);
    state_ = rules_.initial(x0, y0);
    phase_.setPen(15, LineKind::Solid, 1);
    time_.setPen(15, LineKind::Solid, 1);
    m_.x = x0;
    m_.y = y0;
    phase_.plotPoint(double(x0), double(y0));
    time_.plotPoint(0, double(x0));
    rules_.step(state_, x0, y0);
    applied_ = state_.u;
    return loop();
}

void RelayRun::point(long double tau) {
    m_.at(tau);
    pointTime_ = m_.start() + tau;
}

// Outside the frame the step grows to a tenth of a radian of the plant's free motion, so that
// no switching is stepped over. With real roots it grows on to half a time pixel wherever the
// step keeps to one side: each watched value (x, x + T*y) and y a sum of at most two
// exponentials and a constant (or a polynomial of degree two), whose derivative changes sign
// at most once, so the same sign at both ends makes it monotone over the step; and no more
// than one of the relay's lines between its ends, so the switching in it, if any, is the one
// the search locates. The step is tried on a copy of the motion, which tells no listener.
long double RelayRun::outsideStep(long double tau) const {
    const long double bounded = std::max(h_, std::min(h_ * 1.2L, outsideStep_));
    const long double wanted = std::min(h_ * 1.2L, timePixel_ / 2);
    if (!(wanted > bounded) || m_.rootCase() == RootCase::Complex || plant_.tau != 0) {
        return bounded;
    }
    FreeMotion probe = m_;
    probe.evaluate(tau + wanted);
    return keepsToOneSide(probe) ? wanted : outsideStep_;
}

bool RelayRun::keepsToOneSide(const FreeMotion& probe) const {
    const FrameGeometry g = phase_.geometry();
    const long double x = probe.x, y = probe.y;
    const bool outside = !(x >= g.xMin && x <= g.xMax && y >= g.yMin && y <= g.yMax);
    if (!outside || !(std::fabs(x) <= runaway && std::fabs(y) <= runaway)) return false;
    const long double u = relayInput(m_, plant_, applied_);
    const auto rising = [](long double a, long double b) {
        return (a > 0 && b > 0) || (a < 0 && b < 0);
    };
    // y of one sign at both ends: x is monotone over the step.
    if (!rising(m_.y, y)) return false;
    if (switchesOnLeadLine(relay_.kind)) {
        // leadValue = y + x/T: its rate is y' + y/T.
        const long double T = relay_.a;
        const long double a0 = m_.acceleration(m_.x, m_.y, u), a1 = m_.acceleration(x, y, u);
        return T > 0 && rising(a0 + m_.y / T, a1 + y / T);
    }
    // x itself is monotone (y keeps its sign): at most one line between the ends.
    const long double lo = std::min(m_.x, x), hi = std::max(m_.x, x);
    int lines = 0;
    for (const long double c : {0.0L, (long double)relay_.a, -(long double)relay_.a,
                                (long double)relay_.b, -(long double)relay_.b}) {
        lines += c > lo && c < hi;
    }
    return lines <= 1;
}

void RelayRun::divergedBetween(long double in, long double out) {
    for (int i = 0; i < bracketSteps; ++i) {
        const long double t = (in + out) / 2;
        if (!(t > in && t < out)) break;
        point(t);
        (runAway() ? out : in) = t;
    }
    point(out);
}

void RelayRun::draw() {
    phase_.lineTo(double(m_.x), double(m_.y));
    time_.lineTo(double(pointTime_), double(m_.x));
}

// A stall is told by what bounded the steps: outside the frame a tenth of the plant's fastest
// mode, inside it the pixels the control moves the rate by; a run whose work went into
// switchings (more than one in a hundred evaluations) is told by them.
RunEnd RelayRun::end(RunEndReason reason) const {
    RunEnd e{reason, pointTime_, m_.x, m_.y, sliding_, {}};
    if (reason != RunEndReason::Stalled) return e;
    e.stall = stallOf(m_.evaluations(), false, m_.a1(), m_.a2(),
                      std::fabs(relayInput(m_, plant_, 1)), 2 * hy_, timePixel_);
    const long double none = std::numeric_limits<long double>::infinity();
    if (switchings_ * 100 > m_.evaluations()) {
        e.stall.switchings = switchings_;
        e.stall.time = pointTime_;
    } else if (phase_.outside()) {
        e.stall.control = none;
    } else {
        e.stall.fastest = none;
    }
    return e;
}

void RelayRun::apply(int u, const SwitchEvent& found) {
    if (u != applied_) {
        ++switchings_;
        m_.switched(pointTime_, applied_, u, found);
        lastSwitch_ = pointTime_;
    }
    applied_ = u;
}

SwitchEvent RelayRun::found() const {
    SwitchEvent e;
    e.detected = pointTime_;
    e.detectedX = m_.x;
    e.detectedY = m_.y;
    e.line = crossedLine();
    return e;
}

CrossedLine RelayRun::crossedLine() const {
    if (switchesOnLeadLine(relay_.kind)) return {CrossedLine::Kind::Lead, relay_.a};
    return {CrossedLine::Kind::Abscissa, state_.c};
}

// Segment after segment, each under one output. A step ends early on the process time and,
// with delay, on the instant the next switching found reaches the plant, so that neither is
// stepped over; a switching found in a step is located in it, however short the step.
RunEnd RelayRun::loop() {
    const bool delayed = plant_.tau != 0;
    // With delay the step shrinks harder where the pen moves: the trajectory overshoots the
    // lines and turns sharply.
    const long double shrink = delayed ? 1.3L : 1.1L;
    // Switchings found but not yet at the plant, earliest first.
    std::deque<PendingSwitch> pending;
    for (bool first = true;; first = false) {
        if (delayed && !first) phase_.mark(double(m_.x), double(m_.y), 3, 4);
        m_.fitAt(pointTime_, m_.x, m_.y, relayInput(m_, plant_, applied_));
        long double tau = 0;
        for (;;) {
            if (escape_.escapePressed()) return end(RunEndReason::Escape);
            draw();
            // While the pen is outside the frame the flag says nothing of the motion there:
            // the step grows, as where the pen stands still, but only to a tenth of a radian
            // of the plant's free motion, so that no switching is stepped over.
            if (!phase_.outside()) {
                h_ = phase_.moved() ? h_ / shrink : h_ * 1.2L;
            } else {
                h_ = outsideStep(tau);
            }
            const long double from = tau;
            long double next = from + h_;
            bool toEnd = false, toPlant = false;
            if (m_.start() + next >= tend_) {
                next = tend_ - m_.start();
                toEnd = true;
            }
            if (!pending.empty() && pending.front().time - m_.start() <= next) {
                next = pending.front().time - m_.start();
                toPlant = true;
                toEnd = false;
            }
            tau = next;
            point(tau);
            if (runAway()) {
                divergedBetween(from, tau);
                return end(RunEndReason::Diverged);
            }
            if (m_.budgetSpent()) return end(RunEndReason::Stalled);
            if (rules_.step(state_, m_.x, m_.y)) {
                tau = locate(from, tau);
                if (delayed) {
                    pending.push_back({pointTime_ + (long double)plant_.tau, state_.u, found()});
                    h_ = hmax_ / 100;
                    continue;
                }
                h_ = hmax_;
                const CrossedLine line = crossedLine();
                const long double since = pointTime_ - lastSwitch_;
                if (reachedOrigin(state_.u, line, since)) return end(RunEndReason::Origin);
                if (switchesOnLeadLine(relay_.kind) && holdsOnLine()) {
                    if (auto reason = slide()) return end(*reason);
                } else if (auto reason = standstill()) {
                    return end(*reason);
                } else {
                    apply(state_.u, found());
                }
                if (reachedOrigin(applied_, line, since)) return end(RunEndReason::Origin);
                break;
            }
            if (toPlant) {
                const PendingSwitch due = pending.front();
                pending.pop_front();
                const long double since = pointTime_ - lastSwitch_;
                apply(due.u, due.found);
                if (reachedOrigin(applied_, due.found.line, since)) {
                    return end(RunEndReason::Origin);
                }
                break;
            }
            if (toEnd) {
                draw();
                return end(RunEndReason::Time);
            }
        }
    }
}

// d/dt of x + T*y, the value the relay on x + T*y watches, under the output u.
long double RelayRun::leadRate(int u) const {
    return m_.y + relay_.a * m_.acceleration(m_.x, m_.y, relayInput(m_, plant_, u));
}

// The output that holds the point on the line x + T*y = 0 (a real number; the relay can give
// it while it lies within -1..+1).
long double RelayRun::equivalentOutput() const {
    const long double r0 = leadRate(0), r1 = leadRate(1);
    return r1 == r0 ? 2 : -r0 / (r1 - r0);
}

// Both outputs drive the point back to the line: -1 above it makes x + T*y fall, +1 below
// makes it grow.
bool RelayRun::holdsOnLine() const { return relay_.a > 0 && leadRate(-1) < 0 && leadRate(+1) > 0; }

// The sliding mode on x + T*y = 0: the point moves along the line, x' = -x/T, so x(t) =
// x_s e^(-(t - t_s)/T), whatever the plant, for as long as the relay's outputs can hold it
// there. A reason when the run ends on the line; none when the point leaves it.
std::optional<RunEndReason> RelayRun::slide() {
    const long double T = relay_.a;
    const long double ts = pointTime_, xs = m_.x;
    const auto along = [&](long double tau) {
        const long double x = xs * std::exp(-tau / T);
        m_.tell(ts + tau, x, -x / T);
        pointTime_ = ts + tau;
    };
    along(0);
    m_.sliding(true, ts);
    sliding_ = true;
    phase_.setPen(15, LineKind::Solid, 3);
    // The point comes within half a pixel of the origin when |x| < hx and |x|/T < hy: at a
    // time known in closed form, which the run ends on.
    const long double reach = std::min(hx_, T * hy_) * (1 - 1e-12L);
    const long double toOrigin = std::fabs(xs) > reach ? T * std::log(std::fabs(xs) / reach) : 0;
    long double tau = 0;
    for (;;) {
        if (escape_.escapePressed()) return RunEndReason::Escape;
        draw();
        if (!phase_.outside()) h_ = phase_.moved() ? h_ / 1.1L : h_ * 1.2L;
        const long double from = tau;
        long double next = from + h_;
        bool toEnd = false, atZero = false;
        if (next >= toOrigin) {
            next = toOrigin;
            atZero = true;
        }
        if (ts + next >= tend_) {
            next = tend_ - ts;
            toEnd = true;
            atZero = false;
        }
        along(next);
        if (m_.budgetSpent()) return RunEndReason::Stalled;
        if (std::fabs(equivalentOutput()) >= 1) {
            // The relay can hold the point no further: where the equivalent output reaches
            // its limit, the point leaves under that output.
            long double lo = from, hi = next;
            for (int i = 0; i < bracketSteps && hi - lo > 1e-15L; ++i) {
                const long double mid = (lo + hi) / 2;
                along(mid);
                (std::fabs(equivalentOutput()) < 1 ? lo : hi) = mid;
            }
            along(hi);
            const int output = equivalentOutput() > 0 ? 1 : -1;
            draw();
            phase_.setPen(15, LineKind::Solid, 1);
            state_.region = output < 0 ? 1 : 2;
            state_.u = output;
            applied_ = output;
            m_.sliding(false, pointTime_);
            sliding_ = false;
            return std::nullopt;
        }
        if (atZero) {
            draw();
            return RunEndReason::Origin;
        }
        if (toEnd) {
            draw();
            return RunEndReason::Time;
        }
        tau = next;
    }
}

// A relay whose switchings on a line x = c come so fast that the point stays within half a
// pixel of (c, 0), where the outputs on both sides drive it back (the chattering of a
// negative hysteresis, say): the sliding mode of that line is rest at (c, 0). The run stays
// there to the end. None when the switching just found is an ordinary one.
std::optional<RunEndReason> RelayRun::standstill() {
    if (switchesOnLeadLine(relay_.kind) || !(std::fabs(m_.y) < hy_)) return std::nullopt;
    // The switchings must come faster than a pixel of the time axis: a cycle that fits in
    // half a pixel of a wide frame keeps its period.
    if (!(pointTime_ - lastSwitch_ < timePixel_)) return std::nullopt;
    const long double c = state_.c;
    // Back across the line the relay must switch again, or nothing holds the point there
    // (a hysteresis lets it pass).
    RelayState back = state_;
    const long double dir = m_.y > 0 ? 1 : -1;
    const long double across = c - dir * 1e-9L * std::max(1.0L, std::fabs(c));
    if (!rules_.step(back, across, -m_.y)) return std::nullopt;
    // The outputs right and left of the line.
    const int right = m_.y > 0 ? state_.u : back.u;
    const int left = m_.y > 0 ? back.u : state_.u;
    if (!(m_.acceleration(c, 0, relayInput(m_, plant_, right)) < 0 &&
          m_.acceleration(c, 0, relayInput(m_, plant_, left)) > 0)) {
        return std::nullopt;
    }
    const long double ts = pointTime_;
    m_.tell(ts, c, 0);
    m_.sliding(true, ts);
    sliding_ = true;
    draw();
    if (atOrigin()) return RunEndReason::Origin;
    m_.tell(tend_, c, 0);
    pointTime_ = tend_;
    draw();
    return RunEndReason::Time;
}

long double RelayRun::lineValue() const {
    if (switchesOnLeadLine(relay_.kind)) return rules_.leadValue(m_.x, m_.y);
    return m_.x - state_.c;
}

long double RelayRun::locate(long double lo, long double hi) {
    return switchesOnLeadLine(relay_.kind) ? bracket(lo, hi) : newton(lo, hi);
}

// Newton's method on x - c from the current point. Where it cannot go on (a turning point,
// y = 0, or a step out of the last interval) the bracketing search takes over.
long double RelayRun::newton(long double lo, long double hi) {
    long double tau = hi;
    long double e = lineValue();
    const long double tol = 2 * eps_ * std::fabs(m_.x) + 5e-13L;
    const long double slack = hi - lo;
    for (int i = 0; i < newtonSteps; ++i) {
        if (m_.y == 0) break;
        const long double delta = e / m_.y;
        const long double next = tau - delta;
        if (!(next >= lo - slack && next <= hi + slack)) break;
        tau = next;
        point(tau);
        e = lineValue();
        if (std::fabs(delta) < tol) {
            tau += 1e-15L;
            point(tau);
            return tau;
        }
    }
    point(hi);
    return bracket(lo, hi);
}

// Alternating bisection and false position on the line value over [lo, hi]; the current
// point is at hi. With no change of sign in the interval the current point stays.
long double RelayRun::bracket(long double lo, long double hi) {
    long double gA = lineValue();
    const int sA = signOf(gA);
    point(lo);
    long double gB = lineValue();
    if (signOf(gB) == sA || sA == 0) {
        point(hi);
        return hi;
    }
    for (int i = 0; i < bracketSteps && !(std::fabs(gA) < 1e-15L) && !(hi - lo < 1e-15L); ++i) {
        long double tau = i % 2 == 0 ? (lo + hi) / 2 : lo - gB * (hi - lo) / (gA - gB);
        if (!(tau > lo && tau < hi)) tau = (lo + hi) / 2;
        point(tau);
        const long double g = lineValue();
        if (signOf(g) == sA) {
            hi = tau;
            gA = g;
        } else {
            lo = tau;
            gB = g;
        }
    }
    point(hi + 1e-15L);
    return hi + 1e-15L;
}

}  // namespace

// No gain runs as K = 1, as the time-optimal run does: a relay that drives nothing shows no
// relay system. The input is that of the plant the card shows, K/(A p^2 + B p + C).
long double relayInput(const FreeMotion& motion, const PlantModel& plant, int u) {
    const long double K = plant.K == 0 ? 1 : plant.K;
    return motion.sigma() * u * K * motion.gainScale();
}

RunEnd runRelaySystem(const PlantModel& plant, const RelayCharacteristic& relay, long double x0,
                      long double y0, RunView& view, EscapeWatch& escape, RunListener* listener) {
    return RelayRun(plant, relay, view, escape, listener).run(x0, y0);
}

}  // namespace phaseplane
