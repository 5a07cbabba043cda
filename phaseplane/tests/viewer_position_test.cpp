/*
 * Checks how moves change the first line shown (top), the column and the two scroll-bar thumbs of
 * a text viewer. Each test builds a position from a number of lines, applies moves in order and
 * reads the results, so later checks depend on earlier moves. Where the result of apply is
 * checked, it is true if the move changed the position and false if it was already at the limit.
 */
#include "phaseplane/shell/viewer_position.h"

#include <gtest/gtest.h>

namespace phaseplane {
namespace {

using M = ViewerMove;

TEST(ViewerPosition, ShortTextStaysOnItsFirstPage) {
    for (M move : {M::LineDown, M::PageDown, M::TextEnd, M::LineUp, M::PageUp, M::TextStart}) {
        ViewerPosition position(3);
        EXPECT_FALSE(position.apply(move, 10));
        EXPECT_EQ(position.top(), 1);
    }
}

TEST(ViewerPosition, LinesAndPagesOfALongText) {
    ViewerPosition position(100);
    EXPECT_FALSE(position.apply(M::LineUp, 0));
    EXPECT_TRUE(position.apply(M::LineDown, 0));
    EXPECT_EQ(position.top(), 2);
    // A page is 20 lines: 2 + 20 = 22, and back. The second PageUp would reach -18 and stops at 1.
    EXPECT_TRUE(position.apply(M::PageDown, 0));
    EXPECT_EQ(position.top(), 22);
    EXPECT_TRUE(position.apply(M::PageUp, 0));
    EXPECT_EQ(position.top(), 2);
    EXPECT_TRUE(position.apply(M::PageUp, 0));
    EXPECT_EQ(position.top(), 1);
    // The last top is the line count less 5, here 95, so the end of the text fills less than a
    // page.
    EXPECT_TRUE(position.apply(M::TextEnd, 0));
    EXPECT_EQ(position.top(), 95);
    EXPECT_FALSE(position.apply(M::TextEnd, 0));
    EXPECT_FALSE(position.apply(M::LineDown, 0));
    EXPECT_FALSE(position.apply(M::PageDown, 0));
    EXPECT_EQ(position.top(), 95);
    EXPECT_TRUE(position.apply(M::TextStart, 0));
    EXPECT_EQ(position.top(), 1);
}

TEST(ViewerPosition, PageDownNearTheEndStopsAtTheLastPage) {
    ViewerPosition position(30);
    EXPECT_TRUE(position.apply(M::PageDown, 0));
    EXPECT_EQ(position.top(), 21);
    // 21 + 20 would be 41, past the limit of 30 - 5 = 25.
    EXPECT_TRUE(position.apply(M::PageDown, 0));
    EXPECT_EQ(position.top(), 25);
    EXPECT_TRUE(position.apply(M::LineUp, 0));
    EXPECT_TRUE(position.apply(M::LineDown, 0));  // the last step down is shown too
    EXPECT_EQ(position.top(), 25);
}

TEST(ViewerPosition, Columns) {
    ViewerPosition position(10);
    EXPECT_FALSE(position.apply(M::CharLeft, 0));
    EXPECT_FALSE(position.apply(M::LineStart, 0));
    for (int i = 0; i < 150; ++i) EXPECT_TRUE(position.apply(M::CharRight, 0));
    EXPECT_EQ(position.column(), 151);
    EXPECT_EQ(position.top(), 1);
    EXPECT_TRUE(position.apply(M::LineStart, 0));
    EXPECT_EQ(position.column(), 1);
    // The second argument is the column LineEnd goes to; 0 ends up at column 1, the lowest.
    EXPECT_TRUE(position.apply(M::LineEnd, 42));
    EXPECT_EQ(position.column(), 42);
    EXPECT_TRUE(position.apply(M::LineEnd, 0));
    EXPECT_EQ(position.column(), 1);
}

TEST(ViewerPosition, TopStaysWhenScrollingRightOnTheSecondPage) {
    ViewerPosition position(100);
    position.apply(M::PageDown, 0);
    ASSERT_EQ(position.top(), 21);
    position.apply(M::CharRight, 0);
    EXPECT_EQ(position.top(), 21);
}

TEST(ViewerPosition, VerticalThumbRunsFromTopToBottomOfTheBar) {
    ViewerPosition position(100);
    EXPECT_EQ(position.verticalThumbRow(), 4);
    position.apply(M::LineDown, 0);
    EXPECT_EQ(position.verticalThumbRow(), 4);  // 3.2
    // By the notes here, the thumb's position starts at 3, gains 0.2 a line and is shown one row
    // lower: five lines down give 3 + 5 * 0.2 = 4, row 5.
    for (int i = 0; i < 4; ++i) position.apply(M::LineDown, 0);
    EXPECT_EQ(position.verticalThumbRow(), 5);  // 4.0
    position.apply(M::TextEnd, 0);
    EXPECT_EQ(position.verticalThumbRow(), 21);
    position.apply(M::PageUp, 0);
    EXPECT_EQ(position.verticalThumbRow(), 17);  // 20 - 4
    position.apply(M::TextStart, 0);
    EXPECT_EQ(position.verticalThumbRow(), 4);
    position.apply(M::LineUp, 0);
    EXPECT_EQ(position.verticalThumbRow(), 4);
}

TEST(ViewerPosition, HorizontalThumbStaysInsideTheBar) {
    ViewerPosition position(10);
    EXPECT_EQ(position.horizontalThumbColumn(), 7);
    position.apply(M::CharLeft, 0);
    EXPECT_EQ(position.horizontalThumbColumn(), 7);
    // Enough steps to run past the bar's end, so the thumb must stop at 70.
    for (int i = 0; i < 300; ++i) position.apply(M::CharRight, 0);
    EXPECT_EQ(position.horizontalThumbColumn(), 70);
    for (int i = 0; i < 300; ++i) position.apply(M::CharLeft, 0);
    EXPECT_EQ(position.horizontalThumbColumn(), 7);
}

}  // namespace
}  // namespace phaseplane
