#include "phaseplane/sim/relay_run.h"

#include "phaseplane/sim/machine_epsilon.h"
#include "phaseplane/sim/relay_lines.h"
#include "phaseplane/sim/relay_rules.h"
#include "phaseplane/sim/traced_motion.h"

#include <algorithm>
#include <cmath>
#include <deque>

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
    RunEnd direct();
    RunEnd delayed();
    // After a reported switching at the current point (local time hi): its instant in
    // [hi - step, hi], with the motion evaluated there.
    long double locate(long double hi, long double step);
    long double newton(long double lo, long double hi);
    long double bracket(long double lo, long double hi);
    // The value whose zero is the switching line just crossed.
    long double lineValue() const;
    // The switching just located, as found.
    SwitchEvent found() const;
    void point(long double tau);
    void draw();
    // The step that passed the process time is cut back to end on it, and drawn.
    RunEnd drawnToTheEnd();
    void apply(int u, const SwitchEvent& found);
    bool atOrigin() const { return std::fabs(m_.x) < hx_ && std::fabs(m_.y) < hy_; }
    bool runAway() const { return !(std::fabs(m_.x) <= runaway && std::fabs(m_.y) <= runaway); }
    RunEnd end(RunEndReason reason) const { return {reason, pointTime_, m_.x, m_.y}; }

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
    SwitchEvent found_;
    long double t_ = 0, tau_ = 0, pointTime_ = 0;
    long long n_ = 0;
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
    return plant_.tau != 0 ? delayed() : direct();
}

void RelayRun::point(long double tau) {
    m_.at(tau);
    pointTime_ = m_.start() + tau;
}

void RelayRun::draw() {
    phase_.lineTo(double(m_.x), double(m_.y));
    time_.lineTo(double(pointTime_), double(m_.x));
}

// A step grows while the pen stands still, so the last one may reach far past the end: the
// transient would stop short of it.
RunEnd RelayRun::drawnToTheEnd() {
    tau_ -= t_ - tend_;
    t_ = tend_;
    point(tau_);
    if (runAway()) return end(RunEndReason::Diverged);
    draw();
    return end(RunEndReason::Time);
}

void RelayRun::apply(int u, const SwitchEvent& found) {
    if (u != applied_) m_.switched(pointTime_, applied_, u, found);
    applied_ = u;
}

SwitchEvent RelayRun::found() const {
    SwitchEvent e;
    e.detected = pointTime_;
    e.detectedX = m_.x;
    e.detectedY = m_.y;
    if (relay_.kind == RelayKind::Lead) {
        e.line = {CrossedLine::Kind::Lead, relay_.a};
    } else {
        e.line = {CrossedLine::Kind::Abscissa, state_.c};
    }
    return e;
}

RunEnd RelayRun::direct() {
    while (t_ < tend_) {
        apply(state_.u, found_);
        m_.fitAt(t_, m_.x, m_.y, relayInput(m_, plant_, state_.u));
        tau_ = h_;
        t_ += h_;
        for (;;) {
            if (escape_.escapePressed()) return end(RunEndReason::Escape);
            draw();
            if (!phase_.outside()) h_ = phase_.moved() ? h_ / 1.1L : h_ * 1.2L;
            tau_ += h_;
            t_ += h_;
            if (t_ > tend_) return drawnToTheEnd();
            point(tau_);
            ++n_;
            if (runAway()) return end(RunEndReason::Diverged);
            if (m_.budgetSpent()) return end(RunEndReason::Stalled);
            if (!rules_.step(state_, m_.x, m_.y) || n_ < 2) continue;
            tau_ = locate(tau_, h_);
            t_ = m_.start() + tau_;
            found_ = found();
            h_ = hmax_;
            if (atOrigin()) return end(RunEndReason::Origin);
            break;
        }
    }
    return end(RunEndReason::Time);
}

RunEnd RelayRun::delayed() {
    // Switchings found but not yet at the plant, earliest first; none pending means the
    // plant keeps the present output to the end.
    std::deque<PendingSwitch> pending;
    PendingSwitch last{tend_, state_.u, {}};
    auto head = [&] { return pending.empty() ? last : pending.front(); };
    bool first = true;
    while (t_ < tend_) {
        if (!first) phase_.mark(double(m_.x), double(m_.y), 3, 4);
        apply(head().u, head().found);
        m_.fitAt(t_, m_.x, m_.y, relayInput(m_, plant_, head().u));
        tau_ = hmax_ / 100;
        t_ += hmax_ / 100;
        if (!first && !pending.empty()) {
            pending.pop_front();
            if (pending.empty()) last = {tend_, state_.u, {}};
        }
        first = false;
        for (;;) {
            if (escape_.escapePressed()) return end(RunEndReason::Escape);
            ++n_;
            draw();
            // While the pen is outside the frame the step stays: the flag says nothing
            // of the motion there.
            if (!phase_.outside()) h_ = phase_.moved() ? h_ / 1.3L : h_ * 1.2L;
            tau_ += h_;
            t_ += h_;
            if (t_ > tend_) return drawnToTheEnd();
            point(tau_);
            if (runAway()) return end(RunEndReason::Diverged);
            if (m_.budgetSpent()) return end(RunEndReason::Stalled);
            if (rules_.step(state_, m_.x, m_.y) && n_ > 2) {
                tau_ = locate(tau_, h_);
                t_ = m_.start() + tau_;
                pending.push_back({t_ + (long double)plant_.tau, state_.u, found()});
                h_ = hmax_ / 100;
            }
            if (t_ > head().time) {
                if (atOrigin()) return end(RunEndReason::Origin);
                break;
            }
        }
    }
    return end(RunEndReason::Time);
}

long double RelayRun::lineValue() const {
    if (relay_.kind == RelayKind::Lead) return rules_.leadValue(m_.x, m_.y);
    return m_.x - state_.c;
}

long double RelayRun::locate(long double hi, long double step) {
    const long double lo = hi - step;
    return relay_.kind == RelayKind::Lead ? bracket(lo, hi) : newton(lo, hi);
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
