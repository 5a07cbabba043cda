#pragma once
// The poles sorted and grouped into repeated poles: the powers of t of the terms.

#include <array>
#include <cstdint>
#include <span>

#include "invlaplace/calc/rational_function.h"

namespace invlaplace {

// Poles closer than this in both parts are one repeated pole; also the threshold below which an
// imaginary part counts as zero inside the computation. Below a magnitude of 1 both are this
// fraction of the magnitude: distinct small poles are further apart than that.
inline constexpr long double poleTolerance = 0.0001L;

// The tolerance at poles of these magnitudes (the larger counts).
long double poleToleranceAt(long double magnitude1, long double magnitude2);

// Whether the poles i and j count as one repeated pole.
bool samePole(std::span<const long double> re, std::span<const long double> im, int i, int j);

// Selection sort into decreasing real part; equal real parts keep their order.
void sortRootsByRealPart(int n, std::span<long double> re, std::span<long double> im);

// For each pole, how many earlier poles are the same one: the power of t of its term.
std::array<std::int16_t, maxDegree> repeatedPolePowers(int n, std::span<const long double> re,
                                                       std::span<const long double> im);

// Recognises the copies of a multiple root of poly[0]·s^n + … + poly[n] that the root finder has
// spread over a small circle (a k-fold root is only determined to about ε^(1/k) of its size)
// and gives each copy their centre (their mean, refined as a simple root of the (k−1)-th
// derivative). A group of k roots counts as one when the polynomial, changed
// by no more than rounding in its coefficients, has a k-fold root at their mean: its Taylor
// coefficients of order 0..k−1 there are all of rounding size.
void gatherSpreadCopies(int n, std::span<long double> re, std::span<long double> im,
                        std::span<const long double> poly);

// Gives every copy of a repeated pole the mean of its copies, and makes an imaginary part the
// computation takes for zero exactly zero. The finder spreads a k-fold root over a small
// circle, its members may get small imaginary parts (which the evaluation would take for a
// sine), and a chain of them may have ends further apart than the tolerance; the mean stays
// accurate. A pole belongs to the group of the first earlier pole that is the same one.
void mergeRepeatedPoles(int n, std::span<long double> re, std::span<long double> im);

}  // namespace invlaplace
