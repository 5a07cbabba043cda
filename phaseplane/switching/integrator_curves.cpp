#include "phaseplane/switching/integrator_curves.h"

#include <cmath>

namespace phaseplane {
namespace {

// The most points a pixel polyline of a curve takes.
constexpr std::size_t maxPolylinePoints = 4000;

class DoubleIntegratorCurve final : public OptimalCurve {
public:
    explicit DoubleIntegratorCurve(long double K)
        : OptimalCurve(CurveKind::DoubleIntegrator, K), K_(std::fabs(K)) {}

    long double xc(long double y) const { return -y * std::fabs(y) / (2 * K_); }

    SwitchingSide sideForPositiveGain(long double x, long double y) override {
        const long double v = xc(y) - x;
        return {x <= xc(y) ? 1 : -1, v};
    }

    bool followedAt(long double, long double) override { return true; }

    // One pixel row at a time from the x axis up, until the curve leaves at the left or top.
    void draw(RunFrame& phase) override {
        phase.drawFrame();
        const FrameGeometry g = phase.geometry();
        const long double step = g.yMax / (g.y2 - g.y1);
        std::vector<FramePixel> points;
        for (long double y = 0; points.size() < maxPolylinePoints; y += step) {
            appendPixel(points, g, xc(y), y);
            if (points.back().x < g.x1 || points.back().y < g.y1) break;
        }
        drawReflected(phase, points);
    }

private:
    long double K_;
};

class LagIntegratorCurve final : public OptimalCurve {
public:
    LagIntegratorCurve(long double a1, long double K)
        : OptimalCurve(CurveKind::LagIntegrator, K), Tc_(1 / std::fabs(a1)), Kc_(std::fabs(K)) {}

    long double xc(long double y) const {
        const long double c = -y / Kc_;
        const long double d = c > 0 ? 1 : -1;
        return -Kc_ * Tc_ * (d * std::log1p(std::fabs(c)) - c);
    }

    SwitchingSide sideForPositiveGain(long double x, long double y) override {
        const long double v = xc(y) - x;
        return {x <= xc(y) ? 1 : -1, v};
    }

    bool followedAt(long double, long double) override { return true; }

    // Lines in world coordinates from the bottom of the frame to its top.
    void draw(RunFrame& phase) override {
        phase.drawFrame();
        const FrameGeometry g = phase.geometry();
        const long double step = (g.yMax - g.yMin) / 640;
        long double yPrevious = g.yMin;
        for (int i = 1; i <= 640; ++i) {
            const long double y = g.yMin + i * step;
            phase.segment(double(xc(yPrevious)), double(yPrevious), double(xc(y)), double(y));
            yPrevious = y;
        }
    }

private:
    long double Tc_, Kc_;
};

class UnstableLagCurve final : public OptimalCurve {
public:
    UnstableLagCurve(long double a1, long double K)
        : OptimalCurve(CurveKind::UnstableLag, K), Tc_(1 / std::fabs(a1)), Kc_(std::fabs(K)) {
        L_ = xc(Kc_ - 1e-10L);
        unstable = true;
        bisection = true;
    }

    // For |y| < Kc only: the strip of rates the plant can be held in.
    long double xc(long double y) const {
        const long double a = y >= 0 ? -1 : 1;
        return Tc_ * (y - Kc_ * a * std::log((Kc_ - std::fabs(y)) / Kc_));
    }

    SwitchingSide sideForPositiveGain(long double x, long double y) override {
        if (x < L_) {
            const int sign = y <= Kc_ ? 1 : -1;
            return {sign, (long double)sign};
        }
        if (x > -L_) {
            const int sign = y > -Kc_ ? -1 : 1;
            return {sign, (long double)sign};
        }
        if (y >= Kc_) return {-1, -1};
        if (y < -Kc_) return {1, 1};
        const long double v = xc(y) - x;
        return {x <= xc(y) ? 1 : -1, v};
    }

    // The branch itself, inside the strip; beyond it the sides are fixed.
    bool followedAt(long double x, long double y) override {
        return std::fabs(y) < Kc_ && std::fabs(x) < -L_;
    }

    // The strip |y| < Kc dark, then the branch below the axis, with steps that shrink
    // towards the asymptote y = -Kc, and its reflection.
    void draw(RunFrame& phase) override {
        phase.drawFrame();
        const FrameGeometry g = phase.geometry();
        if (g.yMax > Kc_ || g.yMin < -Kc_) phase.fillBand(double(-Kc_), double(Kc_), 0);
        std::vector<FramePixel> points;
        for (int k = 0; points.size() < maxPolylinePoints; ++k) {
            const long double y = -Kc_ * -std::expm1(-k / 50.0L);
            if (!(Kc_ + y > 1e-10L)) break;
            const long double x = xc(y);
            if (x > g.xMax || y < g.yMin) break;
            appendPixel(points, g, x, y);
        }
        drawReflected(phase, points);
    }

private:
    long double Tc_, Kc_, L_;
};

}  // namespace

std::unique_ptr<OptimalCurve> doubleIntegratorCurve(long double K) {
    return std::make_unique<DoubleIntegratorCurve>(K);
}

std::unique_ptr<OptimalCurve> lagIntegratorCurve(long double a1, long double K) {
    return std::make_unique<LagIntegratorCurve>(a1, K);
}

std::unique_ptr<OptimalCurve> unstableLagCurve(long double a1, long double K) {
    return std::make_unique<UnstableLagCurve>(a1, K);
}

}  // namespace phaseplane
