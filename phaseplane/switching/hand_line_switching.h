#pragma once
// The hand-built line as the switching function of a time-optimal run.

#include "phaseplane/sim/switching_function.h"
#include "phaseplane/switching/hand_line.h"

namespace phaseplane {

class HandLineSwitching final : public SwitchingFunction {
public:
    // The line must have a point.
    explicit HandLineSwitching(HandLine line) : line_(std::move(line)) {}

    // v = L(x) - y; +1 below the line, where v > 0.
    SwitchingSide side(long double x, long double y) override;
    // The frame, then 600 segments across it.
    void draw(RunFrame& phase) override;
    std::optional<LinePiece> pieceAt(long double x, int dir) const override;

private:
    HandLine line_;
};

}  // namespace phaseplane
