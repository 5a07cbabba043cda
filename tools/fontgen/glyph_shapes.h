#pragma once
// Simple shapes from which the generator composes the glyphs the Hershey data lack.

#include <vector>

#include "glyph.h"

namespace fontgen {

Stroke line(Point from, Point to);

// A small filled-looking diamond, as the Hershey faces draw their dots.
Stroke dot(Point centre, int radius = 1);

// A closed polygon close to a circle.
Stroke circle(Point centre, int radius);

enum class Hatch { Horizontal, Rising, Falling };

// Parallel lines `spacing` apart filling the box (corners included), clipped to it.
std::vector<Stroke> hatched(const Bounds& box, int spacing, Hatch direction);

}  // namespace fontgen
