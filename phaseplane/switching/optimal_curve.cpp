/*
 * Collects a curve's pixels without consecutive repeats and draws them with their mirror image, so
 * a caller computes one branch only.
 */
#include "phaseplane/switching/optimal_curve.h"

namespace phaseplane {

void drawReflected(RunFrame& phase, const std::vector<FramePixel>& points) {
    const FrameGeometry g = phase.geometry();
    std::vector<FramePixel> mirror;
    mirror.reserve(points.size());
    // With originX 320, column 400 maps to 640 - 400 = 240.
    for (const FramePixel& p : points) mirror.push_back({2 * g.originX - p.x, 2 * g.originY - p.y});
    phase.polyline(points);
    phase.polyline(mirror);
}

void appendPixel(std::vector<FramePixel>& points, const FrameGeometry& g, long double x,
                 long double y) {
    const FramePixel p{g.column(double(x)), g.row(double(y))};
    if (points.empty() || !(points.back() == p)) points.push_back(p);
}

}  // namespace phaseplane
