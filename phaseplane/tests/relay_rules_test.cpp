/*
 * Checks how RelayRules moves a relay's region and output as the point (x, y) moves, using two
 * tables and one special case. The first table puts a RelayState in a given region with a given
 * output, makes one step and compares the whole state. The second lets initial choose the state
 * and looks at the output after one step. Rules and state are built anew for each row, so rows
 * pass nothing on to each other.
 */
#include "phaseplane/sim/relay_rules.h"

#include <gtest/gtest.h>

namespace phaseplane {
namespace {

// The state before one step, the point stepped to, and the state expected after. The flag changed
// follows the output, not the region: Hysteresis going from region 3 to 2 at x = 0, y = 1 keeps
// +1, so changed is false although the region moved.
struct Transition {
    RelayKind kind;
    int region, u;
    long double x, y;
    int regionAfter, uAfter;
    bool changed;
    long double c;  // the line crossed, where the rule sets it
};

// Both values are exact in binary, so the casts to double lose nothing and c can be compared with
// a, -a, b and -b by plain equality.
constexpr long double a = 0.5, b = 1;
using K = RelayKind;

// The rules one by one, with a = 0.5 and b = 1 (kind 7: T = 0.5, the line y = -2x).
const Transition transitions[] = {
    {K::Ideal, 2, +1, 0.1L, 0, 1, -1, true, 0},
    {K::Ideal, 1, -1, 0, 0, 2, +1, true, 0},
    {K::Ideal, 1, -1, 0.1L, 0, 1, -1, false, 0},
    {K::DeadZone, 1, -1, 0.4L, 0, 2, 0, true, a},
    {K::DeadZone, 2, 0, 0.6L, 0, 1, -1, true, a},
    {K::DeadZone, 2, 0, -0.6L, 0, 3, +1, true, -a},
    {K::DeadZone, 2, 0, 0.5L, 0, 2, 0, false, 0},
    {K::DeadZone, 3, +1, -0.4L, 0, 2, 0, true, -a},
    {K::Hysteresis, 2, -1, -0.6L, -1, 3, +1, true, -a},
    {K::Hysteresis, 2, -1, -0.6L, 1, 2, -1, false, 0},
    {K::Hysteresis, 2, +1, 0.6L, 1, 1, -1, true, a},
    {K::Hysteresis, 3, +1, 0, 1, 2, +1, false, 0},
    {K::Hysteresis, 1, -1, 0, -1, 2, -1, false, 0},
    {K::NegativeHysteresis, 2, -1, -0.6L, -1, 3, +1, true, -a},
    {K::NegativeHysteresis, 2, +1, -0.6L, -1, 3, +1, false, 0},
    {K::NegativeHysteresis, 2, +1, 0.6L, 1, 1, -1, true, a},
    {K::NegativeHysteresis, 3, +1, -0.4L, 1, 2, -1, true, -a},
    {K::NegativeHysteresis, 1, -1, 0.4L, -1, 2, +1, true, a},
    {K::DeadZoneHysteresis, 1, -1, 0.9L, -1, 2, -1, false, 0},
    {K::DeadZoneHysteresis, 2, -1, 0.4L, -1, 3, 0, true, a},
    {K::DeadZoneHysteresis, 2, 0, 1.1L, 1, 1, -1, true, b},
    {K::DeadZoneHysteresis, 3, 0, -0.6L, -1, 4, 0, false, 0},
    {K::DeadZoneHysteresis, 3, 0, -0.6L, 1, 4, +1, true, -a},
    {K::DeadZoneHysteresis, 3, 0, 0.6L, 1, 2, 0, false, 0},
    {K::DeadZoneHysteresis, 4, 0, -1.1L, -1, 5, +1, true, -b},
    {K::DeadZoneHysteresis, 4, +1, -0.4L, 1, 3, 0, true, -a},
    {K::DeadZoneHysteresis, 5, +1, -0.9L, 1, 4, +1, false, 0},
    {K::DeadZoneNegativeHysteresis, 1, -1, 0.9L, -1, 2, 0, true, b},
    {K::DeadZoneNegativeHysteresis, 1, -1, 0.9L, 1, 2, -1, false, 0},
    {K::DeadZoneNegativeHysteresis, 2, -1, 0.4L, -1, 3, 0, true, a},
    {K::DeadZoneNegativeHysteresis, 2, 0, 0.4L, -1, 3, 0, false, 0},
    {K::DeadZoneNegativeHysteresis, 2, 0, 1.1L, 1, 1, -1, true, b},
    {K::DeadZoneNegativeHysteresis, 3, 0, -0.6L, -1, 4, +1, true, -a},
    {K::DeadZoneNegativeHysteresis, 3, 0, 0.6L, 1, 2, -1, true, a},
    {K::DeadZoneNegativeHysteresis, 3, 0, 0.6L, -1, 2, 0, false, 0},
    {K::DeadZoneNegativeHysteresis, 4, 0, -1.1L, -1, 5, +1, true, -b},
    {K::DeadZoneNegativeHysteresis, 4, +1, -0.4L, 1, 3, 0, true, -a},
    {K::DeadZoneNegativeHysteresis, 5, +1, -0.9L, 1, 4, 0, true, -b},
    {K::Lead, 2, +1, 0, 0.1L, 1, -1, true, 0},
    {K::Lead, 1, -1, 0, -0.1L, 2, +1, true, 0},
    {K::Lead, 1, -1, 1, -2, 1, -1, false, 0},  // on the line
    {K::Lead, 1, -1, 1, -1, 1, -1, false, 0},  // above it
};

// The state is set by hand, without initial, so a row can begin in a region that x has already
// left: DeadZone in region 1 with x = 0.4 must go to region 2 and output 0.
TEST(RelayRules, EveryRuleOfEveryKind) {
    for (const Transition& t : transitions) {
        const RelayRules rules({t.kind, double(a), t.kind == K::Lead ? 0.0 : double(b)});
        // c starts at 0, so a row without a switching also checks that step leaves c alone.
        RelayState s{t.region, t.u, 0};
        const bool changed = rules.step(s, t.x, t.y);
        // A failed EXPECT doesn't stop the loop, so the trace tells which row it belongs to. The
        // region shown is the one before the step.
        SCOPED_TRACE(testing::Message() << "kind " << int(t.kind) << " region " << t.region << " x "
                                        << double(t.x) << " y " << double(t.y));
        EXPECT_EQ(changed, t.changed);
        EXPECT_EQ(s.region, t.regionAfter);
        EXPECT_EQ(s.u, t.uAfter);
        EXPECT_EQ(s.c, t.c);
    }
}

struct Start {
    RelayKind kind;
    long double x0, y0;
    int u;  // the output after the first step from the start
};

// Between the lines the sign of y0 decides. At x0 = 0.2 Hysteresis gives +1 for y0 = 1 and -1 for
// y0 = -1, and NegativeHysteresis the reverse. At x0 = 0.7, between a and b, the two dead zone
// kinds with hysteresis choose between 0 and -1 in the same way.
const Start starts[] = {
    {K::Ideal, 1, 0, -1},
    {K::Ideal, 0, 1, +1},
    {K::DeadZone, 0.5L, 1, 0},  // on the zone's edge: inside
    {K::DeadZone, -0.2L, 1, 0},
    {K::DeadZone, 2, 1, -1},
    {K::Hysteresis, 0.2L, 1, +1},
    {K::Hysteresis, 0.2L, -1, -1},
    {K::Hysteresis, 0.5L, -1, -1},
    {K::Hysteresis, -3, 1, +1},
    {K::NegativeHysteresis, 0.2L, 1, -1},
    {K::NegativeHysteresis, 0.2L, -1, +1},
    {K::NegativeHysteresis, 3, -1, -1},
    {K::DeadZoneHysteresis, 0.7L, 1, 0},
    {K::DeadZoneHysteresis, 0.7L, -1, -1},
    {K::DeadZoneHysteresis, -0.7L, 1, +1},
    {K::DeadZoneHysteresis, -3, -1, +1},
    {K::DeadZoneHysteresis, 3, 1, -1},
    {K::DeadZoneNegativeHysteresis, 0.7L, 1, -1},
    {K::DeadZoneNegativeHysteresis, 0.7L, -1, 0},
    {K::DeadZoneNegativeHysteresis, -3, 1, +1},
    {K::Lead, 1, 0, -1},
    {K::Lead, -1, 1, +1},
};

// The output a run starts with: hysteresis and dead zone kinds keep their loop's branch by
// the direction of motion.
TEST(RelayRules, StartOutputFollowsTheCharacteristic) {
    for (const Start& s : starts) {
        const RelayRules rules({s.kind, a, b});
        RelayState state = rules.initial(s.x0, s.y0);
        // The first step is made at the start point itself, and only the output after it is
        // compared, not what initial gave before.
        rules.step(state, s.x0, s.y0);
        EXPECT_EQ(state.u, s.u) << "kind " << int(s.kind) << " from " << double(s.x0) << ", "
                                << double(s.y0);
    }
}

TEST(RelayRules, LeadWithoutTimeConstantActsOnXAlone) {
    const RelayRules rules({K::Lead, 0, 0});
    RelayState s = rules.initial(0.1L, -100);
    EXPECT_EQ(s.u, -1);
    // Here y pulls the other way: with a = 0.5 the sum -0.1 + 50 would stay positive and nothing
    // would switch.
    EXPECT_TRUE(rules.step(s, -0.1L, 100));
    EXPECT_EQ(s.u, +1);
}

}  // namespace
}  // namespace phaseplane
