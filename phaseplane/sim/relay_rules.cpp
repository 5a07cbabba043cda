/*
 * Follows a relay's output as the phase point moves. The state holds the region between
 * thresholds, the output u and the threshold c of the last switching; initial() sets region and u
 * for a start point, then step() takes successive points. A region can change without a switching,
 * so u must be read from the state and not inferred from the region.
 */
#include "phaseplane/sim/relay_rules.h"

#include <cmath>

namespace phaseplane {
namespace {

// Returns true so that callers can write "condition && to(...)": the state is written only if the
// condition holds, and the result reports the switching.
bool to(RelayState& s, int region, int u, long double c) {
    s.region = region;
    s.u = u;
    s.c = c;
    return true;
}

}  // namespace

// Kind 7 keeps its T in relay.a, so a_ and T_ hold one value. The slope is that of the line x +
// T*y = 0; for T = 0 it stays 0 to avoid the division.
RelayRules::RelayRules(const RelayCharacteristic& relay)
    : kind_(relay.kind),
      a_(relay.a),
      b_(relay.b),
      T_(relay.a),
      slope_(relay.a > 0 ? -1 / (long double)relay.a : 0) {}

// Equals (x + T*y)/T, so it has the sign of x + T*y: T = 2, x = 3, y = -1 gives 0.5.
long double RelayRules::leadValue(long double x, long double y) const {
    return T_ > 0 ? y - slope_ * x : x;
}

// Moves by at most one region per call, so a point that jumps across a zone needs further calls to
// arrive. True means a command was given, which may repeat the present u.
bool RelayRules::step(RelayState& s, long double x, long double y) const {
    const long double a = a_, b = b_;
    switch (kind_) {
        case RelayKind::Ideal:
            if (x > 0 && s.region == 2) return to(s, 1, -1, 0);
            if (x <= 0 && s.region == 1) return to(s, 2, +1, 0);
            return false;
        case RelayKind::DeadZone:
            if (s.region == 1) return x < a && to(s, 2, 0, a);
            if (s.region == 2) {
                if (x > a) return to(s, 1, -1, a);
                return x < -a && to(s, 3, +1, -a);
            }
            return x > -a && to(s, 2, 0, -a);
        case RelayKind::Hysteresis:
            // Only outward motion switches. Coming back inside changes the region alone and u is
            // held: with a = 1, the -1 taken on rising past 1 lasts until x falls below -1.
            if (s.region == 2) {
                if (x < -a && y < 0) return to(s, 3, +1, -a);
                return x > a && y > 0 && to(s, 1, -1, a);
            }
            if (s.region == 3 && x > -a) s.region = 2;
            if (s.region == 1 && x < a) s.region = 2;
            return false;
        case RelayKind::NegativeHysteresis:
            // The relay reverses on the way in: with a = 1, falling below 1 already gives +1, so
            // passing -1 changes only the region. The tests on u catch an x that turned round
            // inside the zone.
            if (s.region == 2) {
                if (x < -a) {
                    s.region = 3;
                    return s.u != +1 && to(s, 3, +1, -a);
                }
                if (x > a) {
                    s.region = 1;
                    return s.u != -1 && to(s, 1, -1, a);
                }
                return false;
            }
            if (s.region == 3) return x > -a && to(s, 2, -1, -a);
            return x < a && to(s, 2, +1, a);
        case RelayKind::DeadZoneHysteresis:
            // Regions 1 to 5 run from x > b down to x < -b. Region 2 holds -1 when entered from 1
            // but 0 when entered from 3.
            switch (s.region) {
                case 1:
                    if (x < b) s.region = 2;
                    return false;
                case 2:
                    if (x < a) return to(s, 3, 0, a);
                    return x > b && to(s, 1, -1, b);
                case 3:
                    if (x < -a) {
                        s.region = 4;
                        return y > 0 && to(s, 4, +1, -a);
                    }
                    if (x > a) s.region = 2;
                    return false;
                case 4:
                    if (x < -b) return to(s, 5, +1, -b);
                    return x > -a && to(s, 3, 0, -a);
                default:
                    if (x > -b) s.region = 4;
                    return false;
            }
        case RelayKind::DeadZoneNegativeHysteresis:
            // With a = 1, b = 2, rising past 1 gives -1 and passing 2 only moves the region;
            // falling below 2 gives 0. The region is stored before the test on y or u, so a
            // crossing without a switching is still recorded.
            switch (s.region) {
                case 1:
                    if (!(x < b)) return false;
                    s.region = 2;
                    return y < 0 && to(s, 2, 0, b);
                case 2:
                    if (x < a) {
                        s.region = 3;
                        return s.u != 0 && to(s, 3, 0, a);
                    }
                    if (x > b) {
                        s.region = 1;
                        return s.u != -1 && to(s, 1, -1, b);
                    }
                    return false;
                case 3:
                    if (x < -a) {
                        s.region = 4;
                        return y < 0 && to(s, 4, +1, -a);
                    }
                    if (x > a) {
                        s.region = 2;
                        return y > 0 && to(s, 2, -1, a);
                    }
                    return false;
                case 4:
                    if (x < -b) {
                        s.region = 5;
                        return s.u != +1 && to(s, 5, +1, -b);
                    }
                    if (x > -a) {
                        s.region = 3;
                        return s.u != 0 && to(s, 3, 0, -a);
                    }
                    return false;
                default:
                    if (!(x > -b)) return false;
                    s.region = 4;
                    return y > 0 && to(s, 4, 0, -b);
            }
        case RelayKind::Lead: {
            const long double g = leadValue(x, y);
            // On the line itself (g = 0) the state is held. c is passed through unchanged, as this
            // line has no fixed x.
            if (g > 0) return s.region == 2 && to(s, 1, -1, s.c);
            return s.region == 1 && g != 0 && to(s, 2, +1, s.c);
        }
    }
    return false;
}

RelayState RelayRules::initial(long double x0, long double y0) const {
    const long double a = a_, b = b_;
    RelayState s;
    switch (kind_) {
        case RelayKind::Ideal:
            // The first step after this puts the point on its side.
            s.region = x0 > 0 ? 2 : 1;
            s.u = x0 > 0 ? +1 : -1;
            break;
        case RelayKind::DeadZone:
            // Inside the zone; the first step moves a start outside it to its side.
            s.region = 2;
            s.u = 0;
            break;
        case RelayKind::Hysteresis:
            s.region = 2;
            // Inside the loop the rate picks the branch: a rising x carries +1 and will switch at
            // a.
            s.u = x0 < -a ? +1 : (x0 >= a ? -1 : (y0 > 0 ? +1 : -1));
            break;
        case RelayKind::NegativeHysteresis:
            s.region = 2;
            // The opposite branch to Hysteresis: a rising x inside counts as having already
            // switched to -1 at -a.
            s.u = x0 < -a ? +1 : (x0 >= a ? -1 : (y0 >= 0 ? -1 : +1));
            break;
        case RelayKind::DeadZoneHysteresis:
            s.region = x0 > b ? 1 : (x0 > a ? 2 : (x0 >= -a ? 3 : (x0 >= -b ? 4 : 5)));
            if (x0 < -b || (x0 < -a && y0 > 0)) {
                s.u = +1;
            } else if (x0 > b || (x0 > a && y0 < 0)) {
                s.u = -1;
            }
            break;
        case RelayKind::DeadZoneNegativeHysteresis:
            // A start further out is walked there one region per step: x0 = 3 with b = 2 goes 3,
            // 2, 1.
            s.region = 3;
            if (x0 < -b || (x0 < -a && y0 < 0)) {
                s.u = +1;
            } else if (x0 > b || (x0 > a && y0 > 0)) {
                s.u = -1;
            }
            break;
        case RelayKind::Lead:
            // Uses the same function as step(), so a first step at the start point reports no
            // switching, unlike Ideal.
            s.region = leadValue(x0, y0) > 0 ? 1 : 2;
            s.u = s.region == 1 ? -1 : +1;
            break;
    }
    return s;
}

}  // namespace phaseplane
