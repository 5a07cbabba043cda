#pragma once
// The coefficients of the terms of f(t) from the poles of W(s).

#include "invlaplace/calc/rational_function.h"
#include "invlaplace/calc/time_function.h"

namespace invlaplace {

// The coefficients of the n terms whose poles and powers `function` already holds (the copies
// of a repeated pole share one value). For a pole p of multiplicity m they come from the Laurent
// expansion of N/D at p: the Taylor coefficients of N(s) / (b0·Π_other (s − p_j)) at p, in
// complex arithmetic. Each pole is worked on from its own neighbourhood, so the result keeps its
// accuracy at every scale of the poles.
void computeTermCoefficients(const RationalFunction& problem, TimeFunction& function);

}  // namespace invlaplace
