/*
 * Draws a patterned line, one pixel wide, between two 64-bit points and visits only the steps that
 * fall inside the canvas clip. drawLine picks the longer axis and restates the line as steps along
 * it, with directions and lengths kept apart. drawAxisLine turns the clip into two ranges of
 * steps, one for each axis, and walks their overlap. The visible part thus keeps the pixels and
 * pattern phase of the full line.
 */
#include "platform/graphics/line_raster.h"

#include <algorithm>
#include <cstdlib>

namespace platform::raster {

namespace {

// A line seen along its main axis: step i (0..steps) moves `major` by i and `minor` by
// floor((2 i minorRun + steps) / (2 steps)), the nearest pixel to the true line.
struct AxisLine {
    long long majorStart;
    int majorDirection;
    long long minorStart;
    int minorDirection;
    long long steps;
    long long minorRun;

    // The product needs 128 bits: two runs near 2^32 already overflow 64. For 4 steps and a minor
    // run of 1, step 1 gives 6 / 8 = 0 and step 2 gives 8 / 8 = 1, so halves round away from the
    // start.
    long long minorOffset(long long i) const {
        if (steps == 0) return 0;
        const __int128 numerator = static_cast<__int128>(2) * i * minorRun + steps;
        return static_cast<long long>(numerator / (static_cast<__int128>(2) * steps));
    }
};

struct StepRange {
    long long first;
    long long last;
    bool empty() const { return first > last; }
};

// The steps whose main coordinate lies in [low, high].
StepRange majorRange(long long start, int direction, long long steps, long long low,
                     long long high) {
    if (direction > 0) return {std::max(0LL, low - start), std::min(steps, high - start)};
    // Going backwards, the high bound is met first: from 10 with 20 steps, [0, 5] gives steps 5 to
    // 10.
    return {std::max(0LL, start - high), std::min(steps, start - low)};
}

// First step whose minor offset is at least `offset` (steps + 1 if none).
long long firstStepReaching(const AxisLine& line, long long offset) {
    long long low = 0;
    long long high = line.steps + 1;
    // Bisection works because minorOffset does not fall as the step grows; `steps + 1` is only a
    // limit and is never evaluated.
    while (low < high) {
        const long long middle = low + (high - low) / 2;
        if (line.minorOffset(middle) >= offset) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

// The steps whose cross coordinate lies in [low, high]; offsets grow with the step.
StepRange minorRange(const AxisLine& line, long long low, long long high) {
    const long long lowOffset =
        line.minorDirection > 0 ? low - line.minorStart : line.minorStart - high;
    const long long highOffset =
        line.minorDirection > 0 ? high - line.minorStart : line.minorStart - low;
    // The last step is the one before the offset first exceeds `highOffset`, so a line wholly to
    // one side gives an empty range.
    return {firstStepReaching(line, lowOffset), firstStepReaching(line, highOffset + 1) - 1};
}

void drawAxisLine(Canvas& canvas, const AxisLine& line, bool xMajor, const Pen& pen) {
    const ClipRect& clip = canvas.clip();
    const long long majorLow = xMajor ? clip.left : clip.top;
    const long long majorHigh = xMajor ? clip.right : clip.bottom;
    const StepRange major =
        majorRange(line.majorStart, line.majorDirection, line.steps, majorLow, majorHigh);
    const StepRange minor =
        xMajor ? minorRange(line, clip.top, clip.bottom) : minorRange(line, clip.left, clip.right);
    const StepRange visible{std::max(major.first, minor.first), std::min(major.last, minor.last)};
    if (visible.empty()) return;

    // Walk with an error term from the first visible step.
    const __int128 twoSteps = static_cast<__int128>(2) * std::max(line.steps, 1LL);
    // What minorOffset's division leaves over at this step, so the walk goes on as if begun at
    // step 0.
    __int128 remainder =
        (static_cast<__int128>(2) * visible.first * line.minorRun + line.steps) % twoSteps;
    long long offset = line.minorOffset(visible.first);
    for (long long i = visible.first; i <= visible.last; ++i) {
        // Steps count from the line's own start, not the visible one, so bit 15 falls on steps 0,
        // 16 and 32 wherever the clip cuts.
        if ((pen.pattern >> (15 - (i & 15))) & 1u) {
            const long long major = line.majorStart + line.majorDirection * i;
            const long long minor = line.minorStart + line.minorDirection * offset;
            if (xMajor) {
                canvas.plot(major, minor, pen.colour);
            } else {
                canvas.plot(minor, major, pen.colour);
            }
        }
        remainder += 2 * static_cast<__int128>(line.minorRun);
        // One subtraction suffices because `minorRun` is at most `steps`.
        if (remainder >= twoSteps) {
            remainder -= twoSteps;
            ++offset;
        }
    }
}

int directionOf(long long delta) { return delta < 0 ? -1 : 1; }

}  // namespace

void drawLine(Canvas& canvas, Point64 from, Point64 to, const Pen& pen) {
    if (canvas.clip().empty()) return;
    const long long dx = to.x - from.x;
    const long long dy = to.y - from.y;
    // Taking the longer axis as the main one keeps `minorRun` at or below `steps`, which the walk
    // relies on; equal runs go to x.
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const AxisLine line = xMajor ? AxisLine{from.x,          directionOf(dx), from.y,
                                            directionOf(dy), std::llabs(dx),  std::llabs(dy)}
                                 : AxisLine{from.y,          directionOf(dy), from.x,
                                            directionOf(dx), std::llabs(dy),  std::llabs(dx)};
    drawAxisLine(canvas, line, xMajor, pen);
}

}  // namespace platform::raster
