#pragma once
// What every time-optimal switching curve shares: it is built for the gain's magnitude, and
// a negative gain, which drives the plant the other way, turns the sides round.

#include "phaseplane/sim/switching_function.h"

#include <vector>

namespace phaseplane {

enum class CurveKind : std::uint8_t {
    DoubleIntegrator,  // D
    LagIntegrator,     // I
    UnstableLag,       // N
    StableReal,        // S0
    Saddle,            // S
    UnstableReal,      // U
    Complex,           // C
};

class OptimalCurve : public SwitchingFunction {
public:
    OptimalCurve(CurveKind kind, long double K) : kind(kind), flip_(K < 0 ? -1 : 1) {}

    SwitchingSide side(long double x, long double y) final {
        SwitchingSide s = sideForPositiveGain(x, y);
        s.sign *= flip_;
        s.v *= flip_;
        return s;
    }

    std::optional<PhasePoint> nearestOnLine(long double x, long double y) final {
        const SwitchingSide s = sideForPositiveGain(x, y);
        if (s.undefined) return std::nullopt;
        const bool ofX = kind == CurveKind::UnstableReal || kind == CurveKind::Complex;
        return ofX ? PhasePoint{x, y + s.v} : PhasePoint{x + s.v, y};
    }

    const CurveKind kind;

protected:
    virtual SwitchingSide sideForPositiveGain(long double x, long double y) = 0;

private:
    int flip_;
};

// The polyline and its reflection through the frame's origin pixel, clipped to the frame.
void drawReflected(RunFrame& phase, const std::vector<FramePixel>& points);

// The pixel of a world point; appended when it differs from the last one.
void appendPixel(std::vector<FramePixel>& points, const FrameGeometry& g, long double x,
                 long double y);

}  // namespace phaseplane
