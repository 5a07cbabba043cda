#include "phaseplane/sim/optimal_run.h"

#include "phaseplane/sim/machine_epsilon.h"
#include "phaseplane/sim/traced_motion.h"
#include "phaseplane/sim/zeroin.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <limits>
#include <memory>
#include <optional>

namespace phaseplane {
namespace {

constexpr long double runaway = 1e5;     // beyond this while drawing the run stops
constexpr long double overflow = 1e100;  // beyond this while searching
constexpr long double shortSegment = 1e-6L;
constexpr int halvings = 200;  // bound of every step halving
// A curve that cannot be kept to within this many halvings of the step is not followed.
constexpr int followHalvings = 60;
// A switching found by halving lies within this part of a pixel of the crossing.
constexpr long double bisectionPart = 1.0L / 64;
constexpr int quarterTurns = 16;
constexpr long long stallWork = 200'000;
constexpr long long totalWork = 1'000'000;

// Quarter turns clockwise: quadrant 4, 3, 2, 1, four times.
int quadrantOf(long double x, long double y) {
    const bool same = x * y >= 0;
    if (same) return x > 0 ? 1 : 3;
    return x < 0 ? 2 : 4;
}

long double measureOf(int quadrant, long double x, long double y) {
    return quadrant == 1 || quadrant == 3 ? std::fabs(y) : std::fabs(x) / 2;
}

// The smallest index j >= i (1-based) whose table entry is the quadrant; none past 16.
std::optional<int> quarterIndex(int from, int quadrant) {
    for (int j = from; j <= quarterTurns; ++j) {
        if (4 - (j - 1) % 4 == quadrant) return j;
    }
    return std::nullopt;
}

struct Command {
    long double time;  // process time at which it reaches the plant
    int sign;
    SwitchEvent found;
};

class OptimalRun {
public:
    OptimalRun(const PlantModel& plant, const SwitchingSource& source, RunView& view,
               EscapeWatch& escape, RunListener* listener);
    RunEnd run(long double& x0, long double& y0);

private:
    struct Stop {
        RunEndReason reason;
    };

    SwitchingSide sideHere() {
        ++curveWork_;
        return curve_->side(m_.x, m_.y);
    }
    void at(long double t);
    void fitSign(long double x0, long double y0, long double factor, int sign);
    long double initialStep(long double x0, long double y0);
    // Local time of the next change of side from the present local time t0 (the motion is
    // there) and its sign s0, or the limit.
    long double findSwitchingTime(long double t0, int s0, long double h, long double limit);
    long double refine(long double tlo, long double thi, long double vlo, long double vhi, int s0);
    long double bisect(long double tlo, long double thi, int s0);
    // Draws the segment from local 0 to ts; a reason when the run ends in it.
    std::optional<RunEndReason> drawSegment(long double ts);
    std::optional<RunEndReason> drawPoint(long double t);
    void divergedBetween(long double in, long double out);
    RunEnd slide();
    std::optional<RunEndReason> sliding();
    // Along a curve that is a trajectory of the plant, within half a pixel of it; none when
    // the point has drifted off and the switchings go on.
    struct CurveStep {
        int sign;
        long double h;
    };
    std::optional<CurveStep> curveStep() const;
    std::optional<RunEndReason> follow(CurveStep step);
    std::optional<RunEndReason> delayedSegment(long double& ts);
    bool atOrigin() const { return std::fabs(m_.x) < hx_ && std::fabs(m_.y) < hy_; }
    bool beyondBound() const { return !(std::fabs(m_.x) <= runaway && std::fabs(m_.y) <= runaway); }
    // Beyond the bound, and gone for good: only a plant with a root in the right half-plane
    // runs away under a bounded control. With a large gain a stable plant's rate passes the
    // bound on its way, and the run goes on.
    bool runAway() const {
        return beyondBound() && (escapes() || !std::isfinite(m_.x) || !std::isfinite(m_.y));
    }
    bool escapes() const;
    // The evaluations of the motion and of the curve, and the curve's solver steps: what a
    // run spends.
    long long work() const { return m_.evaluations() + curveWork_ + curve_->iterations; }
    // A run stops when it has spent a million evaluations of the motion and the curve (a
    // run that draws its 600 time pixels at half a pixel a step needs a few thousand), or
    // 200 000 without progress: it is converging on nothing it can draw.
    bool spent() const { return work() > totalWork || work() - workAtProgress_ > stallWork; }
    void progress();
    // The run ends at the last point it evaluated: its time goes with its x and y.
    RunEnd end(RunEndReason reason) const;
    // The switching to `after` reaches the plant here; without delay it was found here too.
    void switchTo(int after);
    // Sliding along a straight piece of a hand-built line: where both signs drive the point
    // back to the line, it moves along it (Filippov) until the line's piece can no longer
    // be held.
    long double lineRate(const LinePiece& piece, int sign) const;
    long double equivalentSign(const LinePiece& piece) const;
    std::optional<LinePiece> holdingPiece() const;
    // A reason when the run ends on the line; none when the point leaves it, s_ then the
    // sign it leaves with.
    std::optional<RunEndReason> slideAlongLine(LinePiece piece);
    // The present point drawn, the step adapted to the pixels it moved.
    std::optional<RunEndReason> drawHere();
    SwitchEvent foundHere() const;

