// The headless pen against the drawn frame: same geometry, same flags after every call.
#include "phaseplane/sim/pixel_pen.h"
#include "phaseplane/kit/plot_frame.h"
#include "phaseplane/tests/kit_fixture.h"

#include <random>

namespace phaseplane {
namespace {

using testing::KitTest;

// The pixel corners of a frame and the value range shown across it. The name becomes the test's
// suffix, so it must be unique and hold only letters and digits.
struct Range {
    const char* name;
    int x1, y1, x2, y2;
    double xMin, xMax, yMin, yMax;
};

const Range ranges[] = {
    {"PhasePlane", 20, 10, 620, 319, -10, 10, -10, 10},
    {"TimePlot", 20, 329, 620, 474, 0, 100, -10, 10},
    {"NarrowPhasePlane", 20, 10, 620, 319, -0.1, 0.1, -7.3, 7.3},
    {"HandLineEditor", 1, 45, 637, 435, -0.1, 10, -10, 0.1},
};

class PixelPenTest : public KitTest, public ::testing::WithParamInterface<Range> {};

TEST_P(PixelPenTest, GeometryAndFlagsFollowTheFrame) {
    const Range r = GetParam();
    PlotFrame frame(pc, r.x1, r.y1, r.x2, r.y2, r.xMin, r.xMax, r.yMin, r.yMax, "X", "Y");
    PixelPen pen(frameGeometry(r.x1, r.y1, r.x2, r.y2, r.xMin, r.xMax, r.yMin, r.yMax));
    const FrameGeometry g = pen.geometry();
    // Compared exactly, without a tolerance: a pen that rounds its scales differently fails here.
    EXPECT_EQ(g.xScale, frame.xScale);
    EXPECT_EQ(g.yScale, frame.yScale);
    EXPECT_EQ(g.originX, frame.originX);
    EXPECT_EQ(g.originY, frame.originY);

    // A random walk with small and large steps, leaving the frame now and then.
    std::mt19937 random(7);
    // The fixed seed repeats the walk from run to run, though another standard library may turn
    // the same seed into other steps.
    std::normal_distribution<double> step(0, 1);
    const double spanX = r.xMax - r.xMin, spanY = r.yMax - r.yMin;
    double x = (r.xMin + r.xMax) / 2, y = (r.yMin + r.yMax) / 2;
    frame.PlotPoint(x, y);
    pen.plotPoint(x, y);
    for (int i = 0; i < 5000; ++i) {
        // Forty small steps, then ten large ones. On a frame 600 pixels wide their typical sizes
        // are 0.6 and 120 pixels, so the walk both stays on a pixel and jumps far.
        const double size = i % 50 < 40 ? 1e-3 : 0.2;
        x += step(random) * size * spanX;
        y += step(random) * size * spanY;
        frame.LineTo(x, y);
        pen.lineTo(x, y);
        // Stops at the first difference, since each segment starts from the state the last one
        // left.
        ASSERT_EQ(pen.moved(), frame.pen.moved) << i;
        ASSERT_EQ(pen.outside(), frame.pen.outside) << i;
        // Marks at i = 0, 997, ... 4985, six in all; whatever they change in the pens shows in the
        // flags of later steps.
        if (i % 997 == 0) {
            frame.Mark(x, y, 3);
            pen.mark(x, y, 3, 12);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, PixelPenTest, ::testing::ValuesIn(ranges),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace phaseplane
