// The last guard before a protocol or a graph file: any non-finite number an approximation
// would write is found.

#include "firno/ident/finite_results.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "firno/tests/test_support.h"

namespace firno {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// A state that passes both checks, for the cases to spoil one number at a time. The model is
// filled by position, so a change in the order of its members would silently move these values.
LabState fittedState() {
    LabState state = testing::seriesState(1.0, {0, 0.5, 0.8, 1});
    state.standardOrdinates = {0, 0.5, 0.8, 1};
    state.model = {1.2, 0.3, 0.02, 0, -1, -2, -3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    state.computedOrdinates = {0, 0.4, 0.8, 0.9};
    state.approximationErrors = {0, 0.1, 0, 0.1};
    state.errors = {0.05, 0.05, 0.1, 0.1};
    return state;
}

TEST(FiniteResults, FindsANonFiniteNumberWhereverItIs) {
    // The unspoiled state must pass first; otherwise a case could succeed for some reason other
    // than its own spoiled number.
    ASSERT_TRUE(areasAreFinite(fittedState()));
    ASSERT_TRUE(modelIsFinite(fittedState(), 3));
    // The flag areas tells which check must notice the number. A root of 0 is itself finite, but
    // the time constant is its inverse, so the third-order check has to look at the derived value
    // too.
    const struct {
        const char* where;
        std::function<void(LabState&)> spoil;
        bool areas;
    } cases[] = {
        {"S2", [](LabState& s) { s.model.S2 = inf; }, true},
        {"standardised ordinate", [](LabState& s) { s.standardOrdinates[3] = -inf; }, true},
        {"root", [](LabState& s) { s.model.rootB = nan; }, false},
        {"third-order time constant", [](LabState& s) { s.model.rootC = 0; }, false},
        {"computed ordinate", [](LabState& s) { s.computedOrdinates[2] = inf; }, false},
        {"error", [](LabState& s) { s.approximationErrors[1] = nan; }, false},
        {"deviation", [](LabState& s) { s.errors.errorDeviation = inf; }, false},
    };
    for (const auto& c : cases) {
        // A fresh state for each case keeps one spoiled number from hiding another.
        LabState state = fittedState();
        c.spoil(state);
        EXPECT_EQ(c.areas ? areasAreFinite(state) : modelIsFinite(state, 3), false) << c.where;
    }
    // Past the series nothing is looked at, and a second order shows no time constants.
    LabState state = fittedState();
    // The series has 4 ordinates, so index 4 is the first one past it.
    state.computedOrdinates[4] = nan;
    state.model.rootC = 0;
    EXPECT_TRUE(modelIsFinite(state, 2));
}

}  // namespace
}  // namespace firno
