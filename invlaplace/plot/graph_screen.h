#pragma once
// The graph screen opened after each computation: f(t) drawn point by point over a 5x5 grid
// with rounded tick values (Esc stops the drawing), and a menu to continue the curve, choose
// the plot area, show the formula, read coordinates with a cursor, start a new problem or end.

#include "invlaplace/plot/plot_mapping.h"
#include "invlaplace/screen/session.h"

#include <string>

namespace invlaplace {

// "~0~.~6~0" style labels: every character but blanks drawn with the small glyphs.
std::string smallGlyphLabel(const std::string& text);

// The smallest curve step a plot uses: four points for each pixel column, so that a tiny step
// in the settings cannot make one plot take minutes.
inline constexpr double finestCurveStep = 0.0125;

// The time step of the curve: curveStep of the settings (at least finestCurveStep) for every
// quarter of an x step.
double curveTimeStep(double curveStep, const AxisScale& x);

// Returns for a new problem; F10 and " Выход - F10    " end the program.
void showGraphScreen(Session& session);

}  // namespace invlaplace
