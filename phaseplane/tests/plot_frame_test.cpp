#include "phaseplane/kit/plot_frame.h"
#include "phaseplane/tests/kit_fixture.h"

#include <cmath>
#include <limits>

namespace phaseplane {
namespace {

using testing::KitTest;

// A frame of 200 x 100 pixels showing -10..10 in both directions: 10 pixels per unit across,
// 5 pixels per unit up.
class PlotFrameTest : public KitTest {
protected:
    PlotFrameTest() {
        frame.Draw();
        graphics.setColour(15);
    }
    PlotFrame frame{pc, 100, 100, 300, 200, -10, 10, -10, 10, "X", "Y"};
};

TEST_F(PlotFrameTest, DrawsBorderAxesGridAndLabels) {
    EXPECT_EQ(frame.originX, 200);
    EXPECT_EQ(frame.originY, 150);
    EXPECT_EQ(pixel(100, 125), 15);                // highlighted border
    EXPECT_EQ(pixel(200, 125), 15);                // vertical axis
    EXPECT_EQ(pixel(250, 150), 15);                // horizontal axis
    EXPECT_GT(count(7, 101, 101, 299, 199), 50);   // dotted grid
    EXPECT_GT(count(14, 101, 101, 299, 199), 20);  // labels and captions
}

TEST_F(KitTest, AnXLabelThatWouldRunIntoTheCaptionIsLeftOut) {
    // The program's phase frame at |X| < 1.5: 200 pixels per unit, labels at odd multiples
    // of 0.2. "1.4" would be centred at column 600 and reach into "X" (607..614).
    PlotFrame frame{pc, 20, 10, 620, 319, -1.5, 1.5, -1.5, 1.5, "X", "Y"};
    frame.Draw();
    const int row = frame.originY + 3;  // labels below the axis, 8 rows high
    EXPECT_GT(count(14, 516, row, 524, row + 8), 0) << "the label 1 stays";
    EXPECT_EQ(count(14, 580, row, 605, row + 8), 0) << "nothing left of the caption";
    EXPECT_GT(count(14, 606, row, 616, row + 8), 0) << "the caption";
}

TEST_F(PlotFrameTest, SegmentLeavesAndReentersTheFrame) {
    frame.PlotPoint(0, 0);
    frame.LineTo(5, 0);  // inside to inside
    EXPECT_TRUE(frame.pen.moved);
    EXPECT_FALSE(frame.pen.outside);
    frame.LineTo(20, 0);  // leaves: drawn up to the border
    EXPECT_TRUE(frame.pen.outside);
    EXPECT_EQ(pixel(300, 150), 15);
    const int whiteBefore = count(15, 0, 0, 639, 479);
    frame.LineTo(20, 20);   // outside to outside: nothing
    frame.LineTo(-20, 20);  // crosses the frame, still nothing
    EXPECT_EQ(count(15, 0, 0, 639, 479), whiteBefore);
    EXPECT_TRUE(frame.pen.outside);
    frame.LineTo(-5, 5);  // re-enters: drawn from the border to the point
    EXPECT_FALSE(frame.pen.outside);
    EXPECT_EQ(pixel(150, 125), 15);
    EXPECT_GT(count(15, 101, 101, 149, 149), 0);
    EXPECT_EQ(frame.pen.last.x, 150);
    EXPECT_EQ(frame.pen.last.y, 125);
}

TEST_F(PlotFrameTest, SamePixelDrawsNothingAndClearsMoved) {
    frame.PlotPoint(1, 1);
    frame.LineTo(3, 1);
    ASSERT_TRUE(frame.pen.moved);
    frame.LineTo(3.02, 1.02);
    EXPECT_FALSE(frame.pen.moved);
}

TEST_F(PlotFrameTest, FarAwayPointsDoNotReachTheDrawing) {
    const double far = 1e300;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    frame.PlotPoint(0, 0);
    frame.LineTo(far, -far);
    EXPECT_TRUE(frame.pen.outside);
    EXPECT_EQ(pixel(300, 200), 15);
    frame.LineTo(-far, far);
    frame.LineTo(0, 0);
    EXPECT_FALSE(frame.pen.outside);
    frame.LineTo(nan, nan);
    frame.Mark(far, far, 3);
    frame.PlotPoint(-far, nan);
    frame.LineTo(1e9, 1e9);
    EXPECT_TRUE(frame.pen.outside);
}

TEST_F(PlotFrameTest, PointsAndMarksOnlyInside) {
    frame.penColor = 12;
    frame.PlotPoint(5, 5);
    EXPECT_EQ(pixel(250, 125), 12);
    frame.PlotPoint(50, 5);
    EXPECT_EQ(count(12, 0, 0, 639, 479), 1);
    graphics.setFillStyle(platform::FillStyle::Solid, 12);
    frame.Mark(-5, -5, 3);
    EXPECT_EQ(pixel(150, 175), 12);
    EXPECT_GT(count(12, 146, 171, 154, 179), 20);
    EXPECT_EQ(frame.pen.last.x, 150);
    const int before = count(12, 0, 0, 639, 479);
    frame.Mark(30, 30, 3);
    EXPECT_EQ(count(12, 0, 0, 639, 479), before);
}

TEST_F(PlotFrameTest, RangeChangeNeedsRescale) {
    frame.xMax = 30;
    frame.xMin = -10;
    EXPECT_EQ(frame.originX, 200);
    frame.Rescale();
    EXPECT_DOUBLE_EQ(frame.xScale, 5);
    EXPECT_EQ(frame.originX, 150);
    frame.SetBounds(0, 0, 400, 100);
    frame.Rescale();
    EXPECT_EQ(frame.originX, 100);
}

TEST_F(PlotFrameTest, ClearLeavesOnlyBackgroundAndBorder) {
    graphics.setColour(9);
    frame.Clear();
    EXPECT_EQ(count(8, 101, 101, 299, 199), 199 * 99);
    EXPECT_EQ(pixel(100, 100), 15);
    EXPECT_EQ(graphics.colour(), 9);
}

TEST_F(PlotFrameTest, CursorReadoutAndRestore) {
    const int under = pixel(202, 150);
    frame.ShowCursor(0, 0);
    EXPECT_EQ(frame.cursorX, 200);
    EXPECT_EQ(frame.cursorY, 150);
    EXPECT_EQ(frame.shownX, 0);
    EXPECT_EQ(frame.shownY, 0);
    EXPECT_EQ(pixel(202, 150), 4);
    EXPECT_EQ(pixel(200, 148), 4);
    EXPECT_GT(count(14, 300 - 176, 201, 300, 216), 10);  // the readout under the frame
    frame.MoveCursor(10, -5);
    EXPECT_EQ(pixel(202, 150), under);  // the pixels under the old cross are back
    EXPECT_EQ(frame.cursorX, 210);
    EXPECT_DOUBLE_EQ(frame.shownX, 1);
    EXPECT_DOUBLE_EQ(frame.shownY, 1);
    EXPECT_EQ(pixel(212, 145), 4);
}

}  // namespace
}  // namespace phaseplane