    PlantModel plant_;
    const SwitchingSource& source_;
    RunView& view_;
    RunFrame& phase_;
    RunFrame& time_;
    EscapeWatch& escape_;
    TracedMotion m_;
    std::unique_ptr<SwitchingFunction> curve_;
    long double eps_ = machineEpsilon();
    long double K_, tend_, hmaxT_, hx_ = 0, hy_ = 0, delay_;
    FrameGeometry phaseGeometry_;
    bool short_ = false, overflow_ = false;
    std::optional<long double> originAt_;  // the local time the search met the origin
    bool onLine_ = false;                  // sliding along a hand-built line
    // 1/sqrt(a2) for a complex pair: less than the time of a radian of its free motion; none
    // (infinite) for real roots.
    long double timeScale_ = std::numeric_limits<long double>::infinity();
    // 1 over the largest positive real part of the roots; infinite when there is none.
    long double growthTime_ = std::numeric_limits<long double>::infinity();
    long long curveWork_ = 0;
    long long workAtProgress_ = 0;
    long double nearest_ = std::numeric_limits<long double>::infinity(), farthest_ = 0;
    long double tProgress_ = 0;
    int s_ = 1;
    long double tp_ = 0;  // process time
    long double h0_ = 0;  // drawing step
    long double xPrevious_ = 0, yPrevious_ = 0;
    bool phaseOutside_ = false;
    // With delay: commands found, not yet at the plant, and the controller's present output.
    std::deque<Command> commands_;
    int commanded_ = 1;
    int applied_ = 1;        // the sign the plant is driven by
    SwitchEvent delivered_;  // with delay: where the command applied next was found
};

OptimalRun::OptimalRun(const PlantModel& plant, const SwitchingSource& source, RunView& view,
                       EscapeWatch& escape, RunListener* listener)
    : plant_(plant),
      source_(source),
      view_(view),
      phase_(view.phaseFrame()),
      time_(view.timeFrame()),
      escape_(escape),
      m_(listener) {
    plant_.computeCoefficients();
    const FrameGeometry timeGeometry = time_.geometry();
    tend_ = timeGeometry.xMax;
    hmaxT_ = 0.5L / timeGeometry.xScale;
    delay_ = plant_.tau > 0 ? plant_.tau : 0;
    m_.classify(plant_.A, plant_.B, plant_.C);
    // The gain of the plant as its card shows it, in the terms of the normalised motion; the
    // switching curve is built for the same.
    K_ = (plant_.K == 0 ? 1 : plant_.K) * m_.gainScale();
    // Only a turning motion can carry the point across the line and back within one step of
    // the scan; a fast real mode dies out and bounds nothing.
    if (m_.rootCase() == RootCase::Complex) timeScale_ = 1 / std::sqrt(m_.a2());
    const long double a1 = m_.a1(), D = a1 * a1 - 4 * m_.a2();
    const long double growth = D > 0 ? (-a1 + std::sqrt(D)) / 2 : -a1 / 2;
    if (growth > 0) growthTime_ = 1 / growth;
}

void OptimalRun::at(long double t) { m_.at(t); }

RunEnd OptimalRun::end(RunEndReason reason) const {
    RunEnd e{reason, m_.time(), m_.x, m_.y, onLine_, {}};
    if (reason == RunEndReason::Stalled) {
        e.stall = stallOf(work(), work() <= totalWork, m_.a1(), m_.a2(), std::fabs(K_), 2 * hy_,
                          2 * hmaxT_);
    }
    return e;
}

SwitchEvent OptimalRun::foundHere() const {
    SwitchEvent e;
    e.detected = tp_;
    e.detectedX = m_.x;
    e.detectedY = m_.y;
    e.line = {CrossedLine::Kind::Curve, 0};
    return e;
}

void OptimalRun::switchTo(int after) {
    // A refit under the sign the plant already has is no switching.
    if (after == applied_) return;
    m_.switched(tp_, applied_, after, delay_ > 0 ? delivered_ : foundHere());
    applied_ = after;
}

void OptimalRun::fitSign(long double x0, long double y0, long double factor, int sign) {
    m_.fitAt(tp_, x0, y0, m_.sigma() * K_ * factor * sign);
}

RunEnd OptimalRun::run(long double& x0, long double& y0) {
    curve_ = source_(m_.a1(), m_.a2(), K_);
    view_.clearScreen(1);
    time_.drawFrame();
    phase_.setPen(4, LineKind::Solid, 3);
    curve_->draw(phase_);

    phaseGeometry_ = phase_.geometry();
    const FrameGeometry& g = phaseGeometry_;
    if (!(x0 >= g.xMin && x0 <= g.xMax)) x0 = g.xMax / 1.6L;
    if (!(y0 >= g.yMin && y0 <= g.yMax)) y0 = g.yMax / 1.2L;

    phase_.setPen(14, LineKind::Solid, 1);
    time_.setPen(14, LineKind::Solid, 1);
    phase_.plotPoint(double(x0), double(y0));
    time_.plotPoint(0, double(x0));
    hx_ = 0.5L / g.xScale;
    hy_ = 0.5L / g.yScale;
    xPrevious_ = 5;
    yPrevious_ = y0;
    m_.x = x0;
    m_.y = y0;
    s_ = sideHere().sign;
    commanded_ = s_;
    applied_ = s_;
    fitSign(x0, y0, 1, s_);
    h0_ = initialStep(x0, y0);
    m_.x = x0;
    m_.y = y0;

    bool left = false;  // the last segment ended where the point left a line it slid on
    for (bool first = true;; first = false) {
        const long double X0 = m_.x, Y0 = m_.y;
        if (!first) {
            fitSign(X0, Y0, curve_->unstable ? 1.01L : 1, s_);
            if (!left) switchTo(s_);
            left = false;
        }
        if (short_ && curve_->followedAt(m_.x, m_.y)) {
            // The curve is the plant's own trajectory into the origin: on it, the motion
            // under the sign it needs is the sliding motion itself.
            if (const std::optional<CurveStep> step = curveStep()) {
                short_ = false;
                if (auto reason = follow(*step)) return end(*reason);
                continue;
            }
        }
        if (short_) return slide();
        const long double limit = tend_ - tp_;
        long double ts = 0;
        if (delay_ > 0) {
            if (auto reason = delayedSegment(ts)) return end(*reason);
            if (overflow_) {
                if (auto reason = drawSegment(ts)) return end(*reason);
                return end(RunEndReason::Overflow);
            }
        } else {
            originAt_.reset();
            ts = findSwitchingTime(0, s_, h0_, limit);
            if (originAt_) {
                // The scan met the origin, where the run ends: the drawing, whose steps grow
                // outside the frame, must not pass it.
                m_.x = X0;
                m_.y = Y0;
                if (auto reason = drawSegment(*originAt_)) return end(*reason);
                return end(RunEndReason::Origin);
            }
            if (overflow_) {
                // The motion runs away before any switching: drawn until it leaves the
                // bounds, where the run ends.
                m_.x = X0;
                m_.y = Y0;
                if (auto reason = drawSegment(ts)) return end(*reason);
                return end(RunEndReason::Overflow);
            }
            if (ts == 0) ts = 1e-15L;
            if (ts < shortSegment && curve_->followedAt(X0, Y0)) {
                // Met the curve that leads into the origin: the crossing just found is the
                // chattering about it, no switching of the motion.
                m_.x = X0;
                m_.y = Y0;
                if (const std::optional<CurveStep> step = curveStep()) {
                    // Left with the sign of the side it drifted to: a switching when that
                    // differs from the sign it rode with.
                    if (auto reason = follow(*step)) return end(*reason);
                    continue;
                }
            }
            if (ts < shortSegment) short_ = true;
            at(ts);
            s_ = sideHere().sign;
            m_.x = X0;
            m_.y = Y0;
        }
        if (auto reason = drawSegment(ts)) return end(*reason);
        if (spent()) return end(RunEndReason::Stalled);
        // A segment drawn to the limit ends the run, however the process time summed up
        // along it rounded: no switching happens there.
        if (!(ts < limit)) return end(RunEndReason::Time);
        if (delay_ > 0) phase_.mark(double(m_.x), double(m_.y), 3, 12);
        if (delay_ == 0 && !short_) {
            if (const std::optional<LinePiece> piece = holdingPiece()) {
                if (auto reason = slideAlongLine(*piece)) return end(*reason);
                left = true;
            }
        }
    }
}

// d/dt of L(x) - y on the piece under the sign.
long double OptimalRun::lineRate(const LinePiece& piece, int sign) const {
    const long double input = m_.sigma() * K_ * (curve_->unstable ? 1.01L : 1) * sign;
    return piece.slope * m_.y - m_.acceleration(m_.x, m_.y, input);
}

// The sign (a real number) that keeps the point on the piece; the control can give it while
// it lies within -1..+1.
long double OptimalRun::equivalentSign(const LinePiece& piece) const {
    const long double r0 = lineRate(piece, 0), r1 = lineRate(piece, 1);
    return r1 == r0 ? 2 : -r0 / (r1 - r0);
}

// +1 below the line makes L(x) - y fall, -1 above makes it grow.
std::optional<LinePiece> OptimalRun::holdingPiece() const {
    const std::optional<LinePiece> piece = curve_->pieceAt(m_.x, m_.y >= 0 ? 1 : -1);
    if (!piece || !(lineRate(*piece, 1) < 0 && lineRate(*piece, -1) > 0)) return std::nullopt;
    return piece;
}

std::optional<RunEndReason> OptimalRun::slideAlongLine(LinePiece piece) {
    const long double x = m_.x;
    m_.tell(tp_, x, piece.slope * x + piece.intercept);
    onLine_ = true;
    m_.sliding(true, tp_);
    phase_.setPen(14, LineKind::Solid, 3);
    time_.setPen(14, LineKind::Solid, 3);
    const auto leave = [&](long double sign) {
        s_ = sign > 0 ? 1 : -1;
        applied_ = s_;
        onLine_ = false;
        m_.sliding(false, tp_);
        phase_.setPen(14, LineKind::Solid, 1);
        time_.setPen(14, LineKind::Solid, 1);
        return std::nullopt;
    };
    const long double never = std::numeric_limits<long double>::infinity();
    for (;;) {
        // On the piece x' = y = m x + q: x = (x0 + q/m) e^(m t) - q/m, or x0 + q t for m = 0.
        const long double m = piece.slope, q = piece.intercept, x0 = m_.x, t0 = tp_;
        const int dir = m_.y >= 0 ? 1 : -1;
        // When it reaches the end of the piece, and, on the piece through the origin, half a
        // pixel of the origin: both in closed form.
        long double toVertex = never;
        const long double xb = dir > 0 ? piece.to : piece.from;
        if (std::isfinite(xb)) {
            if (m != 0) {
                const long double r = (xb + q / m) / (x0 + q / m);
                if (r > 0 && std::log(r) / m > 0) toVertex = std::log(r) / m;
            } else if (q != 0 && (xb - x0) / q > 0) {
                toVertex = (xb - x0) / q;
            }
        }
        // At the vertex the point is the vertex itself: the closed form rounds about it, and a
        // point rounded past it would find the same piece again there and slide on beyond.
        const auto along = [&](long double t) {
            const long double xt = t == toVertex ? xb
                                   : m != 0      ? (x0 + q / m) * std::exp(m * t) - q / m
                                                 : x0 + q * t;
            tp_ = t0 + t;
            m_.tell(tp_, xt, m * xt + q);
        };
        long double toOrigin = never;
        if (q == 0 && m < 0) {
            const long double reach = std::min(hx_, hy_ / -m) * (1 - 1e-12L);
            toOrigin = std::fabs(x0) > reach ? std::log(std::fabs(x0) / reach) / -m : 0;
        }
        long double t = 0;
        for (;;) {
            if (escape_.escapePressed()) return RunEndReason::Escape;
            if (auto reason = drawHere()) return reason;
            long double next = t + h0_;
            enum class Stop { None, Vertex, Origin, End } stop = Stop::None;
            if (next >= toVertex) {
                next = toVertex;
                stop = Stop::Vertex;
            }
            if (next >= toOrigin) {
                next = toOrigin;
                stop = Stop::Origin;
            }
            if (t0 + next >= tend_) {
                next = tend_ - t0;
                stop = Stop::End;
            }
            along(next);
            if (spent()) return RunEndReason::Stalled;
            if (std::fabs(equivalentSign(piece)) >= 1) {
                // Held no further: the point leaves where the sign needed reaches +-1.
                long double lo = t, hi = next;
                for (int i = 0; i < halvings && hi - lo > 1e-15L; ++i) {
                    const long double mid = (lo + hi) / 2;
                    along(mid);
                    (std::fabs(equivalentSign(piece)) < 1 ? lo : hi) = mid;
                }
                along(hi);
                if (auto reason = drawHere()) return reason;
                return leave(equivalentSign(piece));
            }
            if (stop == Stop::Origin || atOrigin()) {
                if (auto reason = drawHere()) return reason;
                return RunEndReason::Origin;
            }
            if (stop == Stop::End) {
                if (auto reason = drawHere()) return reason;
                return RunEndReason::Time;
            }
            if (stop == Stop::Vertex) break;
            t = next;
        }
        // At a vertex: on along the next piece while it can be held.
        const std::optional<LinePiece> nextPiece = curve_->pieceAt(m_.x, dir);
        if (!nextPiece) return leave(1);
        piece = *nextPiece;
        if (!(lineRate(piece, 1) < 0 && lineRate(piece, -1) > 0)) {
            if (auto reason = drawHere()) return reason;
            return leave(equivalentSign(piece));
        }
    }
}

// Halved from a tenth of a time-axis pixel until one step moves the point by at most half a
// phase-plane pixel.
long double OptimalRun::initialStep(long double x0, long double y0) {
    long double t = 0.1L / time_.geometry().xScale;
    for (int i = 0; i < halvings; ++i) {
        t /= 2;
        at(t);
        if (std::fabs(m_.x - x0) <= hx_ && std::fabs(m_.y - y0) <= hy_) break;
    }
    return t;
}

long double OptimalRun::findSwitchingTime(long double t0, int s0, long double h,
                                          long double limit) {
    // Bounded by the plant's own time scale too: a bound from the process time alone lets
    // a long run step over a whole turn of a lightly damped plant, and its switching.
    const long double hmax = std::min((limit - t0) / 10, timeScale_);
    int n = 1;
    long double tlo = t0;
    SwitchingSide side = sideHere();
    long double vlo = side.v;
    int i = *quarterIndex(1, quadrantOf(m_.x, m_.y));
    long double m = measureOf(quadrantOf(m_.x, m_.y), m_.x, m_.y);
    long double mprev = m;

    long double t = t0 + h;
    at(t);
    if (!(std::fabs(m_.x) <= overflow && std::fabs(m_.y) <= overflow)) {
        overflow_ = true;
        return t;
    }
    side = sideHere();
    int quadrant = quadrantOf(m_.x, m_.y);
    std::optional<int> j = quarterIndex(i, quadrant);
    if (!j) return side.sign == s0 ? limit : refine(tlo, t, vlo, side.v, s0);
    m = measureOf(quadrant, m_.x, m_.y);
    int dq = *j - i;
    if (side.sign != s0) return refine(tlo, t, vlo, side.v, s0);
    // The bracket of a later change begins at this first step, on the s0 side: a start on
    // the line itself (where the point left a line it slid on, to rounding) is a root of
    // its own, and one whose sign is but rounding.
    tlo = t;
    vlo = side.v;

    bool retry = false;
    while (i < quarterTurns && t < limit && !spent()) {
        if (atOrigin()) {
            originAt_ = t;
            return limit;
        }
        if (dq < 2) {
            long double d = std::fabs(mprev - m);
            if (m < 1e-15L) m = 1e-10L;
            if (m > 5 * d || std::fabs(5 * m) < std::fabs(mprev)) d = m / n;
            h = std::fabs(h * m / d);
            h = std::min(h, hmax);
            h = std::max(h, 1e-10L);
        }
        ++n;
        if (h < eps_) h = 10 * eps_;
        t += h;
        at(t);
        if (!(std::fabs(m_.x) <= overflow && std::fabs(m_.y) <= overflow)) {
            overflow_ = true;
            return t;
        }
        mprev = m;
        quadrant = quadrantOf(m_.x, m_.y);
        j = quarterIndex(i, quadrant);
        if (!j) break;  // past the table's last quarter: the scan ends here
        m = measureOf(quadrant, m_.x, m_.y);
        dq = *j - i;
        if (dq >= 1 || retry) {
            side = sideHere();
            if (side.sign != s0) return refine(tlo, t, vlo, side.v, s0);
            if (dq == 3 && h < 1e-12L * std::max<long double>(1, t)) {
                // Back across the x axis, the control driving the point away from the
                // origin: a quarter the other way, not three quarters in no time.
                retry = false;
                tlo = t;
                mprev = 3 * m;
                vlo = side.v;
                i = *j > 4 ? *j - 4 : *j;
                n = 1;
            } else if (dq > 1) {
                m = mprev;
                t -= h;
                h /= dq;
                n = 1;
                retry = true;
            } else {
                retry = false;
                if (dq == 1) {
                    tlo = t;
                    mprev = 3 * m;
                    vlo = side.v;
                    ++i;
                    n = 1;
                }
            }
        }
    }
    side = sideHere();
    if (side.sign == s0) return limit;
    return refine(tlo, t, vlo, side.v, s0);
}

long double OptimalRun::refine(long double tlo, long double thi, long double vlo, long double vhi,
                               int s0) {
    if (curve_->bisection) return bisect(tlo, thi, s0);
    const long double tol = short_ ? 1e-8L : 1e-15L;
    const auto v = [&](long double t) -> std::optional<long double> {
        at(t);
        const SwitchingSide side = sideHere();
        if (side.undefined) return std::nullopt;
        return side.v;
    };
    const std::optional<long double> r = zeroin(v, tlo, thi, vlo, vhi, tol, eps_);
    if (!r) {
        curve_->bisection = true;
        return bisect(tlo, thi, s0);
    }
    return *r + 2 * tol;
}

// Keeps the half whose ends lie on different sides; the end on the s0 side is tlo. A time
// tolerance alone is no bound for a fast plant, which crosses many pixels in 1e-5: the
// halving goes on until the ends also lie within a small part of a pixel of each other.
long double OptimalRun::bisect(long double tlo, long double thi, int s0) {
    const long double tol = tlo < 1e-4L ? 1e-5L : 1e-10L;
    at(tlo);
    long double xlo = m_.x, ylo = m_.y;
    at(thi);
    long double xhi = m_.x, yhi = m_.y;
    const auto apart = [&] {
        return thi - tlo > tol || std::fabs(xhi - xlo) > hx_ * bisectionPart ||
               std::fabs(yhi - ylo) > hy_ * bisectionPart;
    };
    for (int i = 0; i < halvings && apart(); ++i) {
        const long double t = (tlo + thi) / 2;
        if (!(t > tlo && t < thi)) break;
        at(t);
        if (sideHere().sign == s0) {
            tlo = t;
            xlo = m_.x;
            ylo = m_.y;
        } else {
            thi = t;
            xhi = m_.x;
            yhi = m_.y;
        }
    }
    return thi;
}

std::optional<RunEndReason> OptimalRun::drawSegment(long double ts) {
    long double inside = 0;  // the last local time within the bounds
    for (long double t = 0; t <= ts;) {
        if (escape_.escapePressed()) return RunEndReason::Escape;
        if (auto reason = drawPoint(t)) {
            if (*reason == RunEndReason::Diverged) divergedBetween(inside, t);
            return reason;
        }
        inside = t;
        // Outside the phase frame no pixel sets the step: it grows to half a pixel of the time
        // axis, or a point driven far out would crawl there at the step it left with.
        if (phaseOutside_) h0_ = std::min(h0_ * 1.2L, hmaxT_);
        if (t < ts && ts < t + h0_) {
            tp_ += ts - t;
            t = ts;
        } else if (t != ts) {
            t += h0_;
            tp_ += h0_;
        } else {
            break;
        }
        if (atOrigin()) return RunEndReason::Origin;
        if (tp_ >= tend_) return RunEndReason::Time;
        if (spent()) return RunEndReason::Stalled;
    }
    return std::nullopt;
}

// The run ends where the motion crosses the bound, not at a step far past it: between the
// local times `in` (within) and `out` (beyond), found by halving.
void OptimalRun::divergedBetween(long double in, long double out) {
    for (int i = 0; i < halvings; ++i) {
        const long double t = (in + out) / 2;
        if (!(t > in && t < out)) break;
        at(t);
        (beyondBound() ? out : in) = t;
    }
    at(out);
}

// One point of a drawn segment at local time t, the step adapted to the pixels it moved.
std::optional<RunEndReason> OptimalRun::drawPoint(long double t) {
    at(t);
    return drawHere();
}

// The escape is certain once an unstable mode is past what the control (+-1.01 K) can hold:
// a lightly unstable pair swings far past the bound under a large gain and still comes back.
bool OptimalRun::escapes() const {
    const long double a1 = m_.a1(), a2 = m_.a2();
    const long double U = 1.01L * std::fabs(K_);
    const long double x = m_.x, y = m_.y;
    switch (m_.rootCase()) {
        case RootCase::ZeroAndReal:
            // x'' + a1 x' = a1 u: with a1 < 0 the rate runs away from u once |y| > |u|.
            return a1 < 0 && std::fabs(y) > U;
        case RootCase::DoubleAtZero: return false;
        case RootCase::Complex: {
            // z = y - conj(l) x moves as z' = l z + u: past U/Re(l) no control brings it back.
            if (!(a1 < 0)) return false;
            const long double re = -a1 / 2, im = std::sqrt(4 * a2 - a1 * a1) / 2;
            return std::hypot(y - re * x, im * x) > U / re;
        }
        case RootCase::DoubleReal: {
            // w = y - l x moves as w' = l w + u.
            const long double l = -a1 / 2;
            return l > 0 && std::fabs(y - l * x) > U / l;
        }
        case RootCase::DistinctReal: {
            const long double d = std::sqrt(a1 * a1 - 4 * a2);
            const long double l1 = (-a1 - d) / 2, l2 = (-a1 + d) / 2;
            // z1 = (y - l2 x)/(l1 - l2), z2 = (y - l1 x)/(l2 - l1); z' = l z +- u/|l1 - l2|.
            const long double z1 = (y - l2 * x) / (l1 - l2), z2 = (y - l1 * x) / (l2 - l1);
            return (l1 > 0 && std::fabs(z1) > U / (d * l1)) ||
                   (l2 > 0 && std::fabs(z2) > U / (d * l2));
        }
    }
    return true;
}

// Progress is the process time passing half a pixel of the time axis, or the point coming a
// pixel nearer the origin, or going a pixel farther, than it has been: a chattering to and fro
// about a line makes none.
void OptimalRun::progress() {
    const long double pixels = std::max(std::fabs(m_.x) / hx_, std::fabs(m_.y) / hy_) / 2;
    if (pixels < nearest_ - 1 || pixels > farthest_ + 1 || tp_ - tProgress_ >= hmaxT_) {
        nearest_ = std::min(nearest_, pixels);
        farthest_ = std::max(farthest_, pixels);
        tProgress_ = tp_;
        workAtProgress_ = work();
    }
}

std::optional<RunEndReason> OptimalRun::drawHere() {
    progress();
    const FrameGeometry& g = phaseGeometry_;
    const bool inside = std::fabs(m_.x) <= g.xMax && std::fabs(m_.y) <= g.yMax;
    if (inside) {
        const bool far = std::fabs(m_.x - xPrevious_) > hx_ || std::fabs(m_.y - yPrevious_) > hy_;
        h0_ = far ? h0_ / 1.5L : h0_ * 1.2L;
    }
    h0_ = std::min(h0_, hmaxT_);
    xPrevious_ = m_.x;
    yPrevious_ = m_.y;
    if (runAway()) return RunEndReason::Diverged;
    if (inside) {
        if (phaseOutside_) phase_.plotPoint(double(m_.x), double(m_.y));
        phase_.lineTo(double(m_.x), double(m_.y));
    }
    phaseOutside_ = !inside;
    time_.lineTo(double(tp_), double(m_.x));
    return std::nullopt;
}

// With delay: the commands the controller gives along this segment are queued; the segment
// lasts until the earliest reaches the plant, whose sign is the next segment's.
std::optional<RunEndReason> OptimalRun::delayedSegment(long double& ts) {
    const long double X0 = m_.x, Y0 = m_.y;
    const long double limit = tend_ - tp_;
    long double t = 0;
    ts = commands_.empty() ? limit : commands_.front().time - tp_;
    // Every command found before the segment ends, each from where the last one was.
    while (t < ts && !spent()) {
        at(t);
        const long double found =
            findSwitchingTime(t, commanded_, commands_.empty() ? 3 * h0_ : h0_, ts);
        if (overflow_) {
            // Drawn up to where the search met the bound.
            m_.x = X0;
            m_.y = Y0;
            ts = found;
            return std::nullopt;
        }
        if (!(found < ts) || !(found > t)) break;
        at(found);
        commanded_ = sideHere().sign;
        SwitchEvent here = foundHere();
        here.detected = tp_ + found;
        commands_.push_back({tp_ + found + delay_, commanded_, here});
        if (commands_.size() == 1) ts = std::min(limit, commands_.front().time - tp_);
        t = found;
    }
    m_.x = X0;
    m_.y = Y0;
    if (!commands_.empty() && commands_.front().time - tp_ <= ts) {
        const int sign = commands_.front().sign;
        s_ = sign == s_ ? -s_ : sign;
        delivered_ = commands_.front().found;
        commands_.pop_front();
    }
    return std::nullopt;
}

// The sign whose arc keeps to the curve from the present point, and a first step along it
// that moves no more than half a pixel and keeps within a sixteenth of the band (the step the
// curve was met with may have grown far outside the frame); none when neither sign's arc
// keeps to it. Tried on copies of the motion, which tell no listener.
std::optional<OptimalRun::CurveStep> OptimalRun::curveStep() const {
    const long double band = std::min(hx_, hy_);
    const long double X0 = m_.x, Y0 = m_.y;
    struct Probe {
        long double off;
        bool near;
    };
    const auto probe = [&](int sign, long double h) {
        FreeMotion motion = m_;
        motion.fit(X0, Y0, m_.sigma() * K_ * sign);
        motion.evaluate(h);
        const long double off = std::fabs(curve_->side(motion.x, motion.y).v);
        return Probe{off, std::fabs(motion.x - X0) <= hx_ && std::fabs(motion.y - Y0) <= hy_};
    };
    long double h = h0_;
    for (int i = 0; i < followHalvings; ++i, h /= 2) {
        const Probe same = probe(s_, h), other = probe(-s_, h);
        const int sign = same.off <= other.off ? s_ : -s_;
        const Probe& best = sign == s_ ? same : other;
        if (best.near && best.off < band / 16) return CurveStep{sign, h};
    }
    return std::nullopt;
}

std::optional<RunEndReason> OptimalRun::follow(CurveStep step) {
    const long double band = std::min(hx_, hy_);
    const long double X0 = m_.x, Y0 = m_.y;
    if (step.sign != s_) {
        s_ = step.sign;
        switchTo(s_);
    }
    fitSign(X0, Y0, 1, s_);
    h0_ = step.h;
    m_.sliding(true, tp_);
    const long double entryStep = h0_;
    long double xFit = X0, yFit = Y0;  // where the motion was last fitted
    for (long double t = 0;;) {
        if (escape_.escapePressed()) return RunEndReason::Escape;
        if (auto reason = drawPoint(t)) return reason;
        if (atOrigin()) return RunEndReason::Origin;
        if (tp_ >= tend_) return RunEndReason::Time;
        if (spent()) return RunEndReason::Stalled;
        const SwitchingSide side = sideHere();
        if (t > 0 && !(std::fabs(side.v) < band)) {
            m_.sliding(false, tp_);
            s_ = side.sign;
            // The search goes on with no longer a step than the one the curve was met with.
            h0_ = std::min(h0_, entryStep);
            return std::nullopt;
        }
        // The motion on the curve is the plant's own, but an unstable mode makes the
        // rounding of the fit grow away from it: past a sixteenth of the band the motion is
        // fitted again from the curve's point beside it, which moves it by no visible amount.
        // A stable plant's motion needs no such help.
        // A point whose own motion carries it off as fast as along the curve is not on the
        // trajectory: it leaves, and the refit would only hold it in place.
        if (t > 0 && std::isfinite(growthTime_) && std::fabs(side.v) > band / 16) {
            const std::optional<PhasePoint> p = curve_->nearestOnLine(m_.x, m_.y);
            const auto pixels = [&](long double dx, long double dy) {
                return std::max(std::fabs(dx) / hx_, std::fabs(dy) / hy_);
            };
            if (!p || 4 * pixels(p->x - m_.x, p->y - m_.y) > pixels(m_.x - xFit, m_.y - yFit)) {
                m_.sliding(false, tp_);
                s_ = side.sign;
                h0_ = std::min(h0_, entryStep);
                return std::nullopt;
            }
            fitSign(p->x, p->y, 1, s_);
            m_.x = xFit = p->x;
            m_.y = yFit = p->y;
            t = 0;
        }
        // Outside the phase frame no pixel sets the step: it grows while the point keeps
        // to the curve, to a tenth of the time the present rate would take to the origin.
        const long double rate = std::fabs(m_.acceleration(m_.x, m_.y, m_.sigma() * K_ * s_));
        if (!phaseOutside_) {
            // Back inside, the step grown outside would carry the point past the origin's
            // pixel: no step moves it more than a pixel.
            if (m_.y != 0) h0_ = std::min(h0_, 2 * hx_ / std::fabs(m_.y));
            if (rate > 0) h0_ = std::min(h0_, 2 * hy_ / rate);
        } else if (std::fabs(side.v) < band / 8) {
            long double most = hmaxT_;
            if (m_.y != 0) most = std::min(most, std::fabs(m_.x / m_.y) / 10);
            if (rate > 0) most = std::min(most, std::fabs(m_.y) / rate / 10);
            // An unstable mode grows the rounding by e in this time: the refit from the curve
            // keeps up with it only at steps no longer.
            most = std::min(most, growthTime_);
            // Nearing the origin the bound falls: the step falls with it, or it would carry
            // the point past the origin.
            h0_ = std::min(h0_ * 1.2L, most);
        }
        t += h0_;
        tp_ += h0_;
    }
}

RunEnd OptimalRun::slide() {
    if (auto reason = sliding()) return end(*reason);
    return end(RunEndReason::Stalled);
}

// Alternating control along the line: arcs that cross a band of half a pixel around it.
std::optional<RunEndReason> OptimalRun::sliding() {
    const long double band = std::min(hx_, hy_);
    int c = 0;
    long double startX = m_.x, startY = m_.y;
    long double f = 1;
    long double t = h0_;
    int s = sideHere().sign;
    fitSign(startX, startY, 1, s);
    SwitchingSide side;
    for (int i = 0; i < halvings; ++i) {
        t /= 2;
        at(t);
        side = sideHere();
        if (std::fabs(side.v) < band) break;
    }
    if (atOrigin()) return RunEndReason::Origin;
    if (tp_ >= tend_) return RunEndReason::Time;
    // The halving only chose the first arc's step: the sliding starts where the point is.
    m_.x = startX;
    m_.y = startY;
    m_.sliding(true, tp_);
    long double step = std::max(t, eps_);
    const long double firstStep = step;
    long double tpStart = tp_;
    while (!spent()) {
        long double h = step;
        m_.x = startX;
        m_.y = startY;
        side = sideHere();
        s = side.sign;
        t = h;
        long double vprev = std::fabs(side.v);
        int k = 0;
        int after = s;
        bool crossed = false;
        while ((s < 0 && side.v < band) || (s > 0 && side.v > -band)) {
            const bool inside =
                std::fabs(m_.x) <= phaseGeometry_.xMax && std::fabs(m_.y) <= phaseGeometry_.yMax;
            if (inside) {
                if (phaseOutside_) phase_.plotPoint(double(m_.x), double(m_.y));
                phase_.lineTo(double(m_.x), double(m_.y));
            }
            phaseOutside_ = !inside;
            progress();
            if (h < eps_) h = 2 * eps_;
            h = phase_.moved() ? h / 1.1L : h * 1.08L;
            time_.lineTo(double(tp_), double(m_.x));
            if (std::fabs(side.v) > vprev) ++k;
            if (escape_.escapePressed()) return RunEndReason::Escape;
            vprev = std::fabs(side.v);
            at(t);
            side = sideHere();
            after = side.sign;
            t += h;
            tp_ += h;
            if (atOrigin()) return RunEndReason::Origin;
            if (tp_ >= tend_) return RunEndReason::Time;
            if (runAway()) return RunEndReason::Diverged;
            if (spent()) return RunEndReason::Stalled;
            if (k > 5) break;
            crossed = !((s < 0 && side.v < band) || (s > 0 && side.v > -band));
        }
        if (crossed) {
            // Back two steps, but not behind the arc's start.
            const long double back = std::min(2 * h, t);
            t -= back;
            tp_ = std::max(tp_ - back, tpStart);
            at(t);
            side = sideHere();
        }
        ++c;
        if (after == s) {
            // The arc is tried again from its start with more gain: the time it took did
            // not pass.
            tp_ = tpStart;
            f *= 1.001L;
            m_.x = startX;
            m_.y = startY;
            fitSign(startX, startY, f, s);
            step /= 1.2L;
        } else {
            if (c > 10 && f > 1) {
                f /= 1.001L;
                c = 0;
            }
            // An arc that crossed gives back what a failed one took from the step, so the
            // phase does not creep on at the step of its hardest stretch.
            step = std::min(step * 1.2L, firstStep);
            startX = m_.x;
            startY = m_.y;
            tpStart = tp_;
            fitSign(startX, startY, f, after);
            switchTo(after);
        }
    }
    return RunEndReason::Stalled;
}

}  // namespace

RunEnd runOptimalSystem(const PlantModel& plant, const SwitchingSource& source, long double& x0,
                        long double& y0, RunView& view, EscapeWatch& escape,
                        RunListener* listener) {
    return OptimalRun(plant, source, view, escape, listener).run(x0, y0);
}

}  // namespace phaseplane
