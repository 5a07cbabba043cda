#pragma once
// What a student reads about the result beside its terms: the poles with their multiplicities
// and distances, the roots the grouping merged, and the initial- and final-value theorems.

#include <array>
#include <complex>
#include <string>
#include <utility>
#include <vector>

#include "invlaplace/calc/rational_function.h"
#include "invlaplace/calc/time_function.h"

namespace invlaplace {

// The roots of the denominator as the computation had them before poles closer than the
// tolerance were made one: a multiple root the finder spread already gathered to its centre.
using SeparateRoots = std::array<std::complex<long double>, maxDegree>;

struct PoleGroup {
    std::complex<long double> pole;
    int multiplicity = 1;
    long double nearestOther = 0;  // distance to the nearest other pole; 0 when there is none
};

// Distinct roots that became one repeated pole.
struct MergedRoots {
    std::complex<long double> first, last;  // the two furthest apart
    long double distance = 0;
    long double tolerance = 0;
};

struct PoleReport {
    std::vector<PoleGroup> groups;  // in the order of the terms
    std::vector<MergedRoots> merged;
};

PoleReport poleReport(const TimeFunction& function, int n, const SeparateRoots& roots);

// For each of the n terms, the number (from 0, in order of first appearance) of its pole, a
// conjugate pair counting as one: the terms drawn in one colour.
std::array<int, maxDegree> termGroups(const TimeFunction& function, int n);

// f(0+), f′(0+) and f(∞) as the theorems give them from N/D and as the terms give them.
struct TheoremValues {
    long double initialByTheorem = 0, initialByFormula = 0;
    long double slopeByTheorem = 0, slopeByFormula = 0;
    // The final value exists when every pole lies left of the imaginary axis but a simple one
    // at 0.
    bool finalExists = false;
    long double finalByTheorem = 0, finalByFormula = 0;
};

TheoremValues theoremValues(const RationalFunction& problem, const TimeFunction& function);

// A value with at least four significant digits in at most 10 characters: "0.6", "-2.756E-06".
std::string shortNumberText(long double x);

// A distance with `decimals` in exponent form: "3.0e-5".
std::string distanceText(long double x, int decimals = 1);

// A merged distance and the tolerance it is below, the distance with as many digits as it
// takes to differ from the tolerance: "3.0e-5" and "1.0e-4"; "9.9999999999999e-5" and "1.0e-4".
std::pair<std::string, std::string> distanceTexts(long double distance, long double tolerance);

// The pole as the student writes it: "-0.5 + 0.866i", "-2".
std::string poleText(std::complex<long double> pole);

}  // namespace invlaplace
